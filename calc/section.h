// Section mechanics of the triangular beam: the stress-block factor, the steel law and the
// concrete compression block, for either orientation of the triangle.
//
// Units throughout: lengths mm, areas mm2, stresses MPa (N/mm2), forces N, moments N-mm inside
// the analysis and kN-m on screen; strains and the stress-block factor have no unit.
// Sign convention: every depth (d, d', a, y0, c) is measured downwards from the compression
// fibre, which is the apex in Tipe1 and the base in Tipe2; forces are magnitudes.
#pragma once

#include "calc/method.h"

#include <array>

namespace tarvo {

// SectionData: the record the main window owns, its eight inputs.
struct SectionData
{
    double b = 0;       // width of the triangle's base, mm
    double h = 0;       // height of the triangle, mm
    double dPrime = 0;  // depth of the compression steel A's, mm
    double AsPrime = 0; // area of the compression steel A's, mm2
    double d = 0;       // depth of the tension steel As, mm
    double As = 0;      // area of the tension steel As, mm2
    double fy = 0;      // yield strength of the steel, MPa
    double fc = 0;      // compressive strength of the concrete, MPa
};

inline constexpr int kInputCount = 8;

// The eight inputs in the order of the input boxes and of default.txt:
// b, h, d', A's, d, As, fy, fc.
inline constexpr std::array<double SectionData::*, kInputCount> kInputFields{
        &SectionData::b, &SectionData::h,  &SectionData::dPrime, &SectionData::AsPrime,
        &SectionData::d, &SectionData::As, &SectionData::fy,     &SectionData::fc,
};

// What each input is, its symbol, meaning and unit: kInputInfo (report/vocabulary.h), in this
// order.

// A section with the eight inputs given in that order.
SectionData sectionWithInputs(const std::array<double, kInputCount> &inputs);

// Beta1: depth factor of the equivalent rectangular stress block for a concrete strength fc
// (MPa) by law: the program's own 0.85 up to 30 MPa, falling by 0.05 per 7 MPa, 0.65 above
// 58 MPa, unless a code's law is given (CodeProvisions::beta1 in codes.h).
double Beta1(double fc, const Beta1Law &law = kWindowBeta1Law);

// The strain at which the section's steel yields, fy / Es.
double yieldStrain(const SectionData &section);

// The stress of a steel layer and which branch of the steel law gave it.
struct SteelStress
{
    double stress = 0;    // MPa
    bool yielded = false; // the strain is at or beyond the yield strain, so the stress is fy
};

// fSteel: the stress (MPa) of a steel layer at strain reg by the steel law, elastic, Es times
// the strain, below the yield strain, and fy from it on; negative strains stay elastic.
SteelStress fSteel(const SectionData &section, double reg);

// The concrete compression block of depth a below the compression fibre.
struct CompressionBlock
{
    double area = 0; // mm2
    double Cc = 0;   // force, N
    double y0 = 0;   // depth of its line of action, mm
};

// HitungBlokDesak: the compression block of depth a (mm) in the given orientation, its area,
// its force Cc (N) and the depth y0 (mm) of its line of action. Depths beyond the section are
// not limited. Divides by zero for b = 0, h = 0, and in Tipe2 for a block of no area; callers
// must refuse those inputs.
CompressionBlock HitungBlokDesak(const SectionData &section, SectionType type, double a);

// The laws are defined here, inline, so that the search runs them without calls.

inline double Beta1(double fc, const Beta1Law &law)
{
    if (fc <= law.firstCorner)
        return kBeta1Largest;
    if (law.lastInclusive ? fc >= law.lastCorner : fc > law.lastCorner)
        return kBeta1Smallest;
    double t = (fc - law.firstCorner) * kBeta1Step;
    t = t / kBeta1StepStrength;
    return kBeta1Largest - t;
}

inline double yieldStrain(const SectionData &section)
{
    return section.fy / Es;
}

inline SteelStress fSteel(const SectionData &section, double reg)
{
    if (reg < yieldStrain(section))
        return {Es * reg, false};
    return {section.fy, true};
}

inline CompressionBlock HitungBlokDesak(const SectionData &section, SectionType type, double a)
{
    const double b = section.b;
    const double h = section.h;
    const double fc = section.fc;
    CompressionBlock block;

    if (type == SectionType::Tipe1) {
        // A triangle similar to the section, apex at the compression fibre.
        const double r = (2 * h) / b;
        block.area = (a * a) / r;
        block.Cc = ((kBlockStressFactor * fc) * (a * a)) / r;
        block.y0 = (2 * a) / 3;
        return block;
    }

    // Base at the compression fibre: a trapezoid, taken as a rectangle of the width w at
    // depth a plus the two side triangles, which are wide at the compression fibre.
    const double w = b - (a * b) / h;
    const double A1 = a * w;
    const double A2 = (0.5 * a) * (b - w);
    const double Ac = A1 + A2;
    const double Q = (A1 * a) / 2 + (A2 * a) / 3;
    block.area = Ac;
    block.y0 = Q / Ac;
    block.Cc = (Ac * kBlockStressFactor) * fc;
    return block;
}

} // namespace tarvo
