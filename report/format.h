// Numbers as the texts of a calculation write them: a period whatever the locale, and as many
// digits as each text says.
#pragma once

#include "calc/report.h"

#include <string>
#include <utility>

namespace tarvo {

// The shortest text that reads back as exactly value: "0.004", "25", "1e+16".
std::string shortestText(double value);

// A value rounded down to the given decimals, so that a text saying it is less than something
// never shows it larger.
std::string floorFixed(double value, int decimals);

// Texts of lower < upper with the given decimals, or as many more as it takes for the texts to
// read lower < upper too.
std::pair<std::string, std::string> apart(double lower, double upper, int decimals);

} // namespace tarvo
