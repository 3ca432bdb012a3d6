// Number text of the input boxes and of default.txt, for Qt's texts: the rules are those of
// report/numbertext.h, which has no Qt.
#pragma once

#include "report/numbertext.h"

#include <QString>

namespace tarvo {

// parseLeadingNumber of a box's text.
double parseLeadingNumber(const QString &text);

// leadingNumberLength of a box's text, in its UTF-16 units; the start that is read is ASCII
// throughout.
qsizetype leadingNumberLength(const QString &text);

// numberToText as a QString.
QString numberToQString(double value);

} // namespace tarvo
