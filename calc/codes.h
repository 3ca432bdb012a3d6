// The codes a design is checked to, and what each sets in numbers: its stress-block factor β1,
// its strength reduction φ with the strain classes, its beam limit (with As,max of SNI
// 03-2847-2002), its modulus of rupture (with the cracking moment), the minimum tension steel and
// the range of strengths it is written for.
// What a code is called and where it states each rule are words, in report/designwords.h.
//
// Units: lengths mm, areas mm2, stresses MPa, moments kN-m; strains and factors have no unit.
#pragma once

#include "calc/capacity.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarvo {

// The codes a design is checked to.
enum class DesignCode {
    Sni2847_2019, // SNI 2847:2019, which follows ACI 318M-14
    Aci318_19,    // ACI 318-19
    Sni2847_2002, // SNI 03-2847-2002
};

inline constexpr DesignCode kDefaultDesignCode = DesignCode::Sni2847_2019;

// How a code limits the tension steel of a beam.
enum class BeamLimitRule {
    NetTensileStrain,  // εt ≥ kCodeStrainLimit (SNI 2847:2019, as ACI 318M-14)
    TensionControlled, // εt ≥ εty + kTensionControlledMargin (ACI 318-19)
    MaximumSteel,      // As ≤ As,max = 0.75·As,b (SNI 03-2847-2002)
};

// What a code sets in numbers, beside the factors that every code shares (below).
struct CodeProvisions
{
    DesignCode code;
    double ruptureFactor; // the modulus of rupture fr = ruptureFactor·√fc, MPa
    // β1 is kBeta1Largest up to beta1FirstCorner and kBeta1Smallest from beta1LastCorner on
    // (fc, MPa), falling by kBeta1Step per kBeta1StepStrength between; SNI 03-2847-2002 takes
    // the program's own Beta1, which is kBeta1Smallest only above its last corner.
    double beta1FirstCorner;
    double beta1LastCorner;
    BeamLimitRule beamLimit;
    // The strengths the code is written for, MPa; none where the program names no bound. A
    // section outside them is checked all the same, with a caution.
    std::optional<double> leastConcreteStrength; // fc below it is outside the code
    std::optional<double> greatestSteelStrength; // fy above it is outside the code
};

// The corners of β1 in the current codes, fc in MPa.
inline constexpr double kCodeBeta1FirstCorner = 28; // β1 falls above it
inline constexpr double kCodeBeta1LastCorner = 55;  // β1 is kBeta1Smallest from it on

// The strengths of the current codes, MPa: the least fc for structural concrete and the
// greatest fy of the deformed bars a beam's flexure may use.
inline constexpr double kCodeLeastConcreteStrength = 17;
inline constexpr double kCodeGreatestSteelStrength = 550;

// Every code, in the order of DesignCode.
inline constexpr std::array<CodeProvisions, 3> kCodeProvisions{{
        {DesignCode::Sni2847_2019, 0.62, kCodeBeta1FirstCorner, kCodeBeta1LastCorner,
         BeamLimitRule::NetTensileStrain, kCodeLeastConcreteStrength, kCodeGreatestSteelStrength},
        {DesignCode::Aci318_19, 0.62, kCodeBeta1FirstCorner, kCodeBeta1LastCorner,
         BeamLimitRule::TensionControlled, kCodeLeastConcreteStrength, kCodeGreatestSteelStrength},
        {DesignCode::Sni2847_2002, 0.7, kBeta1FirstCorner, kBeta1LastCorner,
         BeamLimitRule::MaximumSteel, std::nullopt, std::nullopt},
}};

const CodeProvisions &codeProvisions(DesignCode code);

// The codes' factors and limits.
inline constexpr double kCodeStrainLimit = 0.004;         // the beam limit of SNI 2847:2019
inline constexpr double kTensionControlledStrain = 0.005; // SNI 2847:2019
inline constexpr double kTensionControlledMargin = 0.003; // ACI 318-19: above εty
inline constexpr double kPhiTensionControlled = 0.90;
inline constexpr double kPhiCompressionControlled = 0.65;
inline constexpr double kPhi2002 = 0.80;
// The minimum tension steel holds where φMn ≥ kCrackingFactor·Mcr, or where the steel is at
// least kExemptionNumerator/kExemptionDenominator (4/3) of the least that strength and the beam
// limit need.
inline constexpr double kCrackingFactor = 1.2;
inline constexpr int kExemptionNumerator = 4;
inline constexpr int kExemptionDenominator = 3;

