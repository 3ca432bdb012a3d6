// The texts of the report (report/, which has no Qt) as a person reads them on screen and on
// paper: translated in the language in place, in the context they were marked in. Machine
// outputs (the command line's, the stored files') use the report's texts as they are.
#pragma once

#include "calc/capacity.h"
#include "report/designwords.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/report.h"
#include "report/rows.h"
#include "report/vocabulary.h"

#include <QString>

namespace tarvo {

// A text of the report marked with QT_TRANSLATE_NOOP(kTextContext, ...), translated.
QString calcText(const char *text);

// A composed text of the report as a person reads it: its template translated, then filled with the
// same arguments as its English (englishText), so numbers keep the period.
QString calcText(const CalcText &text);

// text as an engineer writes it on paper: a number in exponent form as a power of ten
// ("3.84e-05" as "3.84·10⁻⁵", by powerOfTenText), the concrete strength fc as fc′, and a
// non-breaking space between a number and its unit ("520 mm"), so that a line never parts
// them. For the texts of the sheet and the Design page; the stored captions and the machine
// outputs keep their texts.
QString engineersText(const QString &text);

// The value of a row as a person reads it: a number as its notation writes it, words
// translated, kNoValue for none.
QString shownRowText(const Row &row);

// The text of the design check's note of the kind, translated, or an empty text where the
// check has no such note.
QString shownNoteText(const DesignReport &design, DesignNote::Kind kind);

// The status text of a calculation as the window shows it: the failure mode as stored, the
// same in every language, or the reason for no result, translated.
QString shownStatusText(const CapacityResult &result);

// The orientation's description and its short words, translated: "the apex is the
// compression fibre", "apex compressed".
QString orientationDescription(SectionType type);
QString orientationCompressed(SectionType type);

} // namespace tarvo
