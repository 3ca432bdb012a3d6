#include "report/inputtext.h"

#include "report/numbertext.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace tarvo {

namespace {

// The fields of a text, in order: a comma or a line end ends a field, and a line end with no
// field before it (a blank line) ends none.
class FieldSplitter
{
public:
    explicit FieldSplitter(std::string_view text) : m_text(text) { }

    // The next field, or nothing when the text holds no more. A field that the text ends in
    // counts unless lastFieldIsWhole is false.
    std::optional<std::string_view> next(bool lastFieldIsWhole)
    {
        std::size_t start = m_pos;
        for (; m_pos < m_text.size(); ++m_pos) {
            const char ch = m_text[m_pos];
            if (ch == ',') {
                m_afterComma = true;
                return m_text.substr(start, m_pos++ - start);
            }
            if (ch == '\r' || ch == '\n') {
                if (m_pos > start || m_afterComma) {
                    m_afterComma = false;
                    return m_text.substr(start, m_pos++ - start);
                }
                start = m_pos + 1; // a blank line
            }
        }
        if (lastFieldIsWhole && (start < m_text.size() || m_afterComma)) {
            m_afterComma = false;
            return m_text.substr(start);
        }
        return std::nullopt;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_afterComma = false;
};

// Whether a field is one number and nothing else but blanks around it: a value the file's own
// form gives back as it stands.
bool isWholeNumber(std::string_view field)
{
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    const std::size_t last = field.find_last_not_of(" \t");
    return parseStrictNumber(field.substr(first, last - first + 1)).has_value();
}

// Whether the values read from text give back all it holds (InputTextRead::whole).
bool readsWhole(std::string_view text, bool cutShort)
{
    if (cutShort)
        return false;
    // Zero bytes at its end are room an in-place write made, no text.
    const std::size_t end = text.find_last_not_of('\0');
    FieldSplitter fields(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
    for (int read = 0;; ++read) {
        const std::optional<std::string_view> field = fields.next(true);
        if (!field)
            return true;
        if (read == kInputCount || !isWholeNumber(*field))
            return false;
    }
}

// A code point in UTF-8; one that is no character (a lone surrogate, beyond U+10FFFF) as the
// replacement character U+FFFD.
void appendUtf8(std::string &text, std::uint32_t point)
{
    if ((point >= 0xd800 && point < 0xe000) || point > 0x10ffff)
        point = 0xfffd;
    if (point < 0x80) {
        text += char(point);
    } else if (point < 0x800) {
        text += char(0xc0 | (point >> 6));
        text += char(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        text += char(0xe0 | (point >> 12));
        text += char(0x80 | ((point >> 6) & 0x3f));
        text += char(0x80 | (point & 0x3f));
    } else {
        text += char(0xf0 | (point >> 18));
        text += char(0x80 | ((point >> 12) & 0x3f));
        text += char(0x80 | ((point >> 6) & 0x3f));
        text += char(0x80 | (point & 0x3f));
    }
}

// The unit of size bytes at at, in the byte order given.
std::uint32_t unitAt(std::string_view bytes, std::size_t at, std::size_t size, bool bigEndian)
{
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = std::uint32_t(std::uint8_t(bytes[at + (bigEndian ? i : size - 1 - i)]));
        unit = unit << 8 | byte;
    }
    return unit;
}

// UTF-16 or UTF-32 after its byte-order mark, in UTF-8; a unit that the text ends within is
// not read.
std::string fromUnits(std::string_view bytes, std::size_t size, bool bigEndian)
{
    std::string text;
    text.reserve(bytes.size());
    const std::size_t units = bytes.size() / size;
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t point = unitAt(bytes, i * size, size, bigEndian);
        if (size == 2 && point >= 0xd800 && point < 0xdc00 && i + 1 < units) {
            const std::uint32_t low = unitAt(bytes, (i + 1) * size, size, bigEndian);
            if (low >= 0xdc00 && low < 0xe000) {
                point = 0x10000 + ((point - 0xd800) << 10) + (low - 0xdc00);
                ++i;
            }
        }
        appendUtf8(text, point);
    }
    return text;
}

// UTF-8 without a character that the text ends within: a decoder keeps those bytes for the text
// to come, which a whole file has none of.
std::string_view withoutCutCharacter(std::string_view text)
{
    std::size_t continuation = 0;
    for (std::size_t at = text.size(); at > 0 && continuation < 4; --at) {
        const auto byte = std::uint8_t(text[at - 1]);
        if ((byte & 0xc0) == 0x80) {
            ++continuation;
            continue;
        }
        const std::size_t length = byte >= 0xc2 && byte <= 0xdf ? 2
                : byte >= 0xe0 && byte <= 0xef                  ? 3
                : byte >= 0xf0 && byte <= 0xf4                  ? 4
                                                                : 0;
        return length > continuation + 1 ? text.substr(0, at - 1) : text;
    }
    return text;
}

// The text as the field splitter reads it: the bytes themselves, or after a byte-order mark
// the text in UTF-8. Only the ASCII of a text can make a field or a number, and every
// encoding keeps it as it is.
std::string decoded(std::string_view bytes)
{
    const auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (starts("\x00\x00\xfe\xff"sv))
        return fromUnits(bytes.substr(4), 4, true);
    if (starts("\xff\xfe\x00\x00"sv))
        return fromUnits(bytes.substr(4), 4, false);
    if (starts("\xef\xbb\xbf"sv))
        return std::string(withoutCutCharacter(bytes.substr(3)));
    if (starts("\xfe\xff"sv))
        return fromUnits(bytes.substr(2), 2, true);
    if (starts("\xff\xfe"sv))
        return fromUnits(bytes.substr(2), 2, false);
    return std::string(bytes);
}

} // namespace

InputTextRead readInputsFromText(std::string_view text, SectionData &section, bool cutShort)
{
    InputTextRead read;
    if (text.empty()) {
        read.whole = !cutShort;
        read.empty = true;
        return read;
    }
    const std::string plain = decoded(text);
    FieldSplitter fields(plain);
    while (read.valuesRead < kInputCount) {
        const std::optional<std::string_view> field = fields.next(!cutShort);
        if (!field)
            break;
        section.*kInputFields[std::size_t(read.valuesRead++)] = parseLeadingNumber(*field);
    }
    read.ok = read.valuesRead == kInputCount;
    read.whole = readsWhole(plain, cutShort);
    return read;
}

std::string inputFileText(const SectionData &s)
{
    const auto line = [](std::initializer_list<double> values) {
        std::string text;
        for (const double v : values) {
            if (!text.empty())
                text += ',';
            text += numberToText(v);
        }
        return text + "\r\n";
    };
    return line({s.b, s.h, s.dPrime, s.AsPrime, s.d, s.As}) + line({s.fy, s.fc});
}

} // namespace tarvo