// β1 of a code for the concrete strength fc (MPa). The current codes: 0.85 up to 28 MPa,
// 0.85 − 0.05·(fc − 28)/7 between, 0.65 from 55 MPa. SNI 03-2847-2002: the program's Beta1.
double codeBeta1(DesignCode code, double fc);

// The rules of a code's calculation for the concrete strength fc (MPa): its β1, and compression
// steel inside the stress block displacing concrete.
CapacityRules codeRules(DesignCode code, double fc);

// The strain classes of the current codes.
enum class StrainClass {
    TensionControlled,
    Transition,
    CompressionControlled,
};

struct StrengthReduction
{
    double phi = 0;
    std::optional<StrainClass> strainClass; // none for SNI 03-2847-2002
};

// φ and the class for the net tensile strain epsT and the yield strain epsTy. Compression-
// controlled (epsT ≤ epsTy) is tested first, so it decides where epsTy reaches the tension-
// controlled limit.
StrengthReduction strengthReduction(DesignCode code, double epsT, double epsTy);

// The net tensile strain at which a current code's section becomes tension-controlled:
// 0.005 (SNI 2847:2019) or epsTy + 0.003 (ACI 318-19); none for SNI 03-2847-2002.
std::optional<double> tensionControlledStrain(DesignCode code, double epsTy);

// The least net tensile strain a code allows a beam, for the yield strain epsTy: 0.004 (SNI
// 2847:2019) or epsTy + 0.003, tension-controlled (ACI 318-19); none for SNI 03-2847-2002,
// which limits As by As,max instead.
std::optional<double> beamLimitStrain(DesignCode code, double epsTy);

// Whether a code limits the tension steel by As,max rather than by the net tensile strain.
inline bool limitedByMaximumSteel(DesignCode code)
{
    return codeProvisions(code).beamLimit == BeamLimitRule::MaximumSteel;
}

// Whether a tension steel area As (mm2) is exempt from the minimum steel by being at least 4/3
// of AsStrength (mm2), the least that strength and the beam limit need.
bool exemptFromMinimumSteel(double As, std::int64_t AsStrength);

// The least whole area (mm2) that is exempt so: ⌈4/3·AsStrength⌉.
std::int64_t leastExemptArea(std::int64_t AsStrength);

// Whether the inputs lie outside the strengths a code is written for.
struct CodeRange
{
    bool concreteBelow = false; // fc below the least
    bool steelAbove = false;    // fy above the greatest
};

CodeRange codeRange(const SectionData &section, DesignCode code);

// SNI 03-2847-2002: As,max = (0.75·Cc,b + Cs,b)/fy at the balanced depth c_b = 600·d/(600 + fy),
// with A's compressed or stretched at c_b, and, compressed inside the block a_b = β1·c_b,
// displacing concrete: Cs,b = A's·(f's − 0.85·fc); mm2.
double maximumTensionSteel2002(const SectionData &section, SectionType type);

// The cracking moment and its inputs.
struct CrackingMoment
{
    double fr = 0;  // modulus of rupture, the code's factor times √fc, MPa
    double Ig = 0;  // moment of inertia of the gross section about its centroid, b·h³/36, mm4
    double yt = 0;  // from the centroid to the tension fibre, mm
    double Mcr = 0; // fr·Ig/yt, kN-m
};

// The cracking moment of section to code: fr = 0.62·√fc (SNI 2847:2019, ACI 318-19) or 0.7·√fc
// (SNI 03-2847-2002), Ig = b·h³/36, yt = h/3 (Tipe1, the base is the tension fibre) or 2h/3
// (Tipe2, the apex is).
CrackingMoment crackingMoment(const SectionData &section, SectionType type, DesignCode code);

} // namespace tarvo
