#include "data/showntext.h"

namespace tarvo {

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string maskedControls(std::string_view text)
{
    std::string masked;
    masked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            masked += '?';
        } else if (c == 0xC2 && i + 1 < text.size()
                   && static_cast<unsigned char>(text[i + 1]) <= 0x9F
                   && isContinuationByte(text[i + 1])) {
            masked += '?'; // U+0080 to U+009F
            ++i;
        } else {
            masked += text[i];
        }
    }
    return masked;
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
