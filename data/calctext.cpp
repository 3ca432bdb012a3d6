#include "data/calctext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tarvo {

QString calcText(const char *text)
{
    return QCoreApplication::translate(kTextContext, text);
}

QString calcText(const CalcText &text)
{
    const QByteArray translated = calcText(text.source).toUtf8();
    CalcText filled = text;
    filled.source = translated.constData();
    for (std::size_t i = 0; i < filled.arguments.size() && i < 32; ++i) {
        if (text.markedArguments & (1u << i))
            filled.arguments[i] = calcText(filled.arguments[i].c_str()).toStdString();
    }
    return QString::fromStdString(englishText(filled));
}

QString engineersText(const QString &text)
{
    // A number in exponent form: digits, an optional fraction, "e", an exponent.
    static const QRegularExpression exponentForm(
            QStringLiteral("(?<![\\w.])(-?\\d+(?:\\.\\d+)?e[+-]?\\d+)(?![\\w.])"));
    // fc, the symbol, but not fc′ already.
    static const QRegularExpression concreteStrength(QStringLiteral("\\bfc\\b(?!\u2032)"));
    // A blank between a number, its last digit perhaps raised, and a unit of the program.
    static const QRegularExpression unitAfterNumber(
            QStringLiteral("(?<=[0-9\u2070\u00b9\u00b2\u00b3\u2074-\u2079]) "
                           "(?=(?:mm2|mm4|mm|kN-m|kN|N-mm|N|MPa)(?![\\w\u2032]))"));
    QString written;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : exponentForm.globalMatch(text)) {
        written += text.mid(from, match.capturedStart() - from);
        written += QString::fromStdString(powerOfTenText(match.captured().toStdString()));
        from = match.capturedEnd();
    }
    written += text.mid(from);
    written.replace(concreteStrength, QStringLiteral("fc\u2032"));
    written.replace(unitAfterNumber, QStringLiteral("\u00a0"));
    return written;
}

QString shownRowText(const ReportRow &row)
{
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
