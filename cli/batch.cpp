#include "batch.h"

#include "csv.h"
#include "values.h"

#include "capacity.h"
#include "checks.h"
#include "numbertext.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

namespace tarvo::cli {

namespace {

// The input columns: the tipe, then the eight inputs in box order.
constexpr std::size_t kInputColumns = 1 + kInputCount;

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
        : m_in(in), m_maxLine(limits.maxLine), m_buffer(std::max(limits.chunk, limits.maxLine + 1))
    {
    }

    Kind next(std::string_view &line)
    {
        for (;;) {
            if (m_skipping && !skipToLineEnd())
                return Kind::Failed;
            const std::size_t available = m_end - m_begin;
            const char *begin = m_buffer.data() + m_begin;
            const auto *lf = static_cast<const char *>(
                    std::memchr(begin, '\n', std::min(available, m_maxLine + 1)));
            if (lf) {
                line = std::string_view(begin, std::size_t(lf - begin));
                m_begin += line.size() + 1;
                return Kind::Line;
            }
            if (available > m_maxLine) {
                line = std::string_view(begin, m_maxLine);
                m_begin += m_maxLine;
                m_skipping = true;
                return Kind::TooLong;
            }
            if (m_atEnd) {
                if (available == 0)
                    return Kind::End;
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

// A header: a line whose fields are not all numbers.
bool isHeader(std::string_view line)
{
    std::vector<CsvField> fields(splitCsvLine(line, {}));
    splitCsvLine(line, fields);
    return std::any_of(fields.cbegin(), fields.cend(), [](const CsvField &field) {
        return field.fault != CsvField::Fault::None || !parseStrictNumber(field.text);
    });
}

// Writes the number text of value at at, which has room for kNumberTextRoom bytes: the text
// it was read from when that is the number text already, as is most often so.
char *writeNumber(char *at, double value, std::string_view readFrom = {})
{
    if (!readFrom.empty() && readFrom.size() <= kNumberTextRoom && isNumberText(readFrom))
        return std::copy(readFrom.begin(), readFrom.end(), at);
    return numberToChars(at, at + kNumberTextRoom, value);
}

// The columns after the inputs of a row that cannot be read: Kondisi only.
void appendError(std::string &out, const std::string &why)
{
    out += ",,";
    appendCsvField(out, "error: " + why);
    out += ",,,,,\n";
}

// Why a field is no value, or nothing when it is one.
std::optional<std::string> fieldFault(const CsvField &field)
{
    switch (field.fault) {
    case CsvField::Fault::None:
        return std::nullopt;
    case CsvField::Fault::NoClosingQuote:
        return std::string("no closing quote");
    case CsvField::Fault::TextAfterQuote:
        return std::string("text after the closing quote");
    }
    return std::nullopt;
}

} // namespace

bool appendBatchRow(std::string_view line, std::string &out)
{
    std::array<CsvField, kInputColumns> fields;
    const std::size_t count = splitCsvLine(line, fields); // at least one

    std::string why; // of the first column that cannot be read
    const auto refuse = [&why](const char *column, const std::string &reason) {
        if (why.empty())
            why = std::string(column) + ": " + reason;
    };

    // The number columns are put together on the stack and appended at once.
    std::array<char, kInputColumns *(kNumberTextRoom + 1)> columns;
    char *at = columns.data();

    std::optional<SectionType> type;
    if (const auto fault = fieldFault(fields[0])) {
        refuse("tipe", *fault);
    } else if (type = parseTipe(fields[0].text); !type) {
        refuse("tipe", notATipe(csvFieldValue(fields[0])));
    } else {
        *at++ = *tipeText(*type);
    }

    std::array<double, kInputCount> inputs{};
    for (std::size_t i = 0; i < kInputCount; ++i) {
        *at++ = ',';
        const char *name = kInputInfo[i].symbol;
        const std::size_t column = i + 1;
        if (column >= count) {
            refuse(name, "missing");
            continue;
        }
        const CsvField &field = fields[column];
        if (const auto fault = fieldFault(field)) {
            refuse(name, *fault);
            continue;
        }
        const std::optional<double> value = parseStrictNumber(field.text);
        if (!value) {
            refuse(name, notANumber(csvFieldValue(field)));
            continue;
        }
        inputs[i] = *value;
        at = writeNumber(at, *value, field.text);
    }
    out.append(columns.data(), at);
    if (count > kInputColumns)
        refuse("line", "more than " + std::to_string(kInputColumns) + " fields");
    if (!why.empty()) {
        appendError(out, why);
        return false;
    }

    const SectionData section = sectionWithInputs(inputs);
    const CapacityResult result = computeCapacity(section, *type);
    out += ',';
    out += result.momentText;
    out += ',';
    appendCsvField(out, result.statusText);

    at = columns.data();
    *at++ = ',';
    if (result.passes > 0)
        at = writeNumber(at, result.c);
    *at++ = ',';
    if (result.passes > 0)
        at = writeNumber(at, result.a);
    *at++ = ',';
    if (result.hasResult)
        at = writeNumber(at, result.aBal);
    *at++ = ',';
    at = std::to_chars(at, at + kNumberTextRoom, result.passes).ptr;
    *at++ = ',';
    out.append(columns.data(), at);

    const std::vector<InputWarning> warnings = checkInputs(section, result);
    if (!warnings.empty()) {
        std::string joined;
        for (const InputWarning warning : warnings) {
            if (!joined.empty())
                joined += "; ";
            joined += warningText(warning);
        }
        appendCsvField(out, joined);
    }
    out += '\n';
    return result.hasResult;
}

BatchOutcome runBatch(QIODevice &in, QIODevice &out, const BatchLimits &limits)
{
    BatchOutcome outcome;
    std::string buffer;
    // Room for a chunk and the longest row after it, so the buffer never grows.
    buffer.reserve(limits.chunk + 4096);
    const auto write = [&] {
        if (out.write(buffer.data(), qint64(buffer.size())) != qint64(buffer.size())) {
            outcome.error = QStringLiteral("cannot write the output: %1").arg(out.errorString());
            return false;
        }
        buffer.clear();
        return true;
    };

    buffer.append(kBatchHeader);
    buffer += '\n';

    LineReader reader(in, limits);
    bool firstLine = true;
    bool firstRow = true;
    for (;;) {
        std::string_view line;
        const LineReader::Kind kind = reader.next(line);
        if (kind == LineReader::Kind::End)
            break;
        if (kind == LineReader::Kind::Failed) {
            outcome.error = QStringLiteral("cannot read the input: %1").arg(in.errorString());
            break;
        }
        if (firstLine && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        firstLine = false;

        if (kind == LineReader::Kind::TooLong) {
            if (isComment(line))
                continue;
            buffer += ",,,,,,,,";
            appendError(buffer, "line: longer than " + std::to_string(limits.maxLine) + " bytes");
            ++outcome.withoutResult;
        } else {
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            if (isSkipped(line))
                continue;
            const bool header = firstRow && isHeader(line);
            firstRow = false;
            if (header)
                continue;
            if (!appendBatchRow(line, buffer))
                ++outcome.withoutResult;
        }
        firstRow = false; // a row too long to read is no header either
        ++outcome.rows;
        if (buffer.size() >= limits.chunk && !write())
            return outcome;
    }
    if (!buffer.empty())
        write();
    return outcome;
}

} // namespace tarvo::cli
