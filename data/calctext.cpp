/*
 * Translates the calculation's texts for people. The two calcText functions do the lookup, one for
 * plain texts and one for templates with arguments, and the other functions choose which text to
 * look up or to leave as stored.
 */
#include "calctext.h"

#include <QCoreApplication>

namespace tarvo {

QString calcText(const char *text)
{
    return QCoreApplication::translate(kTextContext, text);
}

QString calcText(const CalcText &text)
{
    // The bytes need a name of their own: filled.source only points into them, and they must last
    // until englishText has read the template.
    const QByteArray translated = calcText(text.source).toUtf8();
    CalcText filled = text;
    filled.source = translated.constData();
    return QString::fromStdString(englishText(filled));
}

QString shownRowText(const ReportRow &row)
{
    // A word row without pieces has nothing to translate and shows its text as it is.
    if (row.isNumber || row.pieces.empty())
        return QString::fromStdString(row.text);
    QString shown;
    for (const char *piece : row.pieces)
        shown += calcText(piece);
    return shown;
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
