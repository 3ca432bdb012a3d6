/*
 * Passes Qt strings to the Qt-free number functions as UTF-8 and wraps their results.
 */
#include "data/numbertext.h"

namespace tarvo {

double parseLeadingNumber(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return parseLeadingNumber(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

qsizetype leadingNumberLength(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // Bytes equal UTF-16 units here because the counted start is all ASCII.
    return qsizetype(
            leadingNumberLength(std::string_view(utf8.constData(), std::size_t(utf8.size()))));
}

QString numberToQString(double value)
{
    return QString::fromStdString(numberToText(value));
}

} // namespace tarvo
