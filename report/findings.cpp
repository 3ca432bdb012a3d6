#include "report/findings.h"

#include "report/format.h"
#include "report/vocabulary.h"

namespace tarvo {

CalcText balancedAreaText(const BalancedArea &balanced)
{
    switch (balanced.kind) {
    case BalancedArea::Kind::Found:
        return {QT_TRANSLATE_NOOP("Calculation", "under-reinforced up to As = %1 mm2"),
                {floorFixed(balanced.As, 1)}};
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

std::vector<CalcText> designFailureTexts(const DesignCheck &check)
{
    std::vector<CalcText> failures;
    // Each sentence begins with the code's short name, %1.
    const std::string code = designCodeInfo(check.code).shortName;
    if (!check.capacity.hasResult) {
        failures.push_back(
                {QT_TRANSLATE_NOOP("Calculation", "%1: no design check, the section has no result"),
                 {code}});
        return failures;
    }
    if (check.limitOk == false) {
        if (check.code == DesignCode::Sni2847_2002 && !check.AsMax) {
            failures.push_back(
                    {QT_TRANSLATE_NOOP("Calculation",
                                       "%1: As,max is no finite number, not allowed for a beam"),
                     {code}});
        } else if (check.code == DesignCode::Sni2847_2002) {
            const auto [AsMax, As] = apart(*check.AsMax, check.capacity.working.tension.area, 1);
            failures.push_back(
                    {QT_TRANSLATE_NOOP("Calculation",
                                       "%1: As = %2 mm2 > As,max = %3 mm2, not allowed for a beam"),
                     {code, As, AsMax}});
        } else {
            const std::string strain = apart(*check.epsT, kCodeStrainLimit, 4).first;
            failures.push_back(
                    {QT_TRANSLATE_NOOP("Calculation", "%1: εt = %2 < %3, not allowed for a beam"),
                     {code, strain, shortestText(kCodeStrainLimit)}});
        }
    }
    if (check.Mu && *check.phiMn < *check.Mu) {
        const auto [phiMn, Mu] = apart(*check.phiMn, *check.Mu, 2);
        failures.push_back({QT_TRANSLATE_NOOP("Calculation", "%1: φMn = %2 kN-m < Mu = %3 kN-m"),
                            {code, phiMn, Mu}});
    }
    return failures;
}

std::optional<CalcText> windowResultText(const Calculation &toCode, const CapacityResult &window)
{
    const CapacityResult &shown = toCode.result;
    const auto depth = [](const CapacityResult &r) {
        return r.passes > 0 ? formatFixed(r.c, 2) : std::string();
    };
    const CalcText status = statusText(window);
    if (momentText(window) == momentText(shown)
        && englishText(status) == englishText(statusText(shown)) && depth(window) == depth(shown))
        return std::nullopt;
    const std::string beta1 = formatFixed(Beta1(toCode.section.fc), 4);
    const std::string rules = designCodeInfo(DesignCode::Sni2847_2002).shortName;
    // The verdict is stored, the same in every language; a reason for no result is a marked
    // text, translated as an argument (the reasons that differ between the rules have no
    // arguments of their own).
    const std::string verdict = englishText(status);
    if (!window.hasResult) {
        return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                          "The window computes with β1 = %1 (%2) and A's "
                                          "displacing no concrete: %3."),
                        {beta1, rules, status.marked ? std::string(status.source) : verdict},
                        status.marked ? 1u << 2 : 0u};
    }
    return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                      "The window computes with β1 = %1 (%2) and A's displacing "
                                      "no concrete: Mn = %3 kN-m, c = %4 mm, %5."),
                    {beta1, rules, momentText(window), formatFixed(window.c, 2), verdict},
                    status.marked ? 1u << 4 : 0u};
}

} // namespace tarvo
