// Nominal flexural strength of the doubly reinforced triangular section: the neutral-axis
// search by bisection, the nominal moment at the balancing depth and the failure mode.
#pragma once

#include "section.h"

#include <string>

namespace tarvo {

// The two failure-mode texts of a completed calculation.
inline constexpr const char *kUnderReinforced = "Under-reinforced Section";
inline constexpr const char *kOverReinforced = "Over-reinforded Section";

// What one calculation gives: the two texts the result labels show and the working values of
// the last pass, for an engineer who wants to check them.
struct CapacityResult
{
    bool hasResult = false; // false: the inputs were refused or the forces never balance
    std::string momentText; // Mn in the picture "00.00", empty without a result
    std::string statusText; // Kondisi, or a short reason beginning "No result:"
    double Mn = 0;          // nominal moment, kN-m (only with a result)
    std::string Kondisi;    // failure-mode text (only with a result)
    double c = 0;           // neutral-axis depth of the last pass, mm
    double a = 0;           // stress-block depth of the last pass, mm
    double aBal = 0;        // stress-block depth at balanced strain, mm (only with a result)
    int passes = 0;         // passes of the search
};

// Runs the whole calculation for the eight inputs of section in the given orientation.
// Inputs at which a formula divides by zero, or that are not finite, are refused before the
// search. The search stops when the net force is below 0.0001 N, or without a result when
// the trial depth can no longer change or the net force is not a finite number, so it always
// ends, after at most about two thousand passes.
CapacityResult computeCapacity(const SectionData &section, SectionType type);

// The moment (kN-m) in the number picture "00.00": at least two digits before the point,
// exactly two after it, rounded to the nearest hundredth; a period whatever the locale.
std::string formatMoment(double kNm);

} // namespace tarvo
