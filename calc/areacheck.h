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

// How the calculation of a check takes compression steel inside the stress block.
enum class BlockSteel {
    AsTheCodeSays, // displacing the concrete there, as the codes' rules say
    DisplacesNone, // displacing none: the forces the code gives up to the depth where A's enters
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
    double epsTy; // fy / Es
    std::optional<double> limitStrain; // beamLimitStrain(code, epsTy)

    CodeCheck(const SectionData &s, SectionType t, DesignCode c);

    // The check of s, a section of the same kind, but for its As (its own As, say).
    AreaCheck at(const SectionData &s) const;

    // The check of the section with the tension steel area As (mm2); its passes are counted.
    AreaCheck atArea(double As, BlockSteel steel = BlockSteel::AsTheCodeSays) const;

    // The same as though the calculation's search had ended at the depth c (mm), whether the
    // forces balance there or not (capacityAtDepth): one pass, counted.
    AreaCheck atDepth(double As, double c, BlockSteel steel = BlockSteel::AsTheCodeSays) const;

    // The passes of the calculation over every area atArea and atDepth have checked, and the
    // calculations (whole searches) at and atArea have run.
    mutable std::int64_t passes = 0;
    mutable std::int64_t calculations = 0;

private:
    CapacityRules rulesFor(BlockSteel steel) const;
    // εt, φ, φMn and the limit of s from its calculation, into check.
    void complete(const SectionData &s, AreaCheck &check) const;
};

} // namespace tarvo
