#include "calc/areacheck.h"

namespace tarvo {

CodeCheck::CodeCheck(const SectionData &s, SectionType t, DesignCode c)
    : section(s),
      type(t),
      code(c),
      rules(codeRules(c, s.fc)),
      AsMax(c == DesignCode::Sni2847_2002 ? maximumTensionSteel2002(s, t) : 0)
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
    check.limitOk
            = code == DesignCode::Sni2847_2002 ? s.As <= AsMax : check.epsT >= kCodeStrainLimit;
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
