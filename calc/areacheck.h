// The one check of a tension steel area to a code: the calculation under the code's rules,
// then εt, φ, φMn and the beam limit from it. The check of the section, every trial area of the
// As,req search and every point of the curve go through it, so that they agree to the last bit.
#pragma once

#include "calc/codes.h"

#include <cstdint>

namespace tarvo {

// What a code adds to the calculation of one tension steel area.
struct AreaCheck
{
    CapacityResult capacity;
    double epsT = 0;
    double epsTy = 0;
    StrengthReduction reduction;
    double phiMn = 0; // kN-m
    bool limitOk = false;

    bool hasResult() const { return capacity.hasResult; }
    bool carries(double Mu) const { return hasResult() && limitOk && phiMn >= Mu; }
};

// The check of one section to a code, at its own tension steel area or at any other: the
// inputs that every trial area shares.
struct CodeCheck
{
    const SectionData &section;
    SectionType type;
    DesignCode code;
    CapacityRules rules;
    double AsMax; // SNI 03-2847-2002 only: it does not depend on As (beamLimitStrain has none)

    CodeCheck(const SectionData &s, SectionType t, DesignCode c);

    // The check of s, a section of the same kind (its own As, say).
    AreaCheck at(const SectionData &s) const;

    // The check of the section with the tension steel area As (mm2); its passes are counted.
    AreaCheck atArea(double As) const;

    // The passes of the calculation over every area atArea has checked.
    mutable std::int64_t passes = 0;
};

} // namespace tarvo
