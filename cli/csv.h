// CSV as spreadsheets write it and RFC 4180 describes it: fields separated by commas, each
// either plain or in double quotes, with a doubled quote standing for one quote inside. Some
// spreadsheets separate them by semicolons instead: every function takes the separator.
//
// The batch reader reads one record per line: a line end ends the record, also inside quotes,
// since no value of the program holds a line break; only a mark in quotes may hold line
// breaks (batch.h). Blanks (spaces and tabs) around a field, inside or outside its quotes, are
// not part of it: spreadsheets pad numbers with them.
#pragma once

#include <cstddef>
#include <optional>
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
// (CSV injection), on one line: one whose first character after any spaces is '=', '+', '-',
// '@', a tab or a CR, or the fullwidth '＝', '＋', '－' or '＠', gets an apostrophe before it,
// which spreadsheets take for the mark of a text; each line break in it (LF, or CR LF) becomes a
// space, and every other control character and every format character (the bidirectional
// controls among them) becomes '?' (maskedControls of showntext.h). Any other text is kept
// byte for byte.
std::string spreadsheetText(std::string text);

// The record at the start of text whose first field opens a quote that the first line does not
// close: it goes on over the line ends inside the quotes, up to the end of the line on which the
// quote closes, followed by blanks and the separator. Gives its length without the LF that ends
// it (a CR before it is part of it, as of a line), or nothing where the quote does not close so
// within text, or the record would be longer than most bytes, a CR at its end not counted.
// Where no LF follows the record in text, the record ends with text only if text is the rest of
// the input (textIsTheRest).
std::optional<std::size_t> quotedFirstFieldRecord(std::string_view text, char separator,
                                                  std::size_t most, bool textIsTheRest);

// Appends text to out as one field, in double quotes with its quotes doubled when it holds the
// separator, a double quote, a CR or an LF, as it is otherwise.
void appendCsvField(std::string &out, std::string_view text, char separator = ',');

} // namespace tarvo::cli
