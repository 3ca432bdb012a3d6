// The calculation sheet: the whole of one calculation as it goes into a design file: the
// program, the date and the title block, the inputs, the method, the section drawn to scale,
// the working values, the balanced steel area, the warnings and the result, and the design check
// with its chart when the calculation carries one. With a design check the sheet is one
// calculation to its code (shownCalculation): the method states the code's rules with their
// clauses, and the working, the drawing and the result are the check's (the window's own result,
// under its own rules, is the working window's to show). Every text is written as an engineer
// writes it on paper (engineersText): fc′, powers of ten, a number kept with its unit; forces in
// kN. Its layout is computed from what each block needs; what does not fit on the first page goes
// on to the next, and no block is cut. A sheet with a design check draws the section smaller,
// down to a least height, where that keeps the check on the first page; its chart follows there
// where it fits, else on the next page. One paint routine serves the PDF file and the printer.
#pragma once

#include "calc/calculation.h"
#include "data/safesave.h"
#include "draw/sectionlayout.h"
#include "report/sheetfields.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <array>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace tarvo {

// The title block of a sheet: what the engineer enters once for the sheets of a project, or
// for one sheet. An empty field is left blank on the sheet, but for the date, which is then the
// day the sheet is made; each field wraps onto as many lines as it needs there (sheetFieldLine),
// and none can reorder the labels or the other fields.
struct SheetDetails
{
    QString project;
    QString beam;     // the beam's mark
    QString designer; // designed (calculated) by
    QString checker;  // checked by
    QString revision;
    QString approver; // approved by
    QString date;     // as the engineer writes it; empty for the day the sheet is made
    QString document; // the document's number in the project's files
    QString firm;     // the engineers' firm
};

// A field of the title block and its name (kSheetFieldInfo), the same for the command line's
// option (--project) and the key in the settings (sheet/project).
struct SheetField
{
    QString SheetDetails::*member;
    const char *name;
};

// Every field of the title block, in the order of SheetDetails and of kSheetFieldInfo.
inline constexpr std::array<SheetField, kSheetFieldInfo.size()> kSheetFields{{
        {&SheetDetails::project, kSheetFieldInfo[0].name},
        {&SheetDetails::beam, kSheetFieldInfo[1].name},
        {&SheetDetails::designer, kSheetFieldInfo[2].name},
        {&SheetDetails::checker, kSheetFieldInfo[3].name},
        {&SheetDetails::revision, kSheetFieldInfo[4].name},
        {&SheetDetails::approver, kSheetFieldInfo[5].name},
        {&SheetDetails::date, kSheetFieldInfo[kSheetDateField].name},
        {&SheetDetails::document, kSheetFieldInfo[7].name},
        {&SheetDetails::firm, kSheetFieldInfo[8].name},
}};

// The label of a field on the sheet, translated: "Project:".
QString sheetFieldLabel(QString SheetDetails::*member);

// The most characters a field of the title block takes, counted by sheetFieldLength: in the
// dialog and on the command line, where a longer one is refused, and on the sheet, which shows
// no more of a longer field (from settings written by hand).
inline constexpr qsizetype kSheetFieldMostLength = qsizetype(kSheetFieldMostCodePoints);

// The characters of a field as kSheetFieldMostLength counts them: Unicode's code points, so that
// one outside the Basic Multilingual Plane (an emoji), two UTF-16 units, is one.
qsizetype sheetFieldLength(QStringView field);

// A field of the title block as the sheet shows it, as one paragraph: without its bidirectional
// controls (withoutBidiControls of showntext.h), each line break (CR LF as one), tab or other
// control character a space, and no more than its first kSheetFieldMostLength characters.
QString sheetFieldLine(const QString &field);

// The sheet's paper: Letter where the locale measures in US units, A4 everywhere else.
QPageSize sheetPageSize(const QLocale &locale = QLocale());

// The sheet's page: portrait, on its paper, with its margins.
QPageLayout sheetPageLayout(const QLocale &locale = QLocale());

// The date and time a sheet gives for the moment it was made, in the language in place and in
// the time zone of made, as "4 January 2027, 20:14 WIB" ("4 Januari 2027, 20.14 WIB").
QString sheetTimeText(const QDateTime &made);

// The day of made as the title block's date gives it, in the language in place: "4 January 2027".
QString sheetDateText(const QDateTime &made);

// The drawing of calculation as the sheet shows it on device, width wide in the device's units,
// from the top: at the largest standard scale that fits, and as high as the drawing and its
// texts need. mostHeight, in the device's units, is the most it may take; 0 for 100 mm.
SectionDrawingLayout sheetDrawingLayout(const Calculation &calculation, const QPaintDevice &device,
                                        double width, double mostHeight = 0);

// Paints the sheet of calculation, made at the given time, onto the pages of device through
// painter, which is active on it: as many pages as the sheet needs, each within the margins of
// the device's page layout. Gives the number of pages.
// The design check's chart draws the check's curve: the one calculation holds
// (CalculationOptions::curve), else made for the sheet (designCurveOf).
int paintSheet(QPainter &painter, QPagedPaintDevice &device, const Calculation &calculation,
               const QDateTime &made, const SheetDetails &details = {});

// The sheet as a vector PDF with its fonts embedded.
QByteArray sheetPdf(const Calculation &calculation, const QDateTime &made,
                    const SheetDetails &details = {},
                    const QPageLayout &layout = sheetPageLayout());

// Writes the sheet of calculation, made now, to path. The file is replaced only once the new
// one is whole, so a failed write leaves an older file of that name as it was.
WriteOutcome writeSheetPdf(const QString &path, const Calculation &calculation,
                           const SheetDetails &details = {});

// Calculates section in the given orientation and writes its sheet to path.
WriteOutcome writeSheetPdf(const QString &path, const SectionData &section, SectionType type,
                           const SheetDetails &details = {});

// A file name for the sheet, from the orientation and the result it shows (with a design check,
// the code's), as "tipe1-152.12kNm-under-reinforced.pdf" or "tipe2-no-result.pdf".
QString suggestedSheetName(const Calculation &calculation);

} // namespace tarvo
