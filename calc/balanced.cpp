/*
 * Searches for the tension steel area where a section's failure turns from under- to
 * over-reinforced, and words the outcome. Each trial reruns the capacity calculation with only As
 * changed and reduces it to a verdict. The search checks the section itself, then zero steel, then
 * doubles the area until a trial is over-reinforced, and bisects between the last two. A trial
 * without a result ends it as NotFound.
 */
#include "calc/balanced.h"

#include "calc/bisection.h"
#include "calc/report.h"

#include <cmath>

namespace tarvo {

namespace {

enum class Verdict { Under, Over, None };

// Takes section by value, so that As can be replaced for the trial. Every failure mode but
// UnderReinforced counts as Over.
Verdict verdictAt(SectionData section, SectionType type, const CapacityRules &rules, double As)
{
    section.As = As;
    const CapacityResult r = computeCapacity(section, type, rules);
    if (!r.hasResult)
        return Verdict::None;
    return r.failureMode == FailureMode::UnderReinforced ? Verdict::Under : Verdict::Over;
}

} // namespace

BalancedArea balancedSteelArea(const SectionData &section, SectionType type)
{
    return balancedSteelArea(section, type, windowRules(section.fc));
}

BalancedArea balancedSteelArea(const SectionData &section, SectionType type,
                               const CapacityRules &rules)
{
    BalancedArea found;
    if (!computeCapacity(section, type, rules).hasResult)
        return found;

    // Returns a copy of found, so As must be set before the call; kinds other than Found leave it
    // at 0.
    const auto give = [&found](BalancedArea::Kind kind) {
        found.kind = kind;
        return found;
    };
    switch (verdictAt(section, type, rules, 0)) {
    case Verdict::None:
        return give(BalancedArea::Kind::NotFound);
    case Verdict::Over:
        return give(BalancedArea::Kind::AlwaysOver);
    case Verdict::Under:
        break;
    }

    // An over-reinforced area: the section's own, or the first of the doublings from it.
    double lo = 0;
    // Starting from As = 500 the trials are 500, 1000, 2000, 4000; if 4000 is the first over, the
    // bracket is 2000 to 4000.
    double hi = section.As > 0 ? section.As : 1;
    for (;;) {
        const Verdict v = verdictAt(section, type, rules, hi);
        if (v == Verdict::None)
            return give(BalancedArea::Kind::NotFound);
        if (v == Verdict::Over)
            break;
        lo = hi;
        // Tested after the probe, so that kLargestArea itself is tried before the search gives up.
        if (hi >= kLargestArea)
            return give(BalancedArea::Kind::AlwaysUnder);
        hi = std::min(2 * hi, kLargestArea);
    }

    // lo is under-reinforced, hi over-reinforced.
    Bracket<double> bracket{lo, hi};
    const auto midpoint = [](double under, double over) { return under + (over - under) / 2; };
    const auto probe = [&](const Bracket<double> &, double mid) {
        switch (verdictAt(section, type, rules, mid)) {
        case Verdict::None:
            return BisectionStep::Abandon;
        case Verdict::Under:
            return BisectionStep::TowardHi;
        case Verdict::Over:
            break;
        }
        return BisectionStep::TowardLo;
    };
    if (bisect(bracket, midpoint, probe, untilNothingInside) == BisectionEnd::Abandoned)
        return give(BalancedArea::Kind::NotFound);
    // lo has itself been probed as under-reinforced, at zero steel, in the doubling or in the
    // bisection; hi never was, so it can't be reported.
    found.As = bracket.lo;
    return give(BalancedArea::Kind::Found);
}

std::string balancedAreaText(const BalancedArea &balanced)
{
    return englishText(balancedAreaWords(balanced));
}

CalcText balancedAreaWords(const BalancedArea &balanced)
{
    switch (balanced.kind) {
    case BalancedArea::Kind::Found:
        // Rounding down turns 2093.47 into 2093.4, where rounding to nearest would show 2093.5, an
        // area beyond the limit.
        return {QT_TRANSLATE_NOOP("Calculation", "under-reinforced up to As = %1 mm2"),
                {formatFixed(std::floor(balanced.As * 10) / 10, 1)}};
    case BalancedArea::Kind::NoResult:
        return {QT_TRANSLATE_NOOP("Calculation",
                                  "no balanced steel area: the section has no result"),
                {}};
    case BalancedArea::Kind::AlwaysOver:
        return {QT_TRANSLATE_NOOP("Calculation",
                                  "over-reinforced for every As, even without tension steel"),
                {}};
    case BalancedArea::Kind::AlwaysUnder:
        return {QT_TRANSLATE_NOOP("Calculation", "under-reinforced for every As up to %1 mm2"),
                {formatFixed(kLargestArea, 0)}};
    case BalancedArea::Kind::NotFound:
        return {QT_TRANSLATE_NOOP(
                        "Calculation",
                        "no balanced steel area: some tension steel areas give no result"),
                {}};
    }
    return {};
}

} // namespace tarvo
