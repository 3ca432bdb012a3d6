#include "cli/batch.h"

#include "cli/csv.h"
#include "cli/values.h"

#include "calc/calculation.h"
#include "report/format.h"
#include "report/vocabulary.h"
#include "data/numbertext.h"
#include "data/safesave.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace tarvo::cli {

namespace {

// The input columns: the tipe, then the eight inputs in box order.
constexpr std::size_t kInputColumns = kCsvSectionColumns.size();

// Hands out the lines of a device one at a time from a buffer of fixed size, refilled in
// chunks; a line stays valid until the next call.
class LineReader
{
public:
    enum class Kind {
        Line,    // a whole line, without its LF
        TooLong, // the first maxLine bytes of a longer line; the rest is skipped
        End,
        Failed,
    };

    LineReader(QIODevice &in, const BatchLimits &limits)
        : m_in(in), m_maxLine(limits.maxLine), m_buffer(std::max(limits.chunk, limits.maxLine + 2))
    {
    }

    // A line that is given whole may end in the CR of its CR LF. With a mark separated by
    // markSeparator first in each row, a line whose mark opens a quote that it does not close
    // is given with the lines after it up to the one that closes it (quotedFirstFieldRecord),
    // where that record is no longer than a line may be.
    Kind next(std::string_view &line, std::optional<char> markSeparator = std::nullopt)
    {
        for (;;) {
            if (m_skipping && !skipToLineEnd())
                return Kind::Failed;
            const std::size_t available = m_end - m_begin;
            const char *begin = m_buffer.data() + m_begin;
            // The longest line, its CR and its LF.
            const auto *lf = static_cast<const char *>(
                    std::memchr(begin, '\n', std::min(available, m_maxLine + 2)));
            if (lf && fits(begin, std::size_t(lf - begin))) {
                line = std::string_view(begin, std::size_t(lf - begin));
                if (markSeparator && opensItsMark(line, *markSeparator)) {
                    // The longest record, or the rest of the input, is in the buffer to look at.
                    if (available < m_maxLine + 2 && !m_atEnd) {
                        if (!refill())
                            return Kind::Failed;
                        continue;
                    }
                    const std::size_t seen = std::min(available, m_maxLine + 2);
                    if (const std::optional<std::size_t> record
                        = quotedFirstFieldRecord(std::string_view(begin, seen), *markSeparator,
                                                 m_maxLine, m_atEnd && seen == available))
                        line = std::string_view(begin, *record);
                }
                m_begin += std::min(line.size() + 1, available);
                return Kind::Line;
            }
            if (lf || available > m_maxLine + 1) {
                line = std::string_view(begin, m_maxLine);
                m_begin += m_maxLine;
                m_skipping = true;
                return Kind::TooLong;
            }
            if (m_atEnd) {
                if (available == 0)
                    return Kind::End;
                if (!fits(begin, available)) {
                    line = std::string_view(begin, m_maxLine);
                    m_begin = m_end;
                    return Kind::TooLong;
                }
                line = std::string_view(begin, available);
                m_begin = m_end;
                return Kind::Line;
            }
            if (!refill())
                return Kind::Failed;
        }
    }

private:
    // Moves what is left to the front and reads after it.
    bool refill()
    {
        const std::size_t kept = m_end - m_begin;
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, kept);
        m_begin = 0;
        m_end = kept;
        const qint64 read = m_in.read(m_buffer.data() + kept, qint64(m_buffer.size() - kept));
        if (read < 0)
            return false;
        m_end += std::size_t(read);
        m_atEnd = read == 0;
        return true;
    }

    // Drops the rest of a long line, up to and with its LF.
    bool skipToLineEnd()
    {
        for (;;) {
            const char *begin = m_buffer.data() + m_begin;
            const auto *lf = static_cast<const char *>(std::memchr(begin, '\n', m_end - m_begin));
            if (lf) {
                m_begin += std::size_t(lf - begin) + 1;
                m_skipping = false;
                return true;
            }
            m_begin = m_end;
            if (m_atEnd) {
                m_skipping = false;
                return true;
            }
            if (!refill())
                return false;
        }
    }

