// Section mechanics of the triangular beam: the stress-block factor, the steel law and the
// concrete compression block, for either orientation of the triangle.
//
// Units throughout: lengths mm, areas mm2, stresses MPa (N/mm2), forces N, moments N-mm inside
// the analysis and kN-m on screen; strains and the stress-block factor have no unit.
// Sign convention: every depth (d, d', a, y0, c) is measured downwards from the compression
// fibre, which is the apex in Tipe1 and the base in Tipe2; forces are magnitudes.
#pragma once

#include <array>
#include <string>

namespace tarvo {

// SectionData: the record the main window owns, the eight inputs and the two results.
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

    double Mn = 0;       // nominal moment of the latest calculation, kN-m
    std::string Kondisi; // failure-mode text of the latest calculation
};

inline constexpr int kInputCount = 8;

// The eight inputs in the order of the input boxes and of default.txt:
// b, h, d', A's, d, As, fy, fc.
inline constexpr std::array<double SectionData::*, kInputCount> kInputFields{
        &SectionData::b, &SectionData::h,  &SectionData::dPrime, &SectionData::AsPrime,
        &SectionData::d, &SectionData::As, &SectionData::fy,     &SectionData::fc,
};

// A section with the eight inputs given in that order.
SectionData sectionWithInputs(const std::array<double, kInputCount> &inputs);

// SectionType: the orientation of the triangle, which fibre is in compression.
enum class SectionType {
    Tipe1, // the apex is the compression fibre
    Tipe2, // the base is the compression fibre
};

// The orientation shown by a tab index of the section tab strip: 0 is Tipe1, any other
// value Tipe2.
SectionType sectionTypeFromTab(int tabIndex);

// Beta1: depth factor of the equivalent rectangular stress block for a concrete strength fc
// (MPa): 0.85 up to 30 MPa, falling by 0.05 per 7 MPa, 0.65 above 58 MPa.
double Beta1(double fc);

// fSteel: stress (MPa) of a steel layer at strain reg, elastic below the yield strain
// fy / Es of the section's steel and equal to fy from it on. Negative strains stay elastic.
double fSteel(const SectionData &section, double reg);

// HitungBlokDesak: the concrete compression block of depth a (mm) below the compression fibre;
// writes its force Cc (N) and the depth y0 (mm) of its line of action. Depths beyond the
// section are not limited. Divides by zero for b = 0, h = 0, and in Tipe2 for a block of no
// area; callers must refuse those inputs.
void HitungBlokDesak(const SectionData &section, SectionType type, double a, double &Cc,
                     double &y0);

} // namespace tarvo
