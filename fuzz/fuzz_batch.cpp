// The batch on any bytes: reading and writing memory never fail; the output is CSV in the
// dialect of the input's first row (commas, or semicolons), the header and then rows of all 16
// columns (17 after a mark), one for every line that is not blank, not a comment and not the
// header, where a mark in quotes that holds line breaks makes one row of its lines; the rows
// without a moment are the ones counted so; every number the rows give reads back in the
// dialect, with its decimal mark and no other. A line limit of 64 bytes and chunks of 65 bytes
// meet every edge of the reader, and give the rows large chunks give. With a design code (the
// input's length picks one), every row has the design columns after them too: the code's key,
// true/false or empty for a flag, a number that reads back or empty; and a row that has a moment
// and no error with the code has the columns it has without, but for the words of a search for
// As,req that stopped at its bound in its warnings (As,req empty). No mark begins, after any
// spaces, as a formula of a spreadsheet, or holds a control character, a format character (the
// bidirectional controls among them) or a line break.
#include "cli/batch.h"

#include "calc/design.h"
#include "data/numbertext.h"
#include "report/designwords.h"
#include "report/text.h"
#include "data/showntext.h"

#include "require.h"
#include "support/csvrecords.h"

#include <QBuffer>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tarvo;

namespace {

using test::Record;

// Whether a field a spreadsheet reads begins as a formula: its first character after any spaces
// is one of OWASP's = + - @ tab CR, or the fullwidth = + - @.
bool beginsAsFormula(const std::string &field)
{
    const QString text = QString::fromUtf8(field.data(), qsizetype(field.size()));
    for (const QChar c : text) {
        if (c.category() == QChar::Separator_Space)
            continue;
        return QStringView(u"=+-@\t\r\uFF1D\uFF0B\uFF0D\uFF20").contains(c);
    }
    return false;
}

struct Lines
{
    std::size_t rows = 0; // lines that are neither blank nor comments
    std::string first;    // the first of them as read, its start if too long
    bool firstTooLong = false;
};

// Where the row of marked rows that starts text ends when its mark opens a quote that its first
// line does not close: at the LF after the line on which the quote closes, followed by blanks
// and the separator, where that row is no longer than maxLine, its CR at the end not counted
// (the size of text where no LF follows); else nothing, and the row is its line.
std::optional<std::size_t> quotedRowEnd(std::string_view text, char separator, std::size_t maxLine)
{
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos || text[at] != '"')
        return std::nullopt;
    for (++at; at < text.size(); ++at) {
        if (text[at] == '"' && at + 1 < text.size() && text[at + 1] == '"')
            ++at;
        else if (text[at] == '"')
            break;
    }
    if (at >= text.size() || at < text.find('\n'))
        return std::nullopt; // never closed, or closed on the first line
    at = text.find_first_not_of(" \t", at + 1);
    if (at == std::string_view::npos || text[at] != separator)
        return std::nullopt;
    const std::size_t lf = std::min(text.find('\n', at), text.size());
    const std::size_t length = lf - (text[lf - 1] == '\r' ? 1 : 0);
    return length <= maxLine ? std::optional<std::size_t>(lf) : std::nullopt;
}

// The lines of text that are rows, or the header, by the rules of batch.h, counted by hand: the
// line end, LF or CR LF, is no part of a line. With a mark separated by markSeparator, a row
// whose mark holds line breaks is one line.
Lines rowLines(std::string_view text, std::size_t maxLine,
               std::optional<char> markSeparator = std::nullopt)
{
    Lines lines;
    bool first = true;
    while (!text.empty()) {
        std::size_t lf = text.find('\n');
        if (markSeparator && lines.rows > 0) {
            if (const std::optional<std::size_t> end = quotedRowEnd(text, *markSeparator, maxLine))
                lf = *end;
        }
        std::string_view content = text.substr(0, lf);
        text = lf >= text.size() ? std::string_view() : text.substr(lf + 1);

        const bool endsInCr = !content.empty() && content.back() == '\r';
        const bool tooLong = content.size() - (endsInCr ? 1 : 0) > maxLine;
        std::string_view kept = tooLong ? content.substr(0, maxLine) : content;
        if (first && kept.starts_with("\xEF\xBB\xBF"))
            kept.remove_prefix(3);
        first = false;
        if (!tooLong && kept.ends_with('\r'))
            kept.remove_suffix(1);
        const std::size_t nonBlank = kept.find_first_not_of(" \t");
        if (nonBlank != std::string_view::npos && kept[nonBlank] == '#')
            continue;
        if (nonBlank == std::string_view::npos && !tooLong)
            continue;
        if (lines.rows++ == 0) {
            lines.first = kept;
            lines.firstTooLong = tooLong;
        }
    }
    return lines;
}

