// Checks of the inputs that never stop a calculation: each is a reason why the section on screen
// may not be the section the engineer means, said in one plain sentence by the report
// (kInputWarnings in report/vocabulary.h).
#pragma once

#include "calc/capacity.h"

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

} // namespace tarvo
