/*
 * Turns numbers into shown text and ends rule sentences with a full stop, after any clauses in
 * brackets.
 */
#include "sheet/words.h"

#include "data/calctext.h"
#include "data/numbertext.h"

namespace tarvo::sheet {

QString constant(double value)
{
    return shownNumber(numberToText(value));
}

QString rule(const QString &sentence, const char *clause)
{
    return rule(sentence, {clause});
}

QString rule(const QString &sentence, std::initializer_list<const char *> clauses)
{
    QStringList named;
    for (const char *clause : clauses) {
        // Null clauses are skipped; with none left the sentence gets only its full stop.
        if (clause)
            named << calcText(clause);
    }
    if (named.isEmpty())
        return sentence + QLatin1Char('.');
    return Words::tr("%1 (%2).").arg(sentence, named.join(QStringLiteral("; ")));
}

} // namespace tarvo::sheet