// Whether a field the batch wrote as a number reads back as one in the dialect: with a
// semicolon, its decimal mark is a comma, and it holds no period.
bool isNumberIn(std::string field, cli::CsvDialect dialect)
{
    if (dialect == cli::CsvDialect::Semicolon) {
        if (field.find('.') != std::string::npos)
            return false;
        std::replace(field.begin(), field.end(), ',', '.');
    }
    return parseStrictNumber(field).has_value();
}

QByteArray batchOf(const QByteArray &input, const cli::BatchLimits &limits,
                   std::optional<DesignCode> code = std::nullopt)
{
    QBuffer in;
    in.setData(input);
    require(in.open(QIODevice::ReadOnly), "the input opens");
    QBuffer out;
    require(out.open(QIODevice::WriteOnly), "the output opens");
    const cli::BatchOutcome outcome = cli::runBatch(in, out, limits, code);
    require(outcome.error.isEmpty(), "reading and writing memory never fail");

    const std::string_view text(input.constData(), std::size_t(input.size()));
    Lines lines = rowLines(text, limits.maxLine);
    const QByteArray &output = out.data();
    // The dialect the first row sets; an input without one is read as commas.
    const cli::CsvDialect dialect
            = lines.rows > 0 ? cli::dialectOf(lines.first) : cli::CsvDialect::Comma;
    const auto records
            = test::csvRecords(std::string_view(output.constData(), std::size_t(output.size())),
                               cli::separatorOf(dialect));
    require(records.has_value(), "the output is CSV in the dialect of the first row");
    require(!records->empty(), "the output has its header");
    const bool marked = records->front().front() == "mark";
    require(std::string_view(records->front()[marked ? 1 : 0]) == "tipe",
            "the output starts with its header");
    if (marked)
        lines = rowLines(text, limits.maxLine, cli::separatorOf(dialect));
    require(records->size() - 1 == outcome.rows, "every row written is counted");

    const std::size_t columns
            = cli::kBatchColumns + (marked ? 1 : 0) + (code ? cli::kBatchDesignColumns : 0);
    const std::size_t first = marked ? 1 : 0; // the tipe's column
    std::uint64_t withoutMoment = 0;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const Record &record = (*records)[i];
        require(record.size() == columns, "every row has every column");
        if (i == 0)
            continue;
        const std::string &moment = record[first + 9];
        const std::string &kondisi = record[first + 10];
        require(!kondisi.empty(), "every row has its Kondisi");
        if (marked) {
            const std::string &mark = record[0];
            require(!beginsAsFormula(mark), "no mark begins as a spreadsheet's formula");
            require(maskedControls(mark) == mark,
                    "no mark holds a control character, a format character or a line break");
        }
        if (code) {
            const std::size_t design = first + cli::kBatchColumns;
            require(record[design] == designCodeInfo(*code).key, "every row names its code");
            for (const std::size_t flag :
                 {design + 5, design + 8, design + 10, design + 11, design + 12}) {
                require(record[flag].empty() || record[flag] == "true" || record[flag] == "false",
                        "a flag is true, false or empty");
            }
            for (const std::size_t number :
                 {design + 1, design + 2, design + 3, design + 6, design + 7, design + 9}) {
                require(record[number].empty() || isNumberIn(record[number], dialect),
                        "a design number reads back in the dialect");
            }
            require(!kondisi.starts_with("error: ") || record[design + 2].empty(),
                    "a row that cannot be read has no design values");
        }
        if (moment.empty()) {
            ++withoutMoment;
            continue;
        }
        require(kondisi == "Under-reinforced Section" || kondisi == "Over-reinforded Section",
                "a row with a moment has a verdict");
        for (std::size_t column = first + 1; column < first + 9; ++column)
            require(isNumberIn(record[column], dialect), "an input reads back in the dialect");
        for (const std::size_t column : {first + 9, first + 11, first + 12, first + 13})
            require(isNumberIn(record[column], dialect), "a result reads back in the dialect");
    }
    require(withoutMoment == outcome.withoutResult, "the rows without a moment are counted");

    if (outcome.rows + 1 == lines.rows) {
        // The first was taken for a header: it cannot be read as a row.
        require(!lines.firstTooLong, "a header is not too long");
        std::string row;
        require(!cli::appendBatchRow(lines.first, row, cli::BatchFormat{.dialect = dialect})
                        && row.find("error: ") != std::string::npos,
                "a header is no row");
    } else {
        require(!marked, "only a header names a mark");
        require(outcome.rows == lines.rows, "one row per line that is not blank or a comment");
    }
    return output;
}

