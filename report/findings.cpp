/*
 * Words the outcome of a calculation: the balanced steel area, the failures of the design check,
 * the course of the search for c, and how the check departs from the window's own result.
 * designFailureTexts gathers the sentences of three helpers, each of which returns nothing where
 * its rule holds. As in the design words, a CalcText pairs a template with string arguments and
 * bit masks, bit 0 for %1; where a part is a sentence or phrase with its own template, it goes
 * into texts instead. Optional values are read without a test where an earlier verdict implies
 * them, so a verdict and its values must be set together.
 */
#include "report/findings.h"

#include "calc/method.h"
#include "calc/section.h"
#include "report/format.h"
#include "report/numbertext.h"
#include "report/vocabulary.h"

#include <optional>
#include <string>

namespace tarvo {

CalcText balancedAreaText(const BalancedArea &balanced)
{
    switch (balanced.kind) {
    // The area is rounded down, so that the stated area is still under-reinforced: 1234.58 reads
    // 1234.5, not 1234.6.
    case BalancedArea::Kind::Found:
        return {QT_TRANSLATE_NOOP("Calculation", "under-reinforced up to As = %1 mm2"),
                {floorFixed(balanced.As, 1)},
                0,
                true,
                0b1};
    case BalancedArea::Kind::NoResult:
        return {QT_TRANSLATE_NOOP("Calculation",
                                  "no balanced steel area: the section has no result"),
                {}};
    case BalancedArea::Kind::AlwaysOver:
        return {QT_TRANSLATE_NOOP("Calculation",
                                  "over-reinforced for every As, even without tension steel"),
                {}};
    // The claim reaches only as far as kLargestArea, so the sentence names that bound.
    case BalancedArea::Kind::AlwaysUnder:
        return {QT_TRANSLATE_NOOP("Calculation", "under-reinforced for every As up to %1 mm2"),
                {formatFixed(kLargestArea, 0)},
                0,
                true,
                0b1};
    case BalancedArea::Kind::NotFound:
        return {QT_TRANSLATE_NOOP(
                        "Calculation",
                        "no balanced steel area: some tension steel areas give no result"),
                {}};
    }
    // A kind that matches no case gives an empty text.
    return {};
}

namespace {

// Why the bars of a layer as given do not fit, or nothing where they do. symbol and depthSymbol
// name the steel and its depth: "As" at "d", "A's" at "d'".
std::optional<CalcText> barsFailureText(const std::string &code,
                                        const std::optional<BarLayer> &layer, const char *symbol,
                                        const char *depthSymbol)
{
    if (!layer || layer->fits())
        return std::nullopt;
    // These five fill %1 to %5 of every template below; %6 and %7 are appended only once a place
    // for other bars is known.
    std::vector<std::string> arguments{code, symbol, shortestText(layer->area), depthSymbol,
                                       shortestText(layer->depth)};
    const BarsElsewhere where = layer->elsewhereIs.value_or(BarsElsewhere::Nowhere);
    // All three must be present for a sentence that names another depth, because both optionals
    // are dereferenced below. If one is missing, the sentence for Nowhere is used, with five
    // arguments and %3 and %5 as its numbers.
    if (where == BarsElsewhere::Nowhere || !layer->elsewhere || !layer->elsewhereDepth) {
        return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                          "%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: no set of "
                                          "one size fits in one layer at any depth of the "
                                          "section"),
                        arguments, 0, true, 0b10100};
    }
    arguments.push_back(barsText(*layer->elsewhere));
    arguments.push_back(formatFixed(*layer->elsewhereDepth, 0));
    const char *source = nullptr;
    // source cannot stay null: Nowhere has returned above, and its case only completes the switch.
    // The templates use %4, the depth's symbol, twice, so "d'" appears in both places for
    // compression steel.
    switch (where) {
    case BarsElsewhere::Deeper:
        source = QT_TRANSLATE_NOOP("Calculation",
                                   "%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: %6 needs %4 ≥ %7 mm");
        break;
    case BarsElsewhere::Shallower:
        source = QT_TRANSLATE_NOOP("Calculation",
                                   "%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: %6 needs %4 ≤ %7 mm");
        break;
    case BarsElsewhere::ShallowerAndWider:
        // The verb follows the number of bars: "1 D19 fits" but "3 D19 fit". Two whole templates
        // let a translation change more than the verb.
        source = layer->elsewhere->count == 1
                ? QT_TRANSLATE_NOOP("Calculation",
                                    "%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: the section is "
                                    "too narrow there; %6 fits down to %4 = %7 mm")
                : QT_TRANSLATE_NOOP("Calculation",
                                    "%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: the section is "
                                    "too narrow there; %6 fit down to %4 = %7 mm");
        break;
    case BarsElsewhere::Nowhere:
        break;
    }
    // 0b1010100 flags %3, %5 and %7: the area, the given depth and the depth needed. The bars in
    // %6 are a phrase, not a number.
    return CalcText{source, arguments, 0, true, 0b1010100};
}

