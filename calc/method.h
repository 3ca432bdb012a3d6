// The method's constants, and the enums a result speaks in: the orientation, the failure mode
// and every reason there is for no result. The formulas use the constants in their written
// order, exactly as the numbers stood there. No text is made here: the words a person, a script
// or a stored file reads for each of these are the report's (report/vocabulary.h).
#pragma once

namespace tarvo {

// εcu: the concrete strain at the compression fibre.
inline constexpr double kConcreteStrain = 0.003;
// The stress of the equivalent rectangular block, as a factor of fc: 0.85·fc.
inline constexpr double kBlockStressFactor = 0.85;
// The balanced-depth constant Es·εcu, MPa, as the balanced depth writes it:
// c_b = 600·d/(600 + fy). (Es·εcu in floating point is not exactly 600.)
inline constexpr double kBalancedStrainConstant = 600;
// Es: modulus of the steel, MPa.
inline constexpr double Es = 200000;
// β1 of the stress block (Beta1 in section.h): 0.85 up to fc = 30 MPa, falling by 0.05 per
// 7 MPa, 0.65 above 58 MPa.
inline constexpr double kBeta1Largest = 0.85;   // β1 up to kBeta1FirstCorner
inline constexpr double kBeta1Smallest = 0.65;  // β1 above kBeta1LastCorner
inline constexpr double kBeta1FirstCorner = 30; // fc, MPa: β1 starts to fall above it
inline constexpr double kBeta1LastCorner = 58;  // fc, MPa: β1 is kBeta1Smallest above it
inline constexpr double kBeta1Step = 0.05;      // β1 falls by this ...
inline constexpr double kBeta1StepStrength = 7; // ... per this much fc, MPa

// A law of β1 (Beta1 in section.h): kBeta1Largest up to firstCorner, falling by kBeta1Step per
// kBeta1StepStrength above it, and kBeta1Smallest from lastCorner on where the last corner is
// inclusive, only above it where it is not; fc in MPa.
struct Beta1Law
{
    double firstCorner;
    double lastCorner;
    bool lastInclusive;
};

// The program's own law: kBeta1Smallest only above kBeta1LastCorner.
inline constexpr Beta1Law kWindowBeta1Law{kBeta1FirstCorner, kBeta1LastCorner, false};
// The force tolerance of the search, N: it ends once the net force is smaller.
inline constexpr double kForceTolerance = 0.0001;
// N-mm in a kN-m: a moment in N-mm divided by it is in kN-m.
inline constexpr double kNmmPerKNm = 1000000;

// SectionType: the orientation of the triangle, which fibre is in compression.
enum class SectionType {
    Tipe1, // the apex is the compression fibre
    Tipe2, // the base is the compression fibre
};

// The failure mode of a completed calculation.
enum class FailureMode {
    UnderReinforced, // the stress block is no deeper than at balanced strain
    OverReinforced,  // it is deeper
};

// Why a calculation gives no result, every reason there is.
enum class NoResult {
    InputNotANumber,  // one of the eight inputs is not finite
    BaseIsZero,       // b = 0
    HeightIsZero,     // h = 0
    DepthIsZero,      // d = 0
    BalancedDivisor,  // fy = -600, the divisor of the balanced depth
    TrialDepthIsZero, // the search's trial depth is 0
    NoBalance,        // the forces never balance
    MomentNotFinite,  // the moment is no finite number
};

} // namespace tarvo
