#include "calc/calculation.h"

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
    calculation.design = checkDesign(calculation.section, calculation.type, design.code,
                                     design.MuKNm, design.detailing);
}

Calculation calculationToCode(const Calculation &calculation)
{
    if (!calculation.design)
        return calculation;
    const DesignCode code = calculation.design->code;
    const CapacityRules rules = codeRules(code, calculation.section.fc);
    Calculation c;
    c.section = calculation.section;
    c.type = calculation.type;
    c.rulesOf = code;
    c.result = computeCapacity(c.section, c.type, rules, &c.trace);
    c.warnings = checkInputs(c.section, c.result);
    c.balanced = balancedSteelArea(c.section, c.type, rules);
    c.design = calculation.design;
    return c;
}

} // namespace tarvo
