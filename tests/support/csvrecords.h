// The records of a CSV text, read by RFC 4180 for the checks of what the batch writes: the
// tests' own reader, so that a fault shared by the program's reader and writer cannot hide.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::test {

using Record = std::vector<std::string>;

// The records of a CSV text by RFC 4180, each ending in LF, with fields separated by the
// separator (a comma, or a semicolon); nothing when it is not CSV.
inline std::optional<std::vector<Record>> csvRecords(std::string_view text, char separator = ',')
{
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && field.empty() && !quoted) {
            for (++i;; ++i) {
                if (i == text.size())
                    return std::nullopt;
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"')
                        ++i;
                    else
                        break;
                }
                field += text[i];
            }
            quoted = true;
            if (i + 1 < text.size() && text[i + 1] != separator && text[i + 1] != '\n')
                return std::nullopt;
        } else if (c == separator || c == '\n') {
            record.push_back(field);
            field.clear();
            quoted = false;
            if (c == '\n') {
                records.push_back(record);
                record.clear();
            }
        } else if (c == '"' || c == '\r') {
            return std::nullopt; // a quote or a CR outside quotes
        } else {
            field += c;
        }
    }
    if (!field.empty() || !record.empty())
        return std::nullopt; // no line end after the last record
    return records;
}

} // namespace tarvo::test
