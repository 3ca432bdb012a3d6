// The texts the calculation composes from a template and its arguments, for the first worked
// section (b 400, h 600, d' 60, A's 226, d 520, As 942, fy 400, fc 25, Tipe 1) checked to
// SNI 2847:2019 without Mu: each in English as the views showed it before they translated it,
// and as the language in place gives it, translated from its template here and filled by hand,
// its numbers with the decimal comma in Indonesian.
#pragma once

#include "data/calctext.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <utility>

namespace tarvo::test {

// {English, in the language in place}. balancedArea is As,b of the section as shown, mm2, one
// decimal.
inline QList<std::pair<QString, QString>> composedTextsOfTheFirstCase(const QString &balancedArea)
{
    const auto translated
            = [](const char *source) { return QCoreApplication::translate("Calculation", source); };
    const auto number = [](const QString &text) { return shownNumber(text.toStdString()); };
    return {
            // As,b: the largest area that is still under-reinforced.
            {QStringLiteral("under-reinforced up to As = %1 mm2").arg(balancedArea),
             translated("under-reinforced up to As = %1 mm2").arg(number(balancedArea))},
            // The check's c = 238.54 mm, A's displacing concrete: εt = 0.003·(520 −
            // 238.54)/238.54 = 0.0035 < 0.004.
            {QStringLiteral("SNI 2847:2019: εt = 0.0035 < 0.004, not allowed for a beam"),
             translated("%1: εt = %2 < %3, not allowed for a beam")
                     .arg(QStringLiteral("SNI 2847:2019"), number(QStringLiteral("0.0035")),
                          number(QStringLiteral("0.004")))},
            // ε's = 0.003·(236.56 − 60)/236.56 = 0.00224 > εy = 400/200000 = 0.002.
            {QStringLiteral("compressed, yielded"),
             translated("compressed") + translated(", yielded")},
            // εs = 0.0036 > εy.
            {QStringLiteral("stretched, yielded"),
             translated("stretched") + translated(", yielded")},
    };
}

} // namespace tarvo::test
