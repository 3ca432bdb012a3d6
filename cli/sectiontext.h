// What the command line prints for one section: the window's two result texts, and on request
// the working values, the balanced steel area and the warnings as lines, rendered from the
// calculation's report (report/report.h) and its row table. Its JSON is the report's own
// (report/sectionjson.h), which the browser's page shares.
#pragma once

#include "calc/calculation.h"

#include <string>

namespace tarvo::cli {

// "Mn = 152.12 kN-m" and the verdict on the next line, or the "No result: ..." text alone.
// With working, then one "<key> = <value> <unit>" line per working row with a value, the balanced
// steel area ("balanced area: under-reinforced up to As = 2093.4 mm2") and one
// "warning: <sentence>" line per warning. With a design check, after the two result texts, one
// "<key> = <value> <unit>" line per design row of the row table, in their order, a value the
// check has not shown as "—" without its unit. Every line ends in LF.
std::string sectionText(const Calculation &calculation, bool working);

} // namespace tarvo::cli
