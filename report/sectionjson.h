// One calculation as the JSON object of tarvo-cli --json, which the browser's page reads too:
// rendered from its report (report.h) and the row table, in English, the same in every language.
#pragma once

#include "calc/calculation.h"

#include <string>

namespace tarvo {

// The calculation as one JSON document, its keys:
//   "tipe"          1 or 2
//   "orientation"   which fibre is compressed, in words
//   "inputs"        {"b", "h", "d'", "A's", "d", "As", "fy", "fc"}: the box names, numbers
//   "hasResult"     whether there is a moment
//   "Mn"            the moment in kN-m, or null
//   "momentText"    the window's moment text, empty without a result
//   "statusText"    the window's verdict, or the "No result: ..." text
//   "working"       {row key: number, or text for a word row}, with every working row that
//                   applies: one the calculation has no value for is null (a_bal and
//                   Mn without a result; all for refused inputs, which have no search and so
//                   give the force of A's under both its names, Cs and Ts_prime)
//   "balancedArea"  {"text": the finding in words, "As": mm2, or null when none was found}
//   "warnings"      [sentences]: the warnings on the inputs, and with a design check its
//                   code's cautions on the strengths
//   "design"        only with a design check: {design row key: number, word, true/false, or
//                   null}, the rows for people only (1.2·Mcr) left out, and three bar sets,
//                   each {"count", "diameter" (mm), "area" (mm2)} or null where the area needs
//                   none or no set fits in one layer: "bars", proposed for As,req; "bars_As"
//                   and "bars_As_prime", As at d and A's at d' as given
// Every key is always there. Numbers are written in the shortest form that reads back exactly;
// one that is not finite, or that the calculation lacks, is null (json.h).
std::string sectionJson(const Calculation &calculation);

} // namespace tarvo
