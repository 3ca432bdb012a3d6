// The design check of a section to a code: the strength reduction φ from the net tensile strain
// and its class, the design strength φMn, the beam limit, the cracking moment and the minimum
// steel, the bars of the areas as given, the check against a design moment Mu, As,req and the
// bar sets that give it; and the curve of Mn and φMn against As.
//
// Units: lengths mm, areas mm2, stresses MPa, moments kN-m; strains and factors have no unit.
#pragma once

#include "calc/barsets.h"
#include "calc/requiredarea.h"

#include <optional>
#include <vector>

namespace tarvo {

// The design check of a section. Null values, in the order of the design rows of the report:
// - Without a result (capacity.hasResult false) every value is null, except code, range, Mu as
//   given, ok (false) and required (its kind).
// - strainClass is null for SNI 03-2847-2002, and AsMax for the current codes (and where it is
//   no finite number, fy = 0).
// - Mcr (with fr, Ig, yt and 1.2·Mcr) is also null where it is no finite number (fc < 0), and so
//   then is minimumSteelOk.
// - ratio is null without Mu, and where Mu/φMn is no finite number (φMn = 0).
// - tensionBars and compressionBars are null for an area that is not more than 0.
// - ok is null without Mu (with a result).
// - required.As is null without Mu, without a result, or when no area passes.
struct DesignCheck
{
    DesignCode code = kDefaultDesignCode;
    BarDetailing detailing;  // of the bar sets
    CapacityResult capacity; // under the code's rules (codeRules)
    CodeRange range;         // the inputs outside the strengths the code is written for

    std::optional<double> beta1;
    std::optional<double> Mn;    // kN-m
    std::optional<double> c;     // mm
    std::optional<double> epsT;  // net tensile strain of As, 0.003·(d − c)/c
    std::optional<double> epsTy; // fy / Es
    std::optional<double> phi;
    std::optional<double> phiMn; // kN-m
    std::optional<StrainClass> strainClass;
    std::optional<double> limitStrain; // the least εt of a beam, beamLimitStrain
    std::optional<bool> limitOk;
    std::optional<double> AsMax;            // mm2, SNI 03-2847-2002 only
    std::optional<CrackingMoment> cracking; // Mcr with fr, Ig and yt
    std::optional<double> Mcr;              // cracking moment fr·Ig/yt, kN-m
    std::optional<double> McrFactored;      // 1.2·Mcr, kN-m
    std::optional<double> Mu;               // kN-m
    std::optional<double> ratio;            // Mu / φMn
    // φMn ≥ 1.2·Mcr, or, with Mu, As ≥ 4/3·As,s (As,s in required.strengthAs)
    std::optional<bool> minimumSteelOk;
    std::optional<BarLayer> tensionBars;     // As at d, as given
    std::optional<BarLayer> compressionBars; // A's at d', as given
    // φMn ≥ Mu, the beam limit and the minimum steel hold, and both areas' bars fit
    std::optional<bool> ok;
    RequiredArea required;
    std::optional<BarLayer> requiredBars; // for required.As when it is more than 0, at d
    // The calculations (whole searches for the neutral axis) the check ran: the section's own
    // and those of the trial areas of the search for As,req.
    std::int64_t calculations = 0;
};

// Whether MuKNm can be a design moment: a finite number of 0 or more.
bool isDesignMoment(double MuKNm);

// Checks section to code. Mu (kN-m) is optional; one that isDesignMoment refuses counts as none.
// The bar sets are detailed as detailing says; a size that isDetailingSize refuses counts as
// its default.
DesignCheck checkDesign(const SectionData &section, SectionType type, DesignCode code,
                        std::optional<double> MuKNm = std::nullopt,
                        const BarDetailing &detailing = {});

// The curve of Mn and φMn against As, all other inputs as they are, for a chart.
struct DesignCurvePoint
{
    double As = 0;          // mm2
    bool hasResult = false; // the point's values hold only with a result
    double Mn = 0;          // kN-m
    double phiMn = 0;       // kN-m
    double epsT = 0;
    std::optional<StrainClass> strainClass;
};

struct DesignCurve
{
    std::vector<DesignCurvePoint> points; // As rising from 0 to AsEnd, the areas below included
    double AsEnd = 0;                     // mm2, past the balanced area
    // The areas where the class changes (none for SNI 03-2847-2002, or where the strain is not
    // reached from 0 up to AsEnd): up to AsTensionControlled εt ≥ the tension-controlled strain,
    // from AsCompressionControlled on εt ≤ εty.
    std::optional<double> AsTensionControlled;
    std::optional<double> AsCompressionControlled;
    std::optional<double> AsBeamLimit; // εt at the code's limit, or As,max for SNI 03-2847-2002
};

// Samples the curve at samples + 1 areas evenly from 0 to AsEnd, and at the class and limit
// areas. AsEnd is a quarter past the largest of the balanced area (where εt = εty), the beam
// limit's area and the section's own As (1000 mm2 when all of them are 0).
DesignCurve designCurve(const SectionData &section, SectionType type, DesignCode code,
                        int samples = 200);

} // namespace tarvo
