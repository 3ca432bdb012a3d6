// The calculation sheet: the whole of one calculation on one portrait page, as it goes into a
// design file: the program and the date, the inputs, the method, the section drawn to scale,
// the working values, the balanced steel area, the warnings and the result. One paint routine
// serves the PDF file and the printer.
#pragma once

#include "calculation.h"
#include "safesave.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPainter;
class QRectF;

namespace tarvo {

// The sheet's paper: Letter where the locale measures in US units, A4 everywhere else.
QPageSize sheetPageSize(const QLocale &locale = QLocale());

// The sheet's page: portrait, on its paper, with its margins.
QPageLayout sheetPageLayout(const QLocale &locale = QLocale());

// Paints the sheet of calculation, made at the given time, onto the page of painter's device;
// page is the part of it to fill, in the painter's logical units.
void paintSheet(QPainter &painter, const QRectF &page, const Calculation &calculation,
                const QDateTime &made);

// The sheet as a one-page vector PDF with its fonts embedded.
QByteArray sheetPdf(const Calculation &calculation, const QDateTime &made,
                    const QPageLayout &layout = sheetPageLayout());

// Writes the sheet of calculation, made now, to path. The file is replaced only once the new
// one is whole, so a failed write leaves an older file of that name as it was.
WriteOutcome writeSheetPdf(const QString &path, const Calculation &calculation);

// Calculates section in the given orientation and writes its sheet to path.
WriteOutcome writeSheetPdf(const QString &path, const SectionData &section, SectionType type);

// A file name for the sheet, from the orientation and the result, as
// "tipe1-152.12kNm-under-reinforced.pdf" or "tipe2-no-result.pdf".
QString suggestedSheetName(const Calculation &calculation);

} // namespace tarvo
