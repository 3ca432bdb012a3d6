/*
 * Turns the user's texts into values and into wording for messages. shownText does the cutting and
 * masking that the quoted texts, the paths and both refusal sentences rely on, and the orientation
 * numbers come from kOrientations, so parsing and messages agree.
 */
#include "values.h"

namespace tarvo::cli {

namespace {

// At most this many bytes of a path are shown.
constexpr std::size_t kShownPathBytes = 256;

} // namespace

std::string shownText(std::string_view text, std::size_t maxBytes)
{
    bool cut = false;
    if (text.size() > maxBytes) {
        std::size_t end = maxBytes;
        // With maxBytes 40 and a two-byte character at bytes 39 and 40, byte 40 is a continuation
        // byte, so the cut moves back to 39 and drops the character whole.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end; // inside a UTF-8 sequence
        text = text.substr(0, end);
        cut = true;
    }
    std::string shown;
    // Where char is signed, the bytes of a non-ASCII character are negative; without the cast they
    // would count as control characters and turn into '?'.
    for (const char c : text)
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    if (cut)
        shown += "...";
    return shown;
}

std::string quoted(std::string_view text)
{
    return '"' + shownText(text) + '"';
}

QString shownPath(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("\"\"");
    const QByteArray utf8 = path.toUtf8();
    return QString::fromStdString(shownText(
            std::string_view(utf8.constData(), std::size_t(utf8.size())), kShownPathBytes));
}

std::optional<SectionType> parseTipe(std::string_view text)
{
    for (const OrientationInfo &orientation : kOrientations) {
        if (text == orientation.number)
            return orientation.type;
    }
    return std::nullopt;
}

const char *tipeText(SectionType type)
{
    return orientationInfo(type).number;
}

std::string notANumber(std::string_view text)
{
    return quoted(text) + " is not a number";
}

std::string notATipe(std::string_view text)
{
    return quoted(text) + " is not " + kOrientations[0].number + " or " + kOrientations[1].number;
}

} // namespace tarvo::cli