    // Whether the mark of a row, its first field, opens a quote that the line does not close.
    static bool opensItsMark(std::string_view line, char separator)
    {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] != '"')
            return false;
        std::array<CsvField, 1> mark;
        splitCsvLine(line, mark, separator);
        return mark[0].fault == CsvField::Fault::NoClosingQuote;
    }

    // Whether the length bytes at begin, up to a line end, are a line no longer than the
    // limit once the CR of a CR LF is taken off.
    bool fits(const char *begin, std::size_t length) const
    {
        return length <= m_maxLine || (length == m_maxLine + 1 && begin[m_maxLine] == '\r');
    }

    QIODevice &m_in;
    std::size_t m_maxLine;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0; // the unread bytes are [m_begin, m_end)
    std::size_t m_end = 0;
    bool m_atEnd = false;
    bool m_skipping = false;
};

// A line whose first character other than a blank is '#'.
bool isComment(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

// A comment, or a line with nothing but blanks.
bool isSkipped(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos || isComment(line);
}

// The value of a number field in the dialect: the strict number, with a decimal comma in the
// semicolon dialect, where a period may group thousands and so makes no number.
std::optional<double> numberOf(std::string_view text, CsvDialect dialect)
{
    if (dialect == CsvDialect::Comma)
        return parseStrictNumber(text);
    if (text.find('.') != std::string_view::npos)
        return std::nullopt;
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return parseStrictNumber(text);
    std::string withPoint(text);
    withPoint[comma] = '.';
    return parseStrictNumber(withPoint);
}

// A field with nothing in it but blanks or a pair of quotes.
bool isEmpty(const CsvField &field)
{
    return field.text.empty() && field.fault == CsvField::Fault::None;
}

// The fields of a line, filling fields; gives how many the line has, but for empty ones at its
// end beyond fields.size() - 1 (the columns), which are none. At most fields.size() are filled.
std::size_t splitRow(std::string_view line, std::span<CsvField> fields, char separator)
{
    const std::size_t columns = fields.size() - 1;
    const std::size_t count = splitCsvLine(line, fields, separator);
    if (count <= columns)
        return count;
    if (count == columns + 1)
        return isEmpty(fields[columns]) ? columns : count;
    std::vector<CsvField> all(count);
    splitCsvLine(line, all, separator);
    return std::all_of(all.cbegin() + std::ptrdiff_t(columns), all.cend(), isEmpty) ? columns
                                                                                    : count;
}

// A header: a line whose fields are not all numbers, the empty ones at its end left out (but
// for the first).
bool isHeader(std::string_view line, CsvDialect dialect)
{
    std::vector<CsvField> fields(splitCsvLine(line, {}, separatorOf(dialect)));
    splitCsvLine(line, fields, separatorOf(dialect));
    while (fields.size() > 1 && isEmpty(fields.back()))
        fields.pop_back();
    return std::any_of(fields.cbegin(), fields.cend(), [dialect](const CsvField &field) {
        return field.fault != CsvField::Fault::None || !numberOf(field.text, dialect);
    });
}

// The lower-case of an ASCII text.
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

// Whether a header names a Mu column after fc: the column after the inputs (and the mark).
bool namesMu(std::string_view header, CsvDialect dialect, bool mark)
{
    std::array<CsvField, 1 + kInputColumns + 2> fields;
    const std::size_t column = (mark ? 1 : 0) + kInputColumns;
    if (splitCsvLine(header, fields, separatorOf(dialect)) <= column)
        return false;
    return fields[column].fault == CsvField::Fault::None
            && lowerCase(csvFieldValue(fields[column])) == "mu";
}

// Whether a header names a mark column first: "mark", "beam" or "id", in any case.
bool namesMark(std::string_view header, CsvDialect dialect)
{
    std::array<CsvField, 1> first;
    splitCsvLine(header, first, separatorOf(dialect));
    if (first[0].fault != CsvField::Fault::None)
        return false;
    const std::string name = lowerCase(csvFieldValue(first[0]));
    return name == "mark" || name == "beam" || name == "id";
}

// Writes the number text of value at at, which has room for kNumberTextRoom bytes, with the
// decimal mark of the dialect: in the comma dialect the text it was read from when that is the
// number text already, as is most often so.
char *writeNumber(char *at, double value, CsvDialect dialect, std::string_view readFrom = {})
{
    if (dialect == CsvDialect::Comma) {
        if (!readFrom.empty() && readFrom.size() <= kNumberTextRoom && isNumberText(readFrom))
            return std::copy(readFrom.begin(), readFrom.end(), at);
        return numberToChars(at, at + kNumberTextRoom, value);
    }
    char *end = numberToChars(at, at + kNumberTextRoom, value);
    std::replace(at, end, '.', ',');
    return end;
}

// Appends the decimal text of a number in the dialect.
void appendNumber(std::string &out, double value, CsvDialect dialect)
{
    std::array<char, kNumberTextRoom> room;
    out.append(room.data(), writeNumber(room.data(), value, dialect));
}

// Appends one column of a row after a separator: the row's value for the CSV. A number is
// written in its shortest text, the moment in the window's picture; one that is no finite
// number leaves its column empty. Words are one field, the sentences joined by "; ".
void appendColumn(std::string &out, RowId id, const RowSource &source, CsvDialect dialect)
{
    const char separator = separatorOf(dialect);
    out += separator;
    const RowValue value = rowValue(id, source);
    const RowInfo &row = rowInfo(id);
    switch (value.kind) {
    case RowValue::Kind::None:
        break;
    case RowValue::Kind::Number:
        if (row.notation.kind == Notation::Kind::Moment) {
            const std::size_t start = out.size();
            out += formatMoment(value.number);
            if (dialect == CsvDialect::Semicolon)
                std::replace(out.begin() + std::ptrdiff_t(start), out.end(), '.', ',');
        } else if (!value.isBlank()) {
            appendNumber(out, value.number, dialect);
        }
        break;
    case RowValue::Kind::Words: {
        std::string room;
        appendCsvField(out, scriptView(value, room), separator);
        break;
    }
    case RowValue::Kind::Flag:
        out += value.flag ? "true" : "false";
        break;
    case RowValue::Kind::Sentences: {
        std::string joined;
        for (const CalcText &sentence : value.sentences) {
            if (!joined.empty())
                joined += "; ";
            joined += englishText(sentence);
        }
        if (!joined.empty())
            appendCsvField(out, joined, separator);
        break;
    }
    }
}

// The columns after the inputs of a row that cannot be read: Kondisi says why, and with a code
// the code's column names it; every other column is empty.
void appendError(std::string &out, const std::string &why, const BatchFormat &format)
{
    const char separator = separatorOf(format.dialect);
    for (const RowId id : kCsvResultColumns) {
        out += separator;
        if (id == RowId::Status)
            appendCsvField(out, "error: " + why, separator);
    }
    if (format.code) {
        for (const RowId id : kCsvDesignColumns) {
            out += separator;
            if (id == RowId::Code)
                out += designCodeInfo(*format.code).key;
        }
    }
    out += '\n';
}

// Why a field is no value, or null when it is one.
const char *fieldFault(const CsvField &field)
{
    switch (field.fault) {
    case CsvField::Fault::None:
        return nullptr;
    case CsvField::Fault::NoClosingQuote:
        return "no closing quote";
    case CsvField::Fault::TextAfterQuote:
        return "text after the closing quote";
    }
    return nullptr;
}

// An input row as read: its section, its design moment, or why a column cannot be read.
struct ReadRow
{
    std::optional<SectionType> type;
    std::array<double, kInputCount> inputs{};
    std::optional<double> MuKNm;
    std::string why; // of the first column that cannot be read; empty when every one can

    void refuse(const char *column, const std::string &reason)
    {
        if (why.empty())
            why = std::string(column) + ": " + reason;
    }
};

// Reads the tipe and the eight inputs from fields, where count of them are there, and writes
// them to out as the number columns of the row: a number as its number text, one that cannot be
// read as an empty field.
void readSection(std::span<const CsvField> fields, std::size_t count, CsvDialect dialect,
                 ReadRow &row, std::string &out)
{
    const char separator = separatorOf(dialect);
    // The number columns are put together on the stack and appended at once.
    std::array<char, kInputColumns *(kNumberTextRoom + 1)> columns;
    char *at = columns.data();

    const char *tipeName = rowInfo(RowId::Tipe).key;
    const CsvField &tipe = fields[0];
    if (count == 0) {
        row.refuse(tipeName, "missing");
    } else if (const auto fault = fieldFault(tipe)) {
        row.refuse(tipeName, fault);
    } else if (row.type = parseTipe(tipe.text); !row.type) {
        row.refuse(tipeName, notATipe(csvFieldValue(tipe)));
    } else {
        *at++ = *tipeText(*row.type);
    }

    for (std::size_t i = 0; i < kInputCount; ++i) {
        *at++ = separator;
        const char *name = kInputInfo[i].symbol;
        const std::size_t column = 1 + i;
        if (column >= count) {
            row.refuse(name, "missing");
            continue;
        }
        const CsvField &field = fields[column];
        if (const auto fault = fieldFault(field)) {
            row.refuse(name, fault);
            continue;
        }
        const std::optional<double> value = numberOf(field.text, dialect);
        if (!value) {
            row.refuse(name, notANumber(csvFieldValue(field)));
            continue;
        }
        row.inputs[i] = *value;
        at = writeNumber(at, *value, dialect, field.text);
    }
    out.append(columns.data(), at);
}

// Reads the design moment Mu from its field, when the field is there and not empty.
void readDesignMoment(const CsvField *field, CsvDialect dialect, ReadRow &row)
{
    const char *name = rowInfo(RowId::Mu).key;
    if (!field || isEmpty(*field))
        return;
    if (const auto fault = fieldFault(*field)) {
        row.refuse(name, fault);
    } else if (row.MuKNm = numberOf(field->text, dialect); !row.MuKNm) {
        row.refuse(name, notANumber(csvFieldValue(*field)));
    } else if (!isDesignMoment(*row.MuKNm)) {
        row.refuse(name, quoted(csvFieldValue(*field)) + ": " + kDesignMomentRule);
    }
}

// Appends the result columns of a row that can be read, and with a code its design columns, and
// its LF; gives whether the section has a moment. The row is calculated into calculation.
bool appendResult(std::string &out, const ReadRow &row, const BatchFormat &format,
                  Calculation &calculation)
{
    // The columns read each run's result and warnings and the check, none of the rest.
    static constexpr CalculationOptions kColumnsOnly{
            .trace = false, .balanced = false, .codeRun = false, .curve = false};
    std::optional<DesignRequest> request;
    if (format.code)
        request = DesignRequest{*format.code, row.MuKNm};
    calculate(calculation, sectionWithInputs(row.inputs), *row.type, request, kColumnsOnly);
    const RowSource source = rowSource(calculation);
    for (const RowId id : kCsvResultColumns)
        appendColumn(out, id, source, format.dialect);
    if (calculation.design) {
        for (const RowId id : kCsvDesignColumns)
            appendColumn(out, id, source, format.dialect);
    }
    out += '\n';
    return calculation.result.hasResult;
}

} // namespace

