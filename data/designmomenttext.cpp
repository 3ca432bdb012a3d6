/*
 * Turns the text of a number box into an optional design moment, telling an empty text from a
 * wrong one.
 */
#include "designmomenttext.h"

#include "design.h"
#include "numbertext.h"

namespace tarvo {

DesignMomentText readDesignMomentText(const QString &text)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return {};
    // "12,5" reads as 12.5, but "1,200.5" becomes "1.200.5", which the strict parse refuses.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray utf8 = number.toUtf8();
    const std::optional<double> value
            = parseStrictNumber(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!value || !isDesignMoment(*value))
        return {false, std::nullopt};
    return {true, value};
}

} // namespace tarvo
