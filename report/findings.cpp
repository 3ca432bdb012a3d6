#include "report/findings.h"

#include "report/format.h"

namespace tarvo {

CalcText balancedAreaText(const BalancedArea &balanced)
{
    switch (balanced.kind) {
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
                     {code, As, AsMax},
                     0,
                     true,
                     0b110});
        } else {
            const std::string strain = apart(*check.epsT, kCodeStrainLimit, 4).first;
            failures.push_back(
                    {QT_TRANSLATE_NOOP("Calculation", "%1: εt = %2 < %3, not allowed for a beam"),
                     {code, strain, shortestText(kCodeStrainLimit)},
                     0,
                     true,
                     0b110});
        }
    }
    if (check.Mu && *check.phiMn < *check.Mu) {
        const auto [phiMn, Mu] = apart(*check.phiMn, *check.Mu, 2);
        failures.push_back({QT_TRANSLATE_NOOP("Calculation", "%1: φMn = %2 kN-m < Mu = %3 kN-m"),
                            {code, phiMn, Mu},
                            0,
                            true,
                            0b110});
    }
    return failures;
}

} // namespace tarvo
