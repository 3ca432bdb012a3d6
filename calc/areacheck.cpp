#include "calc/areacheck.h"

namespace tarvo {

CodeCheck::CodeCheck(const SectionData &s, SectionType t, DesignCode c)
    : section(s),
      type(t),
      code(c),
      rules(codeRules(c, s.fc)),
      AsMax(limitedByMaximumSteel(c) ? maximumTensionSteel2002(s, t) : 0)
{
}

AreaCheck CodeCheck::at(const SectionData &s) const
{
    AreaCheck check;
    check.capacity = computeCapacity(s, type, rules);
    if (!check.capacity.hasResult)
        return check;
    const double c = check.capacity.c;
    check.epsT = kConcreteStrain * (s.d - c) / c;
    check.epsTy = s.fy / Es;
    check.reduction = strengthReduction(code, check.epsT, check.epsTy);
    check.phiMn = check.reduction.phi * check.capacity.Mn;
    const std::optional<double> limitStrain = beamLimitStrain(code, check.epsTy);
    check.limitOk = limitStrain ? check.epsT >= *limitStrain : s.As <= AsMax;
    return check;
}

AreaCheck CodeCheck::atArea(double As) const
{
    SectionData s = section;
    s.As = As;
    AreaCheck check = at(s);
    passes += check.capacity.passes;
    return check;
}

} // namespace tarvo
