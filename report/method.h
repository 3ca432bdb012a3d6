// The method of a calculation in a few lines, with the constants it uses, as the sheet and the
// browser's sheet state it: the window's own, or to a code with each rule's clause.
#pragma once

#include "report/designwords.h"
#include "report/text.h"

#include <vector>

namespace tarvo {

// A line of the method: its pieces, each a text of its own, written one after another.
using MethodLine = std::vector<CalcText>;

// The window's method: strain compatibility, the stress block with β1, the steel, the search
// and the failure mode.
std::vector<MethodLine> methodLines();

// The method to a code: its rules, each with its clause where the program names one, and the
// search and the failure mode as the window's method has them, in short.
std::vector<MethodLine> methodLines(DesignCode code);

} // namespace tarvo
