// CSV as spreadsheets write it and RFC 4180 describes it: fields separated by commas, each
// either plain or in double quotes, with a doubled quote standing for one quote inside. Some
// spreadsheets separate them by semicolons instead: every function takes the separator.
//
// The batch reader reads one record per line: a line end always ends the record, also inside
// quotes, since no value of the program holds a line break. Blanks (spaces and tabs) around a
// field, inside or outside its quotes, are not part of it: spreadsheets pad numbers with them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tarvo::cli {

struct CsvField
{
    enum class Fault {
        None,
        NoClosingQuote, // the line ends inside the quotes
        TextAfterQuote, // something other than blanks between the closing quote and the separator
    };

    // The field without its quotes and the blanks around it; a doubled quote stays doubled.
    std::string_view text;
    bool doubledQuote = false; // text holds a doubled quote, which stands for one
    Fault fault = Fault::None;
};

// Splits a line (without its line end) into fields, filling at most fields.size() of them; gives
// the number of fields the line has, which may be more. A line always has at least one field.
std::size_t splitCsvLine(std::string_view line, std::span<CsvField> fields, char separator = ',');

// The field's value: its text with every doubled quote undone.
std::string csvFieldValue(const CsvField &field);

// A text of the user's as a CSV field gives it to a spreadsheet, as text and not as a formula
// (CSV injection): one that begins with '=', '+', '@', a tab or a CR gets an apostrophe before
// it, which spreadsheets take for the mark of a text, and every control character in it
// becomes '?' (maskedControls of showntext.h). Any other text is kept byte for byte.
std::string spreadsheetText(std::string text);

// Appends text to out as one field, in double quotes with its quotes doubled when it holds the
// separator, a double quote, a CR or an LF, as it is otherwise.
void appendCsvField(std::string &out, std::string_view text, char separator = ',');

} // namespace tarvo::cli
