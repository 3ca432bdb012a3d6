/*
 * Assembles a calculation from the capacity search, the input checks, the balanced area and, on
 * request, a design check to a code. The window's run fills the calculation's own members, while
 * the code's run sits beside it in codeRun. For showing, the code's run can be moved into the main
 * members of a new calculation, with rulesOf marking whose rules they follow.
 */
#include "calc/calculation.h"

#include <utility>

namespace tarvo {

Calculation calculate(const SectionData &section, SectionType type,
                      const std::optional<DesignRequest> &design, const CalculationOptions &options)
{
    Calculation c;
    calculate(c, section, type, design, options);
    return c;
}

void calculate(Calculation &c, const SectionData &section, SectionType type,
               const std::optional<DesignRequest> &design, const CalculationOptions &options)
{
    // Member by member: the check and the code's run, the largest parts, are only reset.
    c.section = section;
    c.type = type;
    // c may hold an earlier calculation, so whatever this one might not set is cleared; clearing
    // the trace keeps its storage for the next search.
    c.rulesOf.reset();
    c.trace.clear();
    c.result = computeCapacity(section, type, options.trace ? &c.trace : nullptr);
    c.warnings = checkInputs(section, c.result);
    c.balanced = options.balanced ? balancedSteelArea(section, type) : BalancedArea{};
    c.design.reset();
    c.codeRun.reset();
    if (design)
        checkDesign(c, *design, options);
}

void checkDesign(Calculation &calculation, const DesignRequest &design,
                 const CalculationOptions &options)
{
    const SectionData &s = calculation.section;
    const SectionType type = calculation.type;
    // Dropped first, so that a run made for an earlier request can't stay beside the new check.
    calculation.codeRun.reset();
    if (!options.codeRun) {
        calculation.design = checkDesign(s, type, design.code, design.MuKNm, design.detailing);
        return;
    }
    CodeRun run;
    run.rules = codeRules(design.code, s.fc);
    calculation.design = checkDesign(s, type, design.code, design.MuKNm, design.detailing,
                                     options.trace ? &run.trace : nullptr);
    // The check has already made the search under the code's rules, so its capacity is taken over
    // instead of computed again.
    run.result = calculation.design->capacity;
    run.warnings = checkInputs(s, run.result);
    if (options.balanced)
        run.balanced = balancedSteelArea(s, type, run.rules);
    if (options.curve)
        run.curve = designCurve(s, type, design.code);
    calculation.codeRun = std::move(run);
}

Calculation calculationToCode(const Calculation &calculation)
{
    if (!calculation.design)
        return calculation;
    const DesignCode code = calculation.design->code;
    Calculation c;
    c.section = calculation.section;
    c.type = calculation.type;
    // The copy gets no codeRun, as its own members now hold that run. A curve held there is not
    // carried over, so designCurveOf makes it anew.
    c.rulesOf = code;
    c.design = calculation.design;
    if (calculation.codeRun) {
        // Trace and balanced area come as the run has them: left out by the options, they stay
        // empty here too.
        c.result = calculation.codeRun->result;
        c.trace = calculation.codeRun->trace;
        c.warnings = calculation.codeRun->warnings;
        c.balanced = calculation.codeRun->balanced;
        return c;
    }
    const CapacityRules rules = codeRules(code, calculation.section.fc);
    c.result = computeCapacity(c.section, c.type, rules, &c.trace);
    c.warnings = checkInputs(c.section, c.result);
    c.balanced = balancedSteelArea(c.section, c.type, rules);
    return c;
}

Calculation shownCalculation(const Calculation &calculation)
{
    // A calculation with rulesOf set is already converted; converting it again would find no
    // codeRun and repeat the search.
    if (calculation.design && !calculation.rulesOf)
        return calculationToCode(calculation);
    return calculation;
}

// The reference points into calculation and is valid only as long as that object and its check
// are.
const CapacityResult &shownResult(const Calculation &calculation)
{
    return calculation.design ? calculation.design->capacity : calculation.result;
}

DesignCurve designCurveOf(const Calculation &calculation)
{
    if (calculation.codeRun && calculation.codeRun->curve)
        return *calculation.codeRun->curve;
    if (!calculation.design)
        return {};
    return designCurve(calculation.section, calculation.type, calculation.design->code);
}

} // namespace tarvo
