#include "cli/csv.h"

#include "data/showntext.h"

#include <algorithm>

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
        if (i >= n)
            return count;
        ++i; // the separator
    }
}

std::string csvFieldValue(const CsvField &field)
{
    std::string value(field.text);
    if (field.doubledQuote) {
        for (std::size_t at = value.find("\"\""); at != std::string::npos;
             at = value.find("\"\"", at + 1))
            value.erase(at, 1);
    }
    return value;
}

std::string spreadsheetText(std::string text)
{
    const bool formula = !text.empty()
            && (text[0] == '=' || text[0] == '+' || text[0] == '@' || text[0] == '\t'
                || text[0] == '\r');
    // 0xC2 starts every C1 control character in UTF-8.
    if (std::any_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7F || byte == 0xC2;
        }))
        text = maskedControls(text);
    if (formula)
        text.insert(text.begin(), '\'');
    return text;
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
