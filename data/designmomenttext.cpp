#include "data/designmomenttext.h"

#include "calc/design.h"
#include "data/numbertext.h"

namespace tarvo {

namespace {

// The number of text, blanks around it ignored and a comma read as the point, that accepts
// takes: none for an empty text, an empty optional for any other.
template<typename Accepts>
std::optional<std::optional<double>> readNumber(const QString &text, Accepts accepts)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray utf8 = number.toUtf8();
    const std::optional<double> value
            = parseStrictNumber(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    if (!value || !accepts(*value))
        return std::optional<double>();
    return value;
}

} // namespace

DesignMomentText readDesignMomentText(const QString &text)
{
    const auto read = readNumber(text, isDesignMoment);
    if (!read)
        return {};
    return {read->has_value(), *read};
}

DetailingSizeText readDetailingSizeText(const QString &text)
{
    const auto read = readNumber(text, isDetailingSize);
    if (!read)
        return {};
    return {read->has_value(), *read};
}

} // namespace tarvo
