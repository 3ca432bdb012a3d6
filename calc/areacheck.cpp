/*
 * Derives a tension steel area's strain, reduced strength and beam limit from one capacity
 * calculation. The constructor settles what does not depend on As; each check then runs a search
 * or a single pass and hands its result to complete().
 */
#include "calc/areacheck.h"

namespace tarvo {

namespace {

// The check of the calculation calculate() makes, its code's values still to be filled in; the
// calculation's result is made in place, large as it is.
template<typename Calculate> AreaCheck checkOf(Calculate calculate)
{
    return {.capacity = calculate(),
            .epsT = 0,
            .epsTy = 0,
            .reduction = {},
            .phiMn = 0,
            .limitOk = false};
}

} // namespace

// Holds s by reference, so s must outlive the check. The member order matters: limitStrain is
// worked out from epsTy.
CodeCheck::CodeCheck(const SectionData &s, SectionType t, DesignCode c)
    : section(s),
      type(t),
      code(c),
      rules(codeRules(c, s.fc)),
      AsMax(limitedByMaximumSteel(c) ? maximumTensionSteel2002(s, t) : 0),
      epsTy(s.fy / Es),
      limitStrain(beamLimitStrain(c, epsTy))
{
}

CapacityRules CodeCheck::rulesFor(BlockSteel steel) const
{
    CapacityRules r = rules;
    if (steel == BlockSteel::DisplacesNone)
        r.compressionSteelDisplacesConcrete = false;
    return r;
}

void CodeCheck::complete(const SectionData &s, AreaCheck &check) const
{
    // Without a result limitOk stays false, so carries() refuses the area even for Mu = 0.
    if (!check.capacity.hasResult)
        return;
    const double c = check.capacity.c;
    // With d = 520 and c = 130 this is 3 times kConcreteStrain; c beyond d makes it negative.
    check.epsT = kConcreteStrain * (s.d - c) / c;
    check.epsTy = epsTy;
    check.reduction = strengthReduction(code, check.epsT, check.epsTy);
    check.phiMn = check.reduction.phi * check.capacity.Mn;
    // The area limit reads the As of s, which in a trial differs from the As of section.
    check.limitOk = limitStrain ? check.epsT >= *limitStrain : s.As <= AsMax;
}

AreaCheck CodeCheck::at(const SectionData &s) const
{
    AreaCheck check = checkOf([&] { return computeCapacity(s, type, rules); });
    ++calculations;
    complete(s, check);
    return check;
}

AreaCheck CodeCheck::atArea(double As, BlockSteel steel) const
{
    SectionData s = section;
    s.As = As;
    AreaCheck check = checkOf([&] { return computeCapacity(s, type, rulesFor(steel)); });
    ++calculations;
    passes += check.capacity.passes;
    complete(s, check);
    return check;
}

AreaCheck CodeCheck::atDepth(double As, double c, BlockSteel steel) const
{
    SectionData s = section;
    s.As = As;
    AreaCheck check = checkOf([&] { return capacityAtDepth(s, type, rulesFor(steel), c); });
    // One pass is no search, so calculations stays as it is.
    passes += check.capacity.passes;
    complete(s, check);
    return check;
}

} // namespace tarvo
