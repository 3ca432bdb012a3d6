#include "section.h"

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
    return type == SectionType::Tipe1 ? "Tipe 1" : "Tipe 2";
}

const char *typeDescription(SectionType type)
{
    return type == SectionType::Tipe1 ? "the apex is the compression fibre"
                                      : "the base is the compression fibre";
}

} // namespace tarvo
