// The sheet's output: its page, the blocks of one calculation painted on as many pages as they
// need, the PDF file and the name suggested for it.
#include "sheet/sheet.h"

#include "sheet/blocks.h"
#include "sheet/page.h"
#include "sheet/pagination.h"
#include "sheet/words.h"

#include "report/format.h"
#include "report/vocabulary.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace tarvo {

namespace {

constexpr double kMarginMm = 15;
// The margin at the foot, narrower: the page numbers of a longer sheet stand above it, so the
// sheet's parts keep about as much room as the other margins leave them.
constexpr double kFootMarginMm = 10;

} // namespace

QPageSize sheetPageSize(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QPageLayout sheetPageLayout(const QLocale &locale)
{
    return QPageLayout(sheetPageSize(locale), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kFootMarginMm),
                       QPageLayout::Millimeter);
}

int paintSheet(QPainter &painter, QPagedPaintDevice &device, const Calculation &calculation,
               const QDateTime &made, const SheetDetails &details)
{
    const QRect paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    sheet::Page page(painter, QRectF(QPointF(0, 0), paintRect.size()));
    painter.setPen(Qt::black);
    const Calculation shown = shownCalculation(calculation);
    const Report report = buildReport(shown);
    const DesignCurve curve = designCurveOf(calculation);
    const sheet::Contents contents{shown, report, made, details, curve};
    sheet::DrawingBlock *drawing = nullptr;
    const sheet::Blocks blocks = sheet::blocksOf(contents, drawing);
    sheet::Pagination pagination(page, contents);
    int pages = 1;
    // The drawing gives up some of its height where that keeps the sheet on one page, but for
    // what follows the rest (the design chart), which goes on to the next.
    const std::vector<sheet::Placement> placements
            = pagination.layOutFitting(blocks, drawing, pages);
    pagination.paint(device, placements, pages);
    return pages;
}

QByteArray sheetPdf(const Calculation &calculation, const QDateTime &made,
                    const SheetDetails &details, const QPageLayout &layout)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(600);
        writer.setTitle(sheet::Words::title());
        writer.setCreator(QStringLiteral("%1 %2").arg(sheet::text(kProgramName),
                                                      sheet::text(kProgramVersion)));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSheet(painter, writer, calculation, made, details);
    }
    return pdf;
}

WriteOutcome writeSheetPdf(const QString &path, const Calculation &calculation,
                           const SheetDetails &details)
{
    return saveWholeFile(path, sheetPdf(calculation, QDateTime::currentDateTime(), details));
}

WriteOutcome writeSheetPdf(const QString &path, const SectionData &section, SectionType type,
                           const SheetDetails &details)
{
    return writeSheetPdf(path, calculate(section, type), details);
}

QString suggestedSheetName(const Calculation &calculation)
{
    const QString tipe = QLatin1String(orientationInfo(calculation.type).fileWord);
    const CapacityResult &r = shownResult(calculation);
    if (!r.hasResult)
        return tipe + QStringLiteral("-no-result.pdf");
    const QString verdict = r.failureMode == FailureMode::UnderReinforced
            ? QStringLiteral("under-reinforced")
            : QStringLiteral("over-reinforced");
    return QStringLiteral("%1-%2kNm-%3.pdf").arg(tipe, sheet::text(momentText(r)), verdict);
}

} // namespace tarvo