// Why the beam limit fails, or nothing where it holds.
std::optional<CalcText> limitFailureText(const std::string &code, const DesignCheck &check)
{
    // Only false goes on to a sentence; any other state of limitOk yields nothing.
    if (check.limitOk != false)
        return std::nullopt;
    // A code with a greatest steel area is judged by As, the others by the strain εt. This branch
    // always returns, so the code below may rely on a strain limit.
    if (limitedByMaximumSteel(check.code)) {
        if (!check.AsMax) {
            return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                              "%1: As,max is no finite number, not allowed for a "
                                              "beam"),
                            {code}};
        }
        // apart returns its texts in the order of its inputs, the limit first, while the sentence
        // puts As first: %2 is As and %3 is As,max.
        const auto [AsMax, As] = apart(*check.AsMax, check.capacity.working.tension.area, 1);
        return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                          "%1: As = %2 mm2 > As,max = %3 mm2, not allowed for a "
                                          "beam"),
                        {code, As, AsMax},
                        0,
                        true,
                        0b110};
    }
    const BeamLimit &beamLimit = codeProvisions(check.code).beamLimit;
    // This sentence shows how the limit is made up, so it takes four arguments: εt, the margin
    // over εty and their sum with εty, after the code. epsT and limitStrain must both be set when
    // limitOk is false.
    if (beamLimit.rule == BeamLimitRule::TensionControlled) {
        const auto [strain, limit] = apart(*check.epsT, *check.limitStrain, 4);
        return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                          "%1: εt = %2 < εty + %3 = %4, not allowed: a beam must "
                                          "be tension-controlled"),
                        {code, strain, shortestText(beamLimit.strain.strain), limit},
                        0,
                        true,
                        0b1110};
    }
    // Only the strain is taken from the pair. The limit is written in its shortest form, so 0.004
    // does not become 0.0040.
    const std::string strain = apart(*check.epsT, *check.limitStrain, 4).first;
    return CalcText{QT_TRANSLATE_NOOP("Calculation", "%1: εt = %2 < %3, not allowed for a beam"),
                    {code, strain, shortestText(*check.limitStrain)},
                    0,
                    true,
                    0b110};
}

// Why the minimum tension steel fails, or nothing where it holds.
std::optional<CalcText> minimumSteelFailureText(const std::string &code, const DesignCheck &check)
{
    if (check.minimumSteelOk != false)
        return std::nullopt;
    // A false minimumSteelOk must come with both phiMn and McrFactored, which are dereferenced
    // here.
    const auto [phiMn, least] = apart(*check.phiMn, *check.McrFactored, 2);
    const char *section = designCodeInfo(check.code).clauses.minimumSteelSection;
    // The rule holds by either of two conditions. With exemptAs the sentence must deny both, so
    // the area becomes %4 and the section moves to %5; without it the section is %4. The number
    // masks follow: 0b1110 against 0b110, the section being flagged in neither.
    if (const std::optional<std::int64_t> &exempt = check.required.exemptAs) {
        return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                          "%1: φMn = %2 kN-m < 1.2·Mcr = %3 kN-m and As < "
                                          "4/3·As,s = %4 mm2: the minimum tension steel does not "
                                          "hold (%5)"),
                        {code, phiMn, least, std::to_string(*exempt), section},
                        0,
                        true,
                        0b1110};
    }
    return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                      "%1: φMn = %2 kN-m < 1.2·Mcr = %3 kN-m: the minimum tension "
                                      "steel does not hold (%4)"),
                    {code, phiMn, least, section},
                    0,
                    true,
                    0b110};
}

} // namespace

std::vector<CalcText> designFailureTexts(const DesignCheck &check)
{
    std::vector<CalcText> failures;
    // Each sentence begins with the code's short name, %1.
    const std::string code = designCodeInfo(check.code).shortName;
    if (!check.capacity.hasResult) {
        // Returning here keeps the steps below from reading values such as phiMn that a section
        // without a result need not have.
        failures.push_back(
                {QT_TRANSLATE_NOOP("Calculation", "%1: no design check, the section has no result"),
                 {code}});
        return failures;
    }
    // In the order of the check: strength, the beam limit, the minimum steel, the bars.
    if (check.Mu && *check.phiMn < *check.Mu) {
        // The test is strict: φMn equal to Mu is no failure.
        const auto [phiMn, Mu] = apart(*check.phiMn, *check.Mu, 2);
        failures.push_back({QT_TRANSLATE_NOOP("Calculation", "%1: φMn = %2 kN-m < Mu = %3 kN-m"),
                            {code, phiMn, Mu},
                            0,
                            true,
                            0b110});
    }
    // The helpers all run before the loop starts, and one failure does not hide the next: a beam
    // can be reported for its strain and for its bars at once. The bars' helper runs twice, with
    // the symbols of each steel.
    for (const std::optional<CalcText> &failure :
         {limitFailureText(code, check), minimumSteelFailureText(code, check),
          barsFailureText(code, check.tensionBars, "As", "d"),
          barsFailureText(code, check.compressionBars, "A's", "d'")}) {
        if (failure)
            failures.push_back(*failure);
    }
    return failures;
}

