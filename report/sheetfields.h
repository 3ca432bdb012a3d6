// The fields of a sheet's title block, for every sheet (the desktop's, the browser's): their
// names, their labels and the order the engineer fills them in. Plain C++, no Qt.
#pragma once

#include "report/translatable.h"

#include <array>
#include <cstddef>

namespace tarvo {

// A field of the title block: its name, the same for the command line's option (--project),
// the key in the desktop's settings (sheet/project) and the browser's storage, and its label on
// the sheet, marked for translation as the report's texts are.
struct SheetFieldInfo
{
    const char *name;
    const char *label;
};

// Every field of the title block, in the order of the desktop's SheetDetails.
inline constexpr std::array<SheetFieldInfo, 9> kSheetFieldInfo{{
        {"project", QT_TRANSLATE_NOOP("Calculation", "Project:")},
        {"beam", QT_TRANSLATE_NOOP("Calculation", "Beam mark:")},
        {"designer", QT_TRANSLATE_NOOP("Calculation", "Designed by:")},
        {"checker", QT_TRANSLATE_NOOP("Calculation", "Checked by:")},
        {"revision", QT_TRANSLATE_NOOP("Calculation", "Revision:")},
        {"approver", QT_TRANSLATE_NOOP("Calculation", "Approved by:")},
        {"date", QT_TRANSLATE_NOOP("Calculation", "Date:")},
        {"document", QT_TRANSLATE_NOOP("Calculation", "Document no.:")},
        {"firm", QT_TRANSLATE_NOOP("Calculation", "Firm:")},
}};

// The fields, by their places in kSheetFieldInfo, in the order a title block is filled in: the
// project's (firm, project, beam mark), then this sheet's (document, revision, date), then who
// signs (designed, checked, approved by).
inline constexpr std::array<std::size_t, 9> kSheetFieldEntryOrder{8, 0, 1, 7, 4, 6, 2, 3, 5};

// The place in kSheetFieldInfo of the field that holds the date: empty, the day the sheet is made.
inline constexpr std::size_t kSheetDateField = 6;

// The most characters a field of the title block takes: Unicode's code points, so that one
// outside the Basic Multilingual Plane (an emoji), two UTF-16 units, is one.
inline constexpr std::size_t kSheetFieldMostCodePoints = 200;

} // namespace tarvo
