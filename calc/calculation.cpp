/*
 * Runs the parts of one calculation in order: the search fills the result and its trace, and the
 * input checks then read that result.
 */
#include "calculation.h"

namespace tarvo {

Calculation calculate(const SectionData &section, SectionType type,
                      const std::optional<DesignRequest> &design)
{
    Calculation c;
    c.section = section;
    c.type = type;
    c.result = computeCapacity(section, type, &c.trace);
    c.warnings = checkInputs(section, c.result);
    c.balanced = balancedSteelArea(section, type);
    if (design)
        checkDesign(c, *design);
    return c;
}

void checkDesign(Calculation &calculation, const DesignRequest &design)
{
    // A check made earlier is overwritten.
    calculation.design
            = checkDesign(calculation.section, calculation.type, design.code, design.MuKNm);
}

} // namespace tarvo