// The bytes of the input that the batch with a code reads.
constexpr qsizetype kCodedBytes = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    batchOf(input, {cli::kMaxLineLength, 4096});
    const QByteArray smallChunks = batchOf(input, {64, 65});
    require(smallChunks == batchOf(input, {64, 4096}), "the rows do not depend on the chunks");

    // The check of a row searches As,req, which can take a millisecond or so for a section far
    // from any beam (its bound): the code goes with the start of the input only, a few rows.
    const DesignCode code = kDesignCodes[size % kDesignCodes.size()].code;
    const QByteArray start = input.left(kCodedBytes);
    const QByteArray small
            = start.size() == input.size() ? smallChunks : batchOf(start, {64, 4096});
    const QByteArray coded = batchOf(start, {64, 4096}, code);
    const cli::CsvDialect dialect = coded.startsWith("mark;") || coded.startsWith("tipe;")
            ? cli::CsvDialect::Semicolon
            : cli::CsvDialect::Comma;
    const auto plainRecords
            = test::csvRecords(std::string_view(small.constData(), std::size_t(small.size())),
                               cli::separatorOf(dialect));
    const auto codedRecords
            = test::csvRecords(std::string_view(coded.constData(), std::size_t(coded.size())),
                               cli::separatorOf(dialect));
    require(plainRecords && codedRecords && plainRecords->size() == codedRecords->size(),
            "the code gives a row for every row");
    // The words of a search for As,req that stopped at its bound, which the warnings add.
    RequiredArea stopped;
    stopped.kind = RequiredAreaKind::SearchTooLong;
    const std::string stoppedWords = englishText(requiredAreaText(stopped));
    for (std::size_t i = 1; i < plainRecords->size(); ++i) {
        const Record &without = (*plainRecords)[i];
        const Record &with = (*codedRecords)[i];
        const std::size_t kondisi = with.size() - cli::kBatchDesignColumns - 6;
        if (without[kondisi - 1].empty() || with[kondisi].starts_with("error: "))
            continue;
        const std::size_t warnings = kondisi + 5;
        require(std::equal(without.cbegin(), without.cbegin() + std::ptrdiff_t(warnings),
                           with.cbegin()),
                "a row with a moment has the columns it has without the code");
        const std::string &plainWarnings = without[warnings];
        const std::string stoppedToo
                = plainWarnings.empty() ? stoppedWords : plainWarnings + "; " + stoppedWords;
        require(with[warnings] == plainWarnings
                        || (with[warnings] == stoppedToo && with[with.size() - 4].empty()),
                "a row with a moment has the warnings it has without the code, and a search "
                "for As,req that stopped at its bound, leaving As,req empty, says so there");
    }
    return 0;
}
