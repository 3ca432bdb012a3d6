// What the command line prints for one section: the window's two result texts, and on request
// the working values, the balanced steel area and the warnings, as lines or as one JSON object,
// each rendered from the calculation's report (report/report.h) and its row table.
#pragma once

#include "calc/calculation.h"

#include <QByteArray>

#include <string>

namespace tarvo::cli {

// "Mn = 152.12 kN-m" and the verdict on the next line, or the "No result: ..." text alone.
// With working, then one "<key> = <value> <unit>" line per working row with a value, the balanced
// steel area ("balanced area: under-reinforced up to As = 2093.4 mm2") and one
// "warning: <sentence>" line per warning. With a design check, after the two result texts, one
// "<key> = <value> <unit>" line per design row of the row table, in their order, a value the
// check has not shown as "—" without its unit. Every line ends in LF.
std::string sectionText(const Calculation &calculation, bool working);

// The calculation as one JSON object, its keys:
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
//   "warnings"      [sentences]
//   "design"        only with a design check: {design row key: number, word, true/false, or
//                   null}, the rows for people only (1.2·Mcr) left out, and "bars": the set
//                   proposed for As,req, {"count", "diameter" (mm), "area" (mm2)}, or null
//                   without As,req or where no set fits in one layer
// Every key is always there. Numbers are written in the shortest form that reads back exactly;
// one that is not finite, or that the calculation lacks, is null.
QByteArray sectionJson(const Calculation &calculation);

} // namespace tarvo::cli
