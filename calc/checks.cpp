#include "checks.h"

namespace tarvo {

std::vector<InputWarning> checkInputs(const SectionData &s, const CapacityResult &result)
{
    std::vector<InputWarning> found;
    const auto check = [&found](bool holds, InputWarning warning) {
        if (holds)
            found.push_back(warning);
    };
    check(s.dPrime < 0, InputWarning::CompressionSteelAboveSection);
    check(s.dPrime > s.h, InputWarning::CompressionSteelBelowSection);
    check(s.d < 0, InputWarning::TensionSteelAboveSection);
    check(s.d > s.h, InputWarning::TensionSteelBelowSection);
    check(!(s.dPrime < s.d), InputWarning::CompressionSteelNotAboveTension);
    check(result.hasResult && result.a > s.h, InputWarning::BlockDeeperThanSection);
    check(s.AsPrime < 0, InputWarning::NegativeCompressionSteelArea);
    check(s.As < 0, InputWarning::NegativeTensionSteelArea);
    check(!(s.fy > 0), InputWarning::SteelStrengthNotPositive);
    check(!(s.fc > 0), InputWarning::ConcreteStrengthNotPositive);
    return found;
}

const char *warningText(InputWarning warning)
{
    switch (warning) {
    case InputWarning::CompressionSteelAboveSection:
        return "d' is negative: A's lies above the compression fibre, outside the section.";
    case InputWarning::CompressionSteelBelowSection:
        return "d' is deeper than h: A's lies below the section.";
    case InputWarning::TensionSteelAboveSection:
        return "d is negative: As lies above the compression fibre, outside the section.";
    case InputWarning::TensionSteelBelowSection:
        return "d is deeper than h: As lies below the section.";
    case InputWarning::CompressionSteelNotAboveTension:
        return "d' is not less than d: A's does not lie above As.";
    case InputWarning::BlockDeeperThanSection:
        return "The stress block is deeper than the section (a > h): its formulas extend the "
               "triangle past its edge, so the moment is not that of the real section.";
    case InputWarning::NegativeCompressionSteelArea:
        return "A's is below 0: a steel area cannot be negative.";
    case InputWarning::NegativeTensionSteelArea:
        return "As is below 0: a steel area cannot be negative.";
    case InputWarning::SteelStrengthNotPositive:
        return "fy is not above 0: the steel has no strength.";
    case InputWarning::ConcreteStrengthNotPositive:
        return "fc is not above 0: the concrete has no strength, so any moment comes from the "
               "steel alone.";
    }
    return "";
}

} // namespace tarvo
