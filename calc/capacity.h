// Nominal flexural strength of the doubly reinforced triangular section: the neutral-axis
// search by bisection, the nominal moment at the balancing depth and the failure mode.
//
// One search loop serves every view of a calculation: it gives the result, the working values of
// its last pass, and, when asked, the trace of every pass. The texts of the result (the moment
// in the window's picture, the verdict, the reason for no result) are the report's.
#pragma once

#include "calc/section.h"

#include <cstddef>
#include <vector>

namespace tarvo {

// The failure modes, the reasons for no result and the force tolerance of the search are in
// method.h.

// A layer of reinforcing steel at the trial depth of a pass.
struct SteelLayer
{
    double depth = 0;        // below the compression fibre, mm
    double area = 0;         // mm2
    double strain = 0;       // magnitude, from the concrete strain 0.003 at the fibre
    double stress = 0;       // MPa, by the steel law
    bool yielded = false;    // the stress is fy
    bool compressed = false; // above the neutral axis; otherwise stretched
    // Compressed inside the stress block (d' < a) where the rules say so: it takes the place of
    // concrete that carries 0.85·fc, so its force is area·(stress − 0.85·fc).
    bool displacesConcrete = false;
    double force = 0;    // stress times area (less the displaced concrete's), N
    double leverArm = 0; // about the moment axis of the pass, mm
};

// The axis about which a pass takes the moment.
enum class MomentAxis {
    TensionSteel,  // A's compressed: moments of Cc and Cs about As
    ConcreteForce, // A's stretched: moments of Ts and T's about the line of action of Cc
};

// Everything one trial depth of the search gives. The neutral-axis depth c and the block
// depth a of the last pass stand in the result itself.
struct WorkingValues
{
    double beta1 = 0;         // depth factor of the stress block
    double yieldStrain = 0;   // of the steel, fy / Es
    CompressionBlock block;   // the concrete stress block of depth a
    double blockLeverArm = 0; // lever arm of Cc about the moment axis, mm
    SteelLayer compression;   // A's at d'
    SteelLayer tension;       // As at d
    MomentAxis momentAxis = MomentAxis::TensionSteel;
    double sumC = 0;   // total compression, N
    double sumT = 0;   // total tension, N
    double deltaF = 0; // net force sumT - sumC, N
    double MnNmm = 0;  // nominal moment of the pass, N-mm
};

// One pass of the search: the bracket it halved, its trial depth and its net force.
struct SearchPass
{
    double lo = 0;     // mm
    double hi = 0;     // mm
    double c = 0;      // midpoint of lo and hi, mm
    double deltaF = 0; // N
};

// What one calculation gives: the result, or why there is none, and the working values of the
// last pass.
struct CapacityResult
{
    bool hasResult = false; // false: the inputs were refused or the forces never balance
    double Mn = 0;          // nominal moment, kN-m (only with a result)
    FailureMode failureMode = FailureMode::UnderReinforced; // Kondisi (only with a result)
    NoResult noResult = NoResult::NoBalance; // why there is none (only without a result)
    std::size_t noResultInput = 0; // the input not a number, in kInputFields (InputNotANumber)
    double c = 0;                  // neutral-axis depth of the last pass, mm
    double a = 0;                  // stress-block depth of the last pass, mm
    double aBal = 0;               // stress-block depth at balanced strain, mm (only with a result)
    int passes = 0;                // passes of the search; 0 when the inputs were refused
    WorkingValues working;         // of the last pass (only when passes > 0)
};

// What a calculation takes beside the eight inputs: the stress-block factor β1, and whether
// compression steel inside the stress block displaces the concrete there. The window's own
// calculation takes Beta1(fc) and lets A's displace no concrete (windowRules); a design code
// takes its own factor and the displaced concrete (codeRules in design.h).
struct CapacityRules
{
    double beta1 = 0;
    // A's compressed and inside the block (d' < a) carries Cs = A's·(f's − 0.85·fc).
    bool compressionSteelDisplacesConcrete = false;
};

// The window's rules for the concrete strength fc (MPa): Beta1(fc), no concrete displaced.
CapacityRules windowRules(double fc);

// Runs the whole calculation for the eight inputs of section in the given orientation.
// Inputs at which a formula divides by zero, or that are not finite, are refused before the
// search. The search stops when the net force is below the tolerance, or without a result
// when the next trial depth is one already tried (the upper end d is tried too, once the
// bracket closes in on it) or is 0, so it always ends, after at most about two thousand
// passes. With a trace, every pass is appended to it.
CapacityResult computeCapacity(const SectionData &section, SectionType type,
                               std::vector<SearchPass> *trace = nullptr);

// The same calculation under other rules: their β1 in place of Beta1(fc), on every pass and in
// a_bal, and, where they say so, the force of A's inside the block less the concrete it
// displaces; the same search, the same formulas in the same order. computeCapacity is this
// with windowRules(section.fc), so the two agree to the last bit wherever the rules give the
// same forces.
CapacityResult computeCapacity(const SectionData &section, SectionType type,
                               const CapacityRules &rules,
                               std::vector<SearchPass> *trace = nullptr);

// The calculation as though its search had ended at the trial depth c (mm): the pass at c under
// rules with its working values, and Mn, a_bal and the failure mode from them, as the search
// gives them at its last depth; a result wherever the inputs are not refused and Mn is a finite
// number, whether the forces balance at c or not (working.deltaF says how far they are from it).
// One pass. The search for a design's least area reads it at depths that no area's search need
// end at: where a code's strain is reached, say.
CapacityResult capacityAtDepth(const SectionData &section, SectionType type,
                               const CapacityRules &rules, double c);

} // namespace tarvo