CalcText passCountText(int passes)
{
    // Only 1 takes the singular, so 0 would read "0 passes".
    return {passes == 1 ? QT_TRANSLATE_NOOP("Calculation", "%1 pass")
                        : QT_TRANSLATE_NOOP("Calculation", "%1 passes"),
            {std::to_string(passes)}};
}

CalcText searchSummaryText(const Calculation &calculation)
{
    const CapacityResult &result = calculation.result;
    // The trace holds one entry per pass, so its size is the count; an empty trace means there is
    // no depth to report, only the status that says why.
    const int passes = int(calculation.trace.size());
    if (passes == 0) {
        return {.source = QT_TRANSLATE_NOOP("Calculation", "The search did not run: %1."),
                .arguments = {},
                .texts = {statusText(result)}};
    }
    if (result.hasResult) {
        // The parts go into texts, not arguments, because "30 passes" is itself a template with a
        // number and has to be translated before it fills %1.
        return {.source = QT_TRANSLATE_NOOP("Calculation",
                                            "%1 of bisection on c between 0 and d, until |ΔF| < "
                                            "%2 N; the last gives c = %3 mm."),
                .arguments = {},
                .texts = {passCountText(passes), numberText(formatFixed(kForceTolerance, 4)),
                          numberText(searchDepthText(result.c))}};
    }
    // Here c is the depth at which the search stopped, not a solution, so the status follows it as
    // the reason.
    return {.source = QT_TRANSLATE_NOOP("Calculation",
                                        "%1 of bisection on c between 0 and d; the search stopped "
                                        "without a result at c = %2 mm: %3."),
            .arguments = {},
            .texts
            = {passCountText(passes), numberText(searchDepthText(result.c)), statusText(result)}};
}

std::optional<WindowDifference> windowDifference(const Calculation &calculation)
{
    if (!calculation.design)
        return std::nullopt;
    const DesignCheck &check = *calculation.design;
    const CapacityResult &window = calculation.result;
    const double windowBeta1 = Beta1(calculation.section.fc);
    // The factors are compared exactly, so the smallest difference counts. The window must also
    // have made at least one pass, since the sentence quotes its c.
    const bool otherBeta1 = check.beta1 && *check.beta1 != windowBeta1 && window.passes > 0;
    const auto depth = [](double c) { return formatFixed(c, 2); };
    // windowSteel applies to every check; the other two stay empty unless their condition below is
    // met.
    WindowDifference difference{.beta1 = std::nullopt,
                                .windowSteel
                                = {QT_TRANSLATE_NOOP("Calculation",
                                                     "The window's own result takes Cs = A's·f's "
                                                     "throughout."),
                                   {}},
                                .insideBlock = std::nullopt};
    if (otherBeta1) {
        const DesignCodeInfo &code = designCodeInfo(check.code);
        // 0b100 marks the clause, %3, for translation; 0b111010 flags %2, %4, %5 and %6 as
        // numbers: both factors and both depths. check.c must be set whenever check.beta1 is.
        difference.beta1 = CalcText{
                QT_TRANSLATE_NOOP("Calculation",
                                  "%1 takes β1 = %2 (%3) where the window takes %4: c = %5 mm in "
                                  "this check, %6 mm in the window's result."),
                {code.shortName, formatFixed(*check.beta1, 4), code.clauses.beta1,
                 formatFixed(windowBeta1, 4), depth(*check.c), depth(window.c)},
                0b100,
                true,
                0b111010};
    }
    if (check.c && check.capacity.working.compression.displacesConcrete) {
        const std::string dPrime = numberToText(calculation.section.dPrime);
        const std::string a = depth(check.capacity.a);
        // The two depths are quoted once at most. If the β1 sentence has already given them, or
        // the window made no pass and has none to compare, the short sentence with d' and a is
        // enough; otherwise this sentence carries both.
        difference.insideBlock = otherBeta1 || window.passes == 0
                ? CalcText{QT_TRANSLATE_NOOP("Calculation",
                                             "Here A's lies inside the stress block (d' = %1 mm "
                                             "< a = %2 mm)."),
                           {dPrime, a},
                           0,
                           true,
                           0b11}
                : CalcText{QT_TRANSLATE_NOOP("Calculation",
                                             "Here A's lies inside the stress block (d' = %1 mm "
                                             "< a = %2 mm): c = %3 mm in this check, %4 mm in the "
                                             "window's result."),
                           {dPrime, a, depth(*check.c), depth(window.c)},
                           0,
                           true,
                           0b1111};
    }
    return difference;
}

} // namespace tarvo
