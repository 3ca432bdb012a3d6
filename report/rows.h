// The working values of a calculation as rows of a report: what each is, its symbol, its
// value and its unit, in the order a hand calculation checks them. The working window, the
// calculation sheet and the command line all show these rows, so they agree value for value.
#pragma once

#include "calc/capacity.h"
#include "report/vocabulary.h"

#include <string>
#include <vector>

namespace tarvo {

struct ReportRow
{
    const char *key;     // name for scripts, ASCII: "c", "a_bal", "Cs"
    const char *symbol;  // as an engineer writes it, UTF-8: "c", "a_bal", "ε's"
    const char *meaning; // "neutral-axis depth"
    const char *unit;    // "mm", "N", or "" for a number without unit
    double value = 0;    // the exact value; for a word row, 0
    std::string text;    // the value as shown, or the word of a word row
    bool isNumber = true;
    // A word row's words as a person reads them: texts marked for translation, each translated
    // on its own and joined in this order; text is them joined in English.
    std::vector<const char *> pieces{};
};

// The rows of a calculation whose search ran (passes > 0); none for refused inputs. Rows of
// values that only a result has (a_bal, Mn in kN-m) are left out without a result.
std::vector<ReportRow> reportRows(const CapacityResult &result);

} // namespace tarvo
