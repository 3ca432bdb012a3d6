// Everything one calculation gives, for the views that show its working: the inputs and the
// orientation it was made for, the result with the working values of its last pass, every pass
// of the search, the checks of the inputs and the balanced steel area.
#pragma once

#include "balanced.h"
#include "capacity.h"
#include "checks.h"

#include <vector>

namespace tarvo {

struct Calculation
{
    SectionData section; // the eight inputs as calculated
    SectionType type = SectionType::Tipe1;
    CapacityResult result;
    std::vector<SearchPass> trace; // every pass of the search
    std::vector<InputWarning> warnings;
    BalancedArea balanced;
};

// Calculates section in the given orientation with all of its working.
Calculation calculate(const SectionData &section, SectionType type);

} // namespace tarvo
