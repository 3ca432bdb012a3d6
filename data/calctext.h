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
// same arguments as its English (englishText), its numbers written with the language's decimal
// mark (shownNumber).
QString calcText(const CalcText &text);

// The decimal mark of the language in place (currentLanguage()): the comma in Indonesian.
DecimalMark shownDecimalMark();

// A number text of report/format.h as a person reads it in the language in place: "151,44" in
// Indonesian. For the sheet, the working window and the Design page; the machine outputs keep
// the period.
QString shownNumber(const std::string &number);

// A unit of the program as an engineer writes it (writtenUnit): "mm²", "kN·m".
QString shownUnit(const char *unit);

// text as an engineer writes it on paper: a number in exponent form as a power of ten
// ("3.84e-05" as "3.84·10⁻⁵", by powerOfTenText), the concrete strength fc as fc′, the units as
// writtenUnit writes them (mm², kN·m) and a non-breaking space between a number and its unit
// ("520 mm"), so that a line never parts them. For the texts of the sheet and the Design page; the
// stored captions and the machine outputs keep their texts.
QString engineersText(const QString &text);

// The value of a row as a person reads it: a number as its notation writes it with the
// language's decimal mark, words translated, kNoValue for none.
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
