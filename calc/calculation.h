// Everything one calculation gives, for the views that show its working: the inputs and the
// orientation it was made for, the window's run (the result with the working values of its last
// pass, every pass of the search, the checks of the inputs and the balanced steel area, under
// the window's own rules) and, when a check is asked for, the design check to a code with the
// code's run: the same calculation under the code's rules, which the check's values come from,
// so that the check and the working a sheet of it shows are one calculation. Each run's search
// is made once; what a caller does not need is left out (CalculationOptions).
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

// What a caller needs of a calculation beside each run's result and warnings and the check:
// a batch that writes none of the rest leaves it out.
struct CalculationOptions
{
    bool trace = true;    // every pass of each run's search
    bool balanced = true; // each run's balanced steel area
    bool codeRun = true;  // with a check, the code's run beside the check (CodeRun)
    bool curve = false;   // with a check and its run, the curve of Mn and φMn against As
};

// The calculation under a code's rules (codeRules), made by its check: the check's capacity is
// its result.
struct CodeRun
{
    CapacityRules rules;
    CapacityResult result;
    std::vector<SearchPass> trace; // CalculationOptions::trace
    std::vector<InputWarning> warnings;
    BalancedArea balanced;            // CalculationOptions::balanced
    std::optional<DesignCurve> curve; // CalculationOptions::curve
};

struct Calculation
{
    SectionData section; // the eight inputs as calculated
    SectionType type = SectionType::Tipe1;
    // The code whose rules result, trace, warnings and balanced follow; none for the window's.
    std::optional<DesignCode> rulesOf;
    // The run: result, trace (CalculationOptions::trace), warnings and balanced
    // (CalculationOptions::balanced).
    CapacityResult result;
    std::vector<SearchPass> trace; // every pass of the search
    std::vector<InputWarning> warnings;
    BalancedArea balanced;
    std::optional<DesignCheck> design; // only when a check was asked for
    // With a check (and CalculationOptions::codeRun), the code's run that made it; none in a
    // calculation whose own rules are the code's (rulesOf), whose run it is.
    std::optional<CodeRun> codeRun;
};

// Calculates section in the given orientation under the window's rules, and the design check
// with the code's run when design asks for one, each with what options ask for.
Calculation calculate(const SectionData &section, SectionType type,
                      const std::optional<DesignRequest> &design = std::nullopt,
                      const CalculationOptions &options = {});
// The same calculation into c, in place of what it held: a caller making many (a batch) keeps
// one Calculation and the room of its lists.
void calculate(Calculation &c, const SectionData &section, SectionType type,
               const std::optional<DesignRequest> &design = std::nullopt,
               const CalculationOptions &options = {});

// The check of an existing calculation, to another request, with its code's run as options
// ask: the window's run stays as it is.
void checkDesign(Calculation &calculation, const DesignRequest &design,
                 const CalculationOptions &options = {});

// The calculation of calculation's inputs under the rules of the code of its design check, with
// that check as it is: the code's run as the result, the search, the warnings and the balanced
// area. Taken from the code's run where calculation holds one (no search is made again); a
// calculation without a check is given back as it is.
Calculation calculationToCode(const Calculation &calculation);

// What a sheet of calculation shows, decided here once for the sheet and its file name: with a
// design check, the calculation to its code (calculationToCode, from the code's run); else the
// window's, calculation itself.
Calculation shownCalculation(const Calculation &calculation);
// The result that sheet shows: the check's capacity with a check, else the window's result.
const CapacityResult &shownResult(const Calculation &calculation);
// The curve of Mn and φMn against As of calculation's check: the one its code's run holds where
// it was asked for (CalculationOptions::curve), else made now from the check's code; a curve of
// no points without a check.
DesignCurve designCurveOf(const Calculation &calculation);

} // namespace tarvo
