// Everything one calculation gives, for the views that show its working: the inputs and the
// orientation it was made for, the result with the working values of its last pass, every pass
// of the search, the checks of the inputs, the balanced steel area and, when one is asked for,
// the design check to a code. The window's calculation follows its own rules; the calculation
// to a code (calculationToCode), which the sheet of a design check shows, follows the code's,
// so that the check and the working it shows are one calculation.
#pragma once

#include "calc/balanced.h"
#include "calc/capacity.h"
#include "calc/checks.h"
#include "calc/design.h"

#include <optional>
#include <vector>

namespace tarvo {

// What a design check is asked for: the code, the design moment Mu when one is given, and how
// the bars are detailed.
struct DesignRequest
{
    DesignCode code = kDefaultDesignCode;
    std::optional<double> MuKNm; // kN-m
    BarDetailing detailing{};
};

struct Calculation
{
    SectionData section; // the eight inputs as calculated
    SectionType type = SectionType::Tipe1;
    // The code whose rules result, trace, warnings and balanced follow; none for the window's.
    std::optional<DesignCode> rulesOf;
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

// The calculation of calculation's inputs under the rules of the code of its design check, with
// that check as it is: the working, the search, the warnings and the balanced area of the
// calculation the check made. A calculation without a check is given back as it is.
Calculation calculationToCode(const Calculation &calculation);

} // namespace tarvo
