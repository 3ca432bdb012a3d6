#include "values.h"

namespace tarvo::cli {

namespace {

// At most this many bytes of a refused text are shown.
constexpr std::size_t kShownBytes = 40;

// The text in double quotes, cut after kShownBytes bytes (at a character's start) and with
// control characters shown as '?', so the reason stays on one short line.
std::string quoted(std::string_view text)
{
    bool cut = false;
    if (text.size() > kShownBytes) {
        std::size_t end = kShownBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end; // inside a UTF-8 sequence
        text = text.substr(0, end);
        cut = true;
    }
    std::string shown = "\"";
    for (const char c : text)
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    shown += cut ? "...\"" : "\"";
    return shown;
}

} // namespace

std::optional<SectionType> parseTipe(std::string_view text)
{
    if (text == "1")
        return SectionType::Tipe1;
    if (text == "2")
        return SectionType::Tipe2;
    return std::nullopt;
}

const char *tipeText(SectionType type)
{
    return type == SectionType::Tipe1 ? "1" : "2";
}

std::string notANumber(std::string_view text)
{
    return quoted(text) + " is not a number";
}

std::string notATipe(std::string_view text)
{
    return quoted(text) + " is not 1 or 2";
}

} // namespace tarvo::cli
