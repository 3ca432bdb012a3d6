// The rows as the views read them before they render the report: picked by their key strings.
// A thin layer over the row table, for the window, the working window, the sheet and the drawing
// until they take the rows themselves; it goes with the last of them.
#pragma once

#include "report/format.h"
#include "report/rows.h"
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
    CalcText words{}; // a word row's words as a person reads them
};

// The working rows of a calculation that have a value.
std::vector<ReportRow> reportRows(const CapacityResult &result);

struct DesignRow
{
    enum class Kind { Number, Word, Flag, Null };
    const char *key;
    const char *symbol;
    const char *meaning;
    const char *unit;
    Kind kind = Kind::Null;
    double value = 0;
    bool flag = false;
    std::string word{};
    std::string text{};
    bool inJson = true;
    CalcText words{};
    const char *clause = nullptr;
};

// The design rows of a check, every one.
std::vector<DesignRow> designRows(const DesignCheck &check);

} // namespace tarvo
