/*
 * Tests the inputs, and the block depth of a finished calculation, against the geometry and signs
 * the formulas take for granted. The tests are independent, so one section can collect several
 * warnings, in the order of kInputWarnings, which also supplies the sentence for each.
 */
#include "calc/checks.h"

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
    // The negated form also warns when the two depths are equal.
    check(!(s.dPrime < s.d), InputWarning::CompressionSteelNotAboveTension);
    // A search that ends without balance still leaves its last a in the result, so hasResult must
    // be tested first.
    check(result.hasResult && result.a > s.h, InputWarning::BlockDeeperThanSection);
    check(s.AsPrime < 0, InputWarning::NegativeCompressionSteelArea);
    check(s.As < 0, InputWarning::NegativeTensionSteelArea);
    check(!(s.fy > 0), InputWarning::SteelStrengthNotPositive);
    check(!(s.fc > 0), InputWarning::ConcreteStrengthNotPositive);
    return found;
}

const char *warningText(InputWarning warning)
{
    for (const InputWarningInfo &info : kInputWarnings) {
        if (info.warning == warning)
            return info.text;
    }
    return "";
}

} // namespace tarvo
