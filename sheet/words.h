// The sheet's own texts, in one context for their translation.
#pragma once

#include "data/version.h"

#include <QCoreApplication>
#include <QString>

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

} // namespace tarvo::sheet
