#include "calctext.h"

#include <QCoreApplication>

namespace tarvo {

QString calcText(const char *text)
{
    return QCoreApplication::translate(kTextContext, text);
}

QString shownStatusText(const CapacityResult &result)
{
    if (result.hasResult)
        return QString::fromUtf8(failureModeText(result.failureMode));
    const QString text = calcText(noResultTemplate(result.noResult));
    if (result.noResult != NoResult::InputNotANumber)
        return text;
    return text.arg(QString::fromUtf8(kInputInfo.at(result.noResultInput).symbol));
}

QString orientationDescription(SectionType type)
{
    return calcText(orientationInfo(type).description);
}

QString orientationCompressed(SectionType type)
{
    return calcText(orientationInfo(type).compressed);
}

} // namespace tarvo
