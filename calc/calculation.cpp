#include "calculation.h"

namespace tarvo {

Calculation calculate(const SectionData &section, SectionType type)
{
    Calculation c;
    c.section = section;
    c.type = type;
    c.result = computeCapacity(section, type, &c.trace);
    c.warnings = checkInputs(section, c.result);
    c.balanced = balancedSteelArea(section, type);
    return c;
}

} // namespace tarvo
