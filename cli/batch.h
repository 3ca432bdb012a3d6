// The batch: a schedule of sections in CSV in, one CSV row of results per section out.
//
// Input: one row per line, "tipe,b,h,d',A's,d,As,fy,fc", read by the CSV rules of csv.h, each
// value by the strict rules of values.h; a line ends in LF or CR LF, and the line end is no
// part of the line. Blank lines and lines whose first character other than a blank is '#' are
// skipped, and so is the first other line when its fields are not all numbers: it is a header.
// A UTF-8 byte order mark at the start of the input is not part of the first line. Empty
// fields after the last column are no fields (a spreadsheet writes them for empty columns).
//
// The first line that is not skipped, header or row, sets the dialect of the whole file (see
// dialectOf): commas and a decimal point, or semicolons and a decimal comma, as spreadsheets
// save CSV where the decimal mark is a comma. A header whose first column is named "mark",
// "beam" or "id", in any case, says that every row starts with a mark column, any text, that
// names the beam; without a header there is no mark. A mark in double quotes may hold line
// breaks, as a spreadsheet writes a cell of more than one line: the row then goes on over the
// lines up to the one on which the quote closes (quotedFirstFieldRecord of csv.h), no longer
// than a line may be; a quote that does not close so is left open on its line, an error row
// as before, and the next line is a row of its own. The output gives the mark as a spreadsheet
// takes it for text, on one line (spreadsheetText of csv.h).
//
// Output: the header (batchHeader, after "mark" and a separator with a mark column), then one
// row per input row in input order, each line ending in LF, all in the dialect of the input:
// the separators, and the decimal mark of every number. Every input row gives a row, also one
// that cannot be read: its Kondisi says "error: <column>: <why>". The input is read and the
// output written in large chunks, so the memory a batch takes does not grow with its rows; a
// line longer than kMaxLineLength bytes is not kept, and gives the row "error: line: longer
// than 65536 bytes".
//
// With a design code, every output row also gives the design check of its section to that code
// in the columns of kCsvDesignColumns after warnings: the code's key, φ, φMn (kN-m), εt, the
// strain class, whether the beam limit holds, Mu (kN-m), Mu/φMn, whether the section is OK
// and As,req (whole mm2); booleans are "true" or "false", and a value the check lacks, or one
// that is no finite number (εt where c is all but 0), is an empty field, as is every one but the
// code on a row that cannot be read. The design moment Mu of each row comes from a column named
// "Mu" (in any case) in the header after fc, when the header has one; an empty Mu field is no
// design moment, and one that is no number of 0 or more makes the row one that cannot be read.
// Without a code the rows are as without the design check, and a Mu column is a field too many.
#pragma once

#include "report/designwords.h"
#include "report/rows.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QIODevice;

namespace tarvo::cli {

// The columns of a row, and the design columns after them with a code: the row table's
// (report/rows.h).
inline constexpr std::size_t kBatchColumns = kCsvSectionColumns.size() + kCsvResultColumns.size();
inline constexpr std::size_t kBatchDesignColumns = kCsvDesignColumns.size();
inline constexpr std::size_t kMaxLineLength = 65536;

// How a schedule writes its fields and numbers.
enum class CsvDialect {
    Comma,     // "1,400,600,60,226,520,942.5,400,25"
    Semicolon, // "1;400;600;60;226;520;942,5;400;25": a period is no decimal mark there
};

// The separator of the fields in a dialect.
char separatorOf(CsvDialect dialect);

// The dialect of a file whose first line (neither blank nor a comment) is line: Semicolon when
// the line has more than one field by semicolons, and no fewer than by commas; else Comma.
CsvDialect dialectOf(std::string_view line);

// How the rows of a file are laid out.
struct BatchFormat
{
    CsvDialect dialect = CsvDialect::Comma;
    bool mark = false;              // each row starts with a mark column
    std::optional<DesignCode> code; // the code of the design columns; none without them
    bool mu = false;                // with a code: each row has a Mu column after fc
};

struct BatchLimits
{
    std::size_t maxLine = kMaxLineLength;     // bytes of a line, without its line end
    std::size_t chunk = std::size_t(1) << 18; // bytes read, and written, at a time
};

struct BatchOutcome
{
    std::uint64_t rows = 0;          // output rows, one per input row
    std::uint64_t withoutResult = 0; // of them, the rows without a moment
    QString error;                   // why reading or writing stopped; empty when nothing failed
};

// The header of a file of the format: "mark" with a mark column, the keys of the columns of
// the section and of the result, and with a code those of the design check, each separated by
// the dialect's separator.
std::string batchHeader(const BatchFormat &format);

// Reads the rows of in to its end and writes the header and their results to out. It stops at
// the first failure to read or to write, and says so in the outcome. With code, the rows give
// the design check to it.
BatchOutcome runBatch(QIODevice &in, QIODevice &out, const BatchLimits &limits = {},
                      std::optional<DesignCode> code = std::nullopt);

// Appends the output row of one input row, a line without its line end, and its LF to out;
// gives whether the row has a moment.
bool appendBatchRow(std::string_view line, std::string &out, const BatchFormat &format = {});

} // namespace tarvo::cli
