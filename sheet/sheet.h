// The calculation sheet: the whole of one calculation as it goes into a design file: the
// program, the date and the title block, the inputs, the method, the section drawn to scale,
// the working values, the balanced steel area, the warnings and the result, and the design check
// with its chart when the calculation carries one. With a design check the sheet is one
// calculation to its code (calculationToCode): the method states the code's rules with their
// clauses, and the working, the drawing and the result are the check's, with the window's own
// result in one line under the result where it differs. Every text is written as an engineer
// writes it on paper (engineersText): fc′, powers of ten, a number kept with its unit; forces in
// kN. Its layout is computed from what each block needs; what does not fit on the first page goes
// on to the next, and no block is cut. A sheet with a design check draws the section smaller,
// down to a least height, where that keeps the check on the first page; its chart follows there
// where it fits, else on the next page. One paint routine serves the PDF file and the printer.
#pragma once

#include "calc/calculation.h"
#include "data/safesave.h"
#include "draw/sectionlayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace tarvo {

// The title block of a sheet: what the engineer enters once for the sheets of a project. An
// empty field is left blank on the sheet; each field is one line there (sheetFieldLine), elided
// where it is wider than its room, and none can reorder the labels or the other fields.
struct SheetDetails
{
    QString project;
    QString beam;     // the beam's mark
    QString designer; // designed by
    QString checker;  // checked by
    QString revision;
};

// The most characters a field of the title block takes where it is entered, in the dialog and on
// the command line, counted by sheetFieldLength. A longer field (from settings written by hand)
// is cut on the sheet.
inline constexpr qsizetype kSheetFieldMostLength = 200;

// The characters of a field as kSheetFieldMostLength counts them: Unicode's code points, so that
// one outside the Basic Multilingual Plane (an emoji), two UTF-16 units, is one.
qsizetype sheetFieldLength(QStringView field);

// A field of the title block as the sheet shows it, on one line: without its bidirectional
// controls (withoutBidiControls of showntext.h), each line break (CR LF as one), tab or other
// control character a space, and cut after kSheetFieldMostLength characters with "…" after it.
QString sheetFieldLine(const QString &field);

// The sheet's paper: Letter where the locale measures in US units, A4 everywhere else.
QPageSize sheetPageSize(const QLocale &locale = QLocale());

// The sheet's page: portrait, on its paper, with its margins.
QPageLayout sheetPageLayout(const QLocale &locale = QLocale());

// The date and time a sheet gives for the moment it was made: local time with its offset from
// UTC, as "2026-12-23 19:22 UTC+07:00".
QString sheetTimeText(const QDateTime &made);

// The drawing of calculation as the sheet shows it on device, width wide in the device's units,
// from the top: at the largest standard scale that fits, and as high as the drawing and its
// texts need. mostHeight, in the device's units, is the most it may take; 0 for 100 mm.
SectionDrawingLayout sheetDrawingLayout(const Calculation &calculation, const QPaintDevice &device,
                                        double width, double mostHeight = 0);

// Paints the sheet of calculation, made at the given time, onto the pages of device through
// painter, which is active on it: as many pages as the sheet needs, each within the margins of
// the device's page layout. Gives the number of pages.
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
