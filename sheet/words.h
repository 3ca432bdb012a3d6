// The sheet's own texts, in one context for their translation, and the method's constants and
// the code's rules as the sheet writes them.
#pragma once

#include "data/version.h"

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvo::sheet {

// A text of calc/ or of the build, UTF-8, as a QString.
inline QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

inline QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The texts of the sheet, in one context for their translation.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(Sheet)

public:
    // The sheet's heading and the PDF's title, in the language: what the sheet calculates.
    static QString title() { return tr("Doubly reinforced triangular beam: flexural strength"); }
};

// A constant of the method as the sheet writes it.
QString constant(double value);

// A rule's sentence, without its full stop, and the clause of the code that states it, where
// the program names one.
QString rule(const QString &sentence, const char *clause);

// The same with the clauses of the code that state it, those the program names, in their order.
QString rule(const QString &sentence, std::initializer_list<const char *> clauses);

} // namespace tarvo::sheet
