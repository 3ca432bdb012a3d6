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
    if (!clause)
        return sentence + QLatin1Char('.');
    return Words::tr("%1 (%2).").arg(sentence, calcText(clause));
}

} // namespace tarvo::sheet
