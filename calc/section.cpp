/*
 * Fills a SectionData by position through the member pointers of kInputFields, and reads an
 * orientation's caption and description from its entry in kOrientations.
 */
#include "calc/section.h"

namespace tarvo {

SectionData sectionWithInputs(const std::array<double, kInputCount> &inputs)
{
    SectionData section;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        section.*kInputFields[i] = inputs[i];
    return section;
}

const char *typeCaption(SectionType type)
{
    return orientationInfo(type).caption;
}

const char *typeDescription(SectionType type)
{
    return orientationInfo(type).description;
}

} // namespace tarvo
