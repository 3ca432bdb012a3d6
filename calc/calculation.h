// Everything one calculation gives, for the views that show its working: the inputs and the
// orientation it was made for, the result with the working values of its last pass, every pass
// of the search, the checks of the inputs, the balanced steel area and, when one is asked for,
// the design check to a code.
#pragma once

#include "balanced.h"
#include "capacity.h"
#include "checks.h"
#include "design.h"

#include <optional>
#include <vector>

namespace tarvo {

// What a design check is asked for: the code, and the design moment Mu when one is given.
struct DesignRequest
{
    DesignCode code = kDefaultDesignCode;
    std::optional<double> MuKNm; // kN-m
};

struct Calculation
{
    SectionData section; // the eight inputs as calculated
    SectionType type = SectionType::Tipe1;
    CapacityResult result;
    std::vector<SearchPass> trace; // every pass of the search
    std::vector<InputWarning> warnings;
    BalancedArea balanced;
    std::optional<DesignCheck> design; // only when a check was asked for
};

// Calculates section in the given orientation with all of its working, and the design check
// when design asks for one.
Calculation calculate(const SectionData &section, SectionType type,
                      const std::optional<DesignRequest> &design = std::nullopt);

// The check of an existing calculation, to another request: the working stays as it is.
void checkDesign(Calculation &calculation, const DesignRequest &design);

} // namespace tarvo