std::string batchHeader(const BatchFormat &format)
{
    const char separator = separatorOf(format.dialect);
    std::string header = format.mark ? std::string("mark") + separator : std::string();
    header += columnHeader(kCsvSectionColumns, separator);
    header += separator;
    header += columnHeader(kCsvResultColumns, separator);
    if (format.code) {
        header += separator;
        header += columnHeader(kCsvDesignColumns, separator);
    }
    return header;
}

char separatorOf(CsvDialect dialect)
{
    return dialect == CsvDialect::Semicolon ? ';' : ',';
}

CsvDialect dialectOf(std::string_view line)
{
    const std::size_t bySemicolons = splitCsvLine(line, {}, ';');
    return bySemicolons > 1 && bySemicolons >= splitCsvLine(line, {}, ',') ? CsvDialect::Semicolon
                                                                           : CsvDialect::Comma;
}

namespace {

// appendBatchRow, calculating into calculation: a batch keeps one for all its rows.
bool appendRow(std::string_view line, std::string &out, const BatchFormat &format,
               Calculation &calculation)
{
    const char separator = separatorOf(format.dialect);
    // The mark, the tipe, the inputs and Mu, and room to see a field after them.
    std::array<CsvField, 1 + kInputColumns + 2> all;
    const bool mu = format.code && format.mu;
    const std::size_t markColumns = format.mark ? 1 : 0;
    const std::span<CsvField> fields
            = std::span<CsvField>(all).first(markColumns + kInputColumns + (mu ? 1 : 0) + 1);
    const std::size_t count = splitRow(line, fields, separator); // at least one

    ReadRow row;
    if (format.mark) {
        if (const auto fault = fieldFault(fields[0]))
            row.refuse("mark", fault);
        else
            appendCsvField(out, spreadsheetText(csvFieldValue(fields[0])), separator);
        out += separator;
    }
    readSection(fields.subspan(markColumns), count - markColumns, format.dialect, row, out);
    const std::size_t muColumn = markColumns + kInputColumns;
    if (mu)
        readDesignMoment(muColumn < count ? &fields[muColumn] : nullptr, format.dialect, row);
    const std::size_t columnCount = muColumn + (mu ? 1 : 0);
    if (count > columnCount)
        row.refuse("line", "more than " + std::to_string(columnCount) + " fields");
    if (!row.why.empty()) {
        appendError(out, row.why, format);
        return false;
    }
    return appendResult(out, row, format, calculation);
}

} // namespace

