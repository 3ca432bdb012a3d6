// The batch: a schedule of sections in CSV in, one CSV row of results per section out.
//
// Input: one row per line, "tipe,b,h,d',A's,d,As,fy,fc", read by the CSV rules of csv.h, each
// value by the strict rules of values.h; a line ends in LF or CR LF. Blank lines and lines
// whose first character other than a blank is '#' are skipped, and so is the first other line
// when its fields are not all numbers: it is a header. A UTF-8 byte order mark at the start
// of the input is not part of the first line.
//
// Output: the header kBatchHeader, then one row per input row in input order, each line ending
// in LF. Every input row gives a row, also one that cannot be read: its Kondisi says
// "error: <column>: <why>". The input is read and the output written in large chunks, so the
// memory a batch takes does not grow with its rows; a line longer than kMaxLineLength bytes
// is not kept, and gives the row "error: line: longer than 65536 bytes".
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class QIODevice;

namespace tarvo::cli {

inline constexpr std::string_view kBatchHeader
        = "tipe,b,h,d',A's,d,As,fy,fc,Mn,Kondisi,c,a,a_bal,passes,warnings";
inline constexpr std::size_t kBatchColumns = 16;
inline constexpr std::size_t kMaxLineLength = 65536;

struct BatchLimits
{
    std::size_t maxLine = kMaxLineLength;     // bytes of a line before its LF, CR included
    std::size_t chunk = std::size_t(1) << 18; // bytes read, and written, at a time
};

struct BatchOutcome
{
    std::uint64_t rows = 0;          // output rows, one per input row
    std::uint64_t withoutResult = 0; // of them, the rows without a moment
    QString error;                   // why reading or writing stopped; empty when nothing failed
};

// Reads the rows of in to its end and writes the header and their results to out. It stops at
// the first failure to read or to write, and says so in the outcome.
BatchOutcome runBatch(QIODevice &in, QIODevice &out, const BatchLimits &limits = {});

// Appends the output row of one input row, a line without its line end, and its LF to out;
// gives whether the row has a moment.
bool appendBatchRow(std::string_view line, std::string &out);

} // namespace tarvo::cli
