// Checks of the inputs that never stop a calculation: each names, in one plain sentence, a
// reason why the section on screen may not be the section the engineer means.
#pragma once

#include "calc/capacity.h"
#include "calc/translatable.h"

#include <array>
#include <vector>

namespace tarvo {

// Every warning there is, in the order they are listed.
enum class InputWarning {
    CompressionSteelAboveSection,    // d' < 0
    CompressionSteelBelowSection,    // d' > h
    TensionSteelAboveSection,        // d < 0
    TensionSteelBelowSection,        // d > h
    CompressionSteelNotAboveTension, // d' >= d
    BlockDeeperThanSection,          // a > h, for a calculation with a result
    NegativeCompressionSteelArea,    // A's < 0
    NegativeTensionSteelArea,        // As < 0
    SteelStrengthNotPositive,        // fy <= 0
    ConcreteStrengthNotPositive,     // fc <= 0
};

// The warnings that hold for the inputs of section and the result of their calculation.
std::vector<InputWarning> checkInputs(const SectionData &section, const CapacityResult &result);

// Every warning with its sentence, in the order of InputWarning; the sentences are marked for
// translation in the context kTextContext.
struct InputWarningInfo
{
    InputWarning warning;
    const char *text;
};
inline constexpr std::array<InputWarningInfo, 10> kInputWarnings{{
        {InputWarning::CompressionSteelAboveSection,
         QT_TRANSLATE_NOOP("Calculation",
                           "d' is negative: A's lies above the compression fibre, "
                           "outside the section.")},
        {InputWarning::CompressionSteelBelowSection,
         QT_TRANSLATE_NOOP("Calculation", "d' is deeper than h: A's lies below the section.")},
        {InputWarning::TensionSteelAboveSection,
         QT_TRANSLATE_NOOP("Calculation",
                           "d is negative: As lies above the compression fibre, "
                           "outside the section.")},
        {InputWarning::TensionSteelBelowSection,
         QT_TRANSLATE_NOOP("Calculation", "d is deeper than h: As lies below the section.")},
        {InputWarning::CompressionSteelNotAboveTension,
         QT_TRANSLATE_NOOP("Calculation", "d' is not less than d: A's does not lie above As.")},
        {InputWarning::BlockDeeperThanSection,
         QT_TRANSLATE_NOOP("Calculation",
                           "The stress block is deeper than the section (a > h): its formulas "
                           "extend the triangle past its edge, so the moment is not that of the "
                           "real section.")},
        {InputWarning::NegativeCompressionSteelArea,
         QT_TRANSLATE_NOOP("Calculation", "A's is below 0: a steel area cannot be negative.")},
        {InputWarning::NegativeTensionSteelArea,
         QT_TRANSLATE_NOOP("Calculation", "As is below 0: a steel area cannot be negative.")},
        {InputWarning::SteelStrengthNotPositive,
         QT_TRANSLATE_NOOP("Calculation", "fy is not above 0: the steel has no strength.")},
        {InputWarning::ConcreteStrengthNotPositive,
         QT_TRANSLATE_NOOP("Calculation",
                           "fc is not above 0: the concrete has no strength, so "
                           "any moment comes from the steel alone.")},
}};

// The sentence of a warning, from kInputWarnings.
const char *warningText(InputWarning warning);

} // namespace tarvo
