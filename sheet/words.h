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

// The program's name in the sheet's title, translated: the English is kProgramName.
constexpr const char *kTitleName = QT_TRANSLATE_NOOP("Sheet", "Triangle beam with double rebar");
static_assert(std::string_view(kTitleName) == kProgramName);

// The texts of the sheet, in one context for their translation.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(Sheet)

public:
    // The sheet's heading and the PDF's title, in the language.
    static QString title() { return tr("%1: calculation sheet").arg(tr(kTitleName)); }
};

} // namespace tarvo::sheet
