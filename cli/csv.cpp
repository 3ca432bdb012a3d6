/*
 * Splits CSV lines into fields and writes texts back out as fields, opening no file itself.
 * Splitting copies nothing: a CsvField views the caller's line, which must outlive it, and
 * csvFieldValue makes a string of its own when a value is wanted. Where a record's first field is
 * quoted over several lines, quotedFirstFieldRecord tells how far the record reaches. A text that
 * needs both steps on its way out goes through spreadsheetText before appendCsvField, since an
 * opening quote in front would hide the character that starts a formula.
 */
#include "cli/csv.h"

#include "data/showntext.h"

#include <QString>

#include <algorithm>
#include <array>

namespace tarvo::cli {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The characters that make a spreadsheet read a field as a formula, first in it: OWASP's = + -
// @ tab and CR, and the fullwidth forms of the first four, which some spreadsheets read alike.
constexpr std::array<char16_t, 10> kFormulaStarts{
        u'=', u'+', u'-', u'@', u'\t', u'\r', u'\uFF1D', u'\uFF0B', u'\uFF0D', u'\uFF20'};

// Whether text, UTF-8, begins as a formula after any spaces (of any width).
bool beginsAsFormula(const std::string &text)
{
    const auto starts = [](char16_t c) {
        return std::find(kFormulaStarts.cbegin(), kFormulaStarts.cend(), c)
                != kFormulaStarts.cend();
    };
    if (text.empty())
        return false;
    // An ASCII first byte other than a space settles it without decoding: "-5" starts as a
    // formula, "B1" does not. A space, or a byte from 0x80 up, may lead to a fullwidth sign and
    // has to be decoded.
    if (static_cast<unsigned char>(text[0]) < 0x80 && text[0] != ' ')
        return starts(char16_t(text[0]));
    const QString decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Tab and CR are control characters, not Separator_Space, so the search stops at them and they
    // count as starts.
    const auto first = std::find_if(decoded.cbegin(), decoded.cend(),
                                    [](QChar c) { return c.category() != QChar::Separator_Space; });
    return first != decoded.cend() && starts(first->unicode());
}

} // namespace

std::size_t splitCsvLine(std::string_view line, std::span<CsvField> fields, char separator)
{
    const std::size_t n = line.size();
    std::size_t count = 0;
    std::size_t i = 0;
    for (;;) {
        CsvField field;
        while (i < n && isBlank(line[i]))
            ++i;
        if (i < n && line[i] == '"') {
            const std::size_t start = ++i;
            for (;;) {
                // The rest of the line is kept as the text; with i at n, the checks below add no
                // second fault.
                if (i == n) {
                    field.fault = CsvField::Fault::NoClosingQuote;
                    break;
                }
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        field.doubledQuote = true;
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            field.text = trimmed(line.substr(start, i - start));
            if (i < n)
                ++i; // the closing quote
            while (i < n && isBlank(line[i]))
                ++i;
            if (i < n && line[i] != separator) {
                field.fault = CsvField::Fault::TextAfterQuote;
                // Going on to the next separator keeps later fields in their places: in "a"x,5 the
                // first field is faulty and 5 is still the second. Without another separator, find
                // gives npos, which min cuts to n.
                i = std::min(line.find(separator, i), n);
            }
        } else {
            // Fields are short: a plain loop finds their ends faster than a search would.
            const std::size_t start = i;
            while (i < n && line[i] != separator)
                ++i;
            field.text = trimmed(line.substr(start, i - start));
        }
        if (count < fields.size())
            fields[count] = field;
        ++count;
        // A separator at the very end still opens a field: for "a," i is 1 here, becomes 2, and
        // the next pass adds an empty second field.
        if (i >= n)
            return count;
        ++i; // the separator
    }
}

std::string csvFieldValue(const CsvField &field)
{
    std::string value(field.text);
    if (field.doubledQuote) {
        // The search resumes behind the quote it kept, so four quotes become two; from at itself,
        // the kept quote would pair with the next and only one would remain.
        for (std::size_t at = value.find("\"\""); at != std::string::npos;
             at = value.find("\"\"", at + 1))
            value.erase(at, 1);
    }
    return value;
}

std::string spreadsheetText(std::string text)
{
    // A line break is a space: the field stays on its row.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
        if (at > 0 && text[at - 1] == '\r')
            text.erase(--at, 1);
        text[at] = ' ';
    }
    // Decided before the masking, which would turn a leading tab or CR into '?' and hide it.
    const bool formula = beginsAsFormula(text);
    text = maskedControls(text);
    if (formula)
        text.insert(text.begin(), '\'');
    return text;
}

std::optional<std::size_t> quotedFirstFieldRecord(std::string_view text, char separator,
                                                  std::size_t most, bool textIsTheRest)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    if (i == n || text[i] != '"')
        return std::nullopt;
    // The closing quote, a doubled one being none.
    for (++i; i < n; ++i) {
        if (text[i] == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
                ++i;
                continue;
            }
            break;
        }
    }
    if (i == n)
        return std::nullopt;
    for (++i; i < n && isBlank(text[i]); ++i) { }
    if (i == n || text[i] != separator)
        return std::nullopt;
    // Only the first field may span lines: after its separator the next LF ends the record, even
    // inside the quotes of a later field.
    const std::size_t lf = text.find('\n', i);
    if (lf == std::string_view::npos && !textIsTheRest)
        return std::nullopt;
    const std::size_t length = lf == std::string_view::npos ? n : lf;
    const bool endsInCr = length > 0 && text[length - 1] == '\r';
    if (length - (endsInCr ? 1 : 0) > most)
        return std::nullopt;
    return length;
}

void appendCsvField(std::string &out, std::string_view text, char separator)
{
    // A plain loop: find_first_of searches the four characters for every character of text.
    const bool plain = std::none_of(text.begin(), text.end(), [separator](char c) {
        return c == separator || c == '"' || c == '\r' || c == '\n';
    });
    if (plain) {
        out.append(text);
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace tarvo::cli
