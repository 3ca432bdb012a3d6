/*
 * Turns the report's texts, which know nothing of Qt, into strings for a reader in the language in
 * place. Words are looked up in kTextContext and numbers take the decimal mark of
 * currentLanguage(), both at the moment of the call, so a string made earlier does not follow a
 * change of language.
 */
#include "data/calctext.h"

#include "data/language.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tarvo {

QString calcText(const char *text)
{
    return QCoreApplication::translate(kTextContext, text);
}

QString calcText(const CalcText &text)
{
    // The lambda lends the Qt translator to code without Qt. Its const char argument picks the
    // overload above, so this does not call itself.
    return QString::fromStdString(translatedText(
            text, [](const char *marked) { return calcText(marked).toStdString(); },
            shownDecimalMark()));
}

DecimalMark shownDecimalMark()
{
    return currentLanguage() == Language::Indonesian ? DecimalMark::Comma : DecimalMark::Period;
}

QString shownNumber(const std::string &number)
{
    return QString::fromStdString(withDecimalMark(number, shownDecimalMark()));
}

QString shownUnit(const char *unit)
{
    const std::string_view written = writtenUnit(unit);
    return QString::fromUtf8(written.data(), qsizetype(written.size()));
}

QString engineersText(const QString &text)
{
    // A number in exponent form: digits, an optional fraction after either decimal mark, "e", an
    // exponent.
    static const QRegularExpression exponentForm(
            QStringLiteral("(?<![\\w.])(-?\\d+(?:[.,]\\d+)?e[+-]?\\d+)(?![\\w.])"));
    // fc, the symbol, but not fc′ already.
    static const QRegularExpression concreteStrength(QStringLiteral("\\bfc\\b(?!\u2032)"));
    // A blank between a number, its last digit perhaps raised, and a unit of the program.
    static const QRegularExpression unitAfterNumber(QStringLiteral(
            "(?<=[0-9\u2070\u00b9\u00b2\u00b3\u2074-\u2079]) "
            "(?=(?:mm\u00b2|mm\u2074|mm|kN\u00b7m|kN|N\u00b7mm|N|MPa)(?![\\w\u2032]))"));
    QString written;
    qsizetype from = 0;
    // Matches are found in the untouched text while the result grows apart, so their positions
    // stay right though a replacement differs in length.
    for (const QRegularExpressionMatch &match : exponentForm.globalMatch(text)) {
        written += text.mid(from, match.capturedStart() - from);
        written += QString::fromStdString(powerOfTenText(match.captured().toStdString()));
        from = match.capturedEnd();
    }
    written += text.mid(from);
    written.replace(concreteStrength, QStringLiteral("fc\u2032"));
    // Has to come before the blanks are replaced: in "520 mm2" the plain 2 is a word character
    // after mm, so unitAfterNumber would not match, while "520 mm²" does.
    written = QString::fromStdString(withWrittenUnits(written.toStdString()));
    written.replace(unitAfterNumber, QStringLiteral("\u00a0"));
    return written;
}

QString shownRowText(const Row &row)
{
    return calcText(rowValueText(row));
}

QString shownNoteText(const DesignReport &design, DesignNote::Kind kind)
{
    const DesignNote *note = findNote(design.notes, kind);
    return note ? calcText(note->text) : QString();
}

QString shownStatusText(const CapacityResult &result)
{
    return calcText(statusText(result));
}

// The help of the tipe option quotes this text as well, so a new wording shows there too.
QString orientationDescription(SectionType type)
{
    return calcText(orientationInfo(type).description);
}

QString orientationCompressed(SectionType type)
{
    return calcText(orientationInfo(type).compressed);
}

} // namespace tarvo
