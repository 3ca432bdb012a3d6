#include "data/showntext.h"

#include <QChar>

#include <algorithm>

namespace tarvo {

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A character of a UTF-8 text: its code point and how many bytes it takes.
struct Utf8Character
{
    char32_t code = 0;
    std::size_t length = 0; // 0 where the bytes at the start are no UTF-8 character
};

// The character text starts with, by UTF-8's rules: no overlong form, no surrogate, none past
// U+10FFFF.
Utf8Character firstCharacter(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char lowest = 0x80; // the range the second byte takes
    unsigned char highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        lowest = lead == 0xE0 ? 0xA0 : 0x80;
        highest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    if (text.size() < length || byte(1) < lowest || byte(1) > highest)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuationByte(text[i]))
            return {};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, length};
}

// Whether a character is one maskedControls shows as '?'.
bool isMasked(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

} // namespace

std::string maskedControls(std::string_view text)
{
    // Most texts are printable ASCII, which has neither.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return std::string(text);
    std::string masked;
    masked.reserve(text.size());
    while (!text.empty()) {
        const Utf8Character c = firstCharacter(text);
        const std::size_t length = std::max<std::size_t>(c.length, 1);
        if (c.length > 0 && isMasked(c.code))
            masked += '?';
        else
            masked.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return masked;
}

bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
            || (c >= 0x2066 && c <= 0x2069);
}

QString withoutBidiControls(const QString &field)
{
    // Every one is a character of the Basic Multilingual Plane, one UTF-16 unit.
    QString text = field;
    text.removeIf([](QChar c) { return isBidiControl(c.unicode()); });
    return text;
}

std::string shownText(std::string_view text, std::size_t maxBytes)
{
    bool cut = false;
    if (text.size() > maxBytes) {
        std::size_t end = maxBytes;
        while (end > 0 && isContinuationByte(text[end]))
            --end; // inside a UTF-8 sequence
        text = text.substr(0, end);
        cut = true;
    }
    std::string shown = maskedControls(text);
    if (cut)
        shown += "...";
    return shown;
}

QString shownText(const QString &text, std::size_t maxBytes)
{
    // A character is a byte or more: a text longer than maxBytes characters is cut within its
    // first maxBytes + 1 of them, and only they are converted.
    const QByteArray utf8 = text.left(qsizetype(maxBytes) + 1).toUtf8();
    return QString::fromStdString(
            shownText(std::string_view(utf8.constData(), std::size_t(utf8.size())), maxBytes));
}

QString shownPath(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("\"\"");
    return shownText(path, kShownPathBytes);
}

} // namespace tarvo