bool appendBatchRow(std::string_view line, std::string &out, const BatchFormat &format)
{
    Calculation calculation;
    return appendRow(line, out, format, calculation);
}

BatchOutcome runBatch(QIODevice &in, QIODevice &out, const BatchLimits &limits,
                      std::optional<DesignCode> code)
{
    BatchOutcome outcome;
    std::string buffer;
    // Room for a chunk and the longest row after it, so the buffer never grows.
    buffer.reserve(limits.chunk + 4096);
    const auto write = [&] {
        if (!writeWhole(out, QByteArrayView(buffer.data(), qsizetype(buffer.size())))) {
            outcome.error
                    = QCoreApplication::translate("CommandLine", "cannot write the output: %1")
                              .arg(out.errorString());
            return false;
        }
        buffer.clear();
        return true;
    };

    // The header goes out once the first line of the file has set its format.
    BatchFormat format;
    format.code = code;
    const auto appendHeader = [&] {
        buffer += batchHeader(format);
        buffer += '\n';
    };

    LineReader reader(in, limits);
    Calculation calculation; // each row's, in turn
    bool firstLine = true;
    bool firstRow = true;
    for (;;) {
        std::string_view line;
        const LineReader::Kind kind = reader.next(
                line,
                format.mark ? std::optional<char>(separatorOf(format.dialect)) : std::nullopt);
        if (kind == LineReader::Kind::End)
            break;
        if (kind == LineReader::Kind::Failed) {
            outcome.error = QCoreApplication::translate("CommandLine", "cannot read the input: %1")
                                    .arg(in.errorString());
            break;
        }
        if (firstLine && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        firstLine = false;
        if (kind == LineReader::Kind::Line && line.ends_with('\r'))
            line.remove_suffix(1);
        if (kind == LineReader::Kind::TooLong ? isComment(line) : isSkipped(line))
            continue;

        if (firstRow) {
            firstRow = false;
            format.dialect = dialectOf(line);
            // A row too long to read is no header.
            const bool header = kind == LineReader::Kind::Line && isHeader(line, format.dialect);
            format.mark = header && namesMark(line, format.dialect);
            format.mu = header && format.code && namesMu(line, format.dialect, format.mark);
            appendHeader();
            if (header)
                continue;
        }
        if (kind == LineReader::Kind::TooLong) {
            // The mark, the tipe and the inputs, all empty.
            buffer.append(kInputColumns - 1 + (format.mark ? 1 : 0), separatorOf(format.dialect));
            appendError(buffer, "line: longer than " + std::to_string(limits.maxLine) + " bytes",
                        format);
            ++outcome.withoutResult;
        } else if (!appendRow(line, buffer, format, calculation)) {
            ++outcome.withoutResult;
        }
        ++outcome.rows;
        if (buffer.size() >= limits.chunk && !write())
            return outcome;
    }
    if (firstRow)
        appendHeader();
    if (!buffer.empty())
        write();
    return outcome;
}

} // namespace tarvo::cli
