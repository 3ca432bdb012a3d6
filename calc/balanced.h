// The balanced steel area As,b: the tension steel area at which the stress block reaches its
// depth at balanced strain, a = a_bal, the other seven inputs as they are. Below it the
// section is under-reinforced, above it over-reinforced.
#pragma once

#include "calc/capacity.h"
#include "calc/vocabulary.h"

#include <string>

namespace tarvo {

struct BalancedArea
{
    enum class Kind {
        Found,       // under-reinforced up to As, over-reinforced beyond
        NoResult,    // the section itself has no result
        AlwaysOver,  // over-reinforced already without tension steel
        AlwaysUnder, // under-reinforced for every area up to kLargestArea
        NotFound,    // some tension steel area on the way gives no result
    };
    Kind kind = Kind::NoResult;
    double As = 0; // mm2: the largest area found to be under-reinforced (Found only)
};

// The largest tension steel area the search tries, mm2.
inline constexpr double kLargestArea = 1e12;

// Finds As,b by bisection on As with the whole calculation at every trial area; the bracket is
// halved until no number lies between its ends.
BalancedArea balancedSteelArea(const SectionData &section, SectionType type);

// The same with the calculation under rules (a code's, say).
BalancedArea balancedSteelArea(const SectionData &section, SectionType type,
                               const CapacityRules &rules);

// The finding in words: "under-reinforced up to As = 2093.4 mm2", or why there is no such area.
// The area is rounded down to the tenth shown, so the text never claims too much.
std::string balancedAreaText(const BalancedArea &balanced);

// The same finding as its template and arguments, for a view to translate.
CalcText balancedAreaWords(const BalancedArea &balanced);

} // namespace tarvo
