#include "sheet.h"

#include "numbertext.h"
#include "report.h"
#include "sectiondrawing.h"
#include "version.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

namespace tarvo {

namespace {

constexpr double kMarginMm = 15;

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The method in a few sentences, with the constants the calculation uses.
QStringList methodLines()
{
    return {
            QStringLiteral("Strain compatibility: the concrete strain is 0.003 at the compression "
                           "fibre and varies linearly with depth; every depth is measured down "
                           "from the compression fibre."),
            QStringLiteral("Concrete: the equivalent stress block of 0.85 fc over the depth "
                           "a = β1 c, with β1 = 0.85 up to fc = 30 MPa, falling by 0.05 per 7 MPa "
                           "to 0.65 above 58 MPa."),
            QStringLiteral("Steel: elastic-perfectly-plastic, fs = Es εs below the yield strain "
                           "fy / Es and fy from it on, Es = %1 MPa.")
                    .arg(text(numberToText(Es))),
            QStringLiteral("Balance: the neutral-axis depth c between 0 and d found by bisection "
                           "until the net force ΣT − ΣC is below %1 N.")
                    .arg(text(numberToText(kForceTolerance))),
            QStringLiteral("Failure mode: a_bal = d · 600 β1 / (600 + fy); under-reinforced when "
                           "a ≤ a_bal, otherwise over-reinforced."),
    };
}

// Lays the sheet out from the top of the page down, in millimetres.
class SheetPainter
{
public:
    SheetPainter(QPainter &painter, const QRectF &page)
        : m_p(painter), m_page(page), m_mm(painter.device()->logicalDpiY() / 25.4)
    {
        m_p.setPen(Qt::black);
    }

    double mm(double millimetres) const { return millimetres * m_mm; }
    double top() const { return m_y; }
    double left() const { return m_page.left(); }
    double width() const { return m_page.width(); }
    void moveDown(double millimetres) { m_y += mm(millimetres); }
    void moveTo(double y) { m_y = y; }

    QFont font(double points, bool bold = false) const
    {
        QFont f = drawingFace();
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }

    // Text wrapped into the column from x of the given width, at the current depth; returns
    // the depth below it.
    double paragraph(double x, double columnWidth, const QString &s, const QFont &f,
                     Qt::Alignment align = Qt::AlignLeft)
    {
        m_p.setFont(f);
        const QRectF box(x, m_y, columnWidth, m_page.bottom() - m_y);
        QRectF used;
        m_p.drawText(box, int(align | Qt::AlignTop) | Qt::TextWordWrap, s, &used);
        return m_y + used.height();
    }

    void heading(const QString &s) { m_y = paragraph(left(), width(), s, font(10, true)) + mm(1); }

    void rule()
    {
        m_p.save();
        m_p.setPen(QPen(Qt::black, mm(0.25)));
        m_p.drawLine(QPointF(left(), m_y), QPointF(m_page.right(), m_y));
        m_p.restore();
        m_y += mm(2.5);
    }

    // Rows of symbol, meaning, value and unit in columns of the given widths (mm), from x;
    // returns the depth below. A value stands right-aligned before its unit; a row without a
    // unit gives its value the unit's column too.
    double table(double x, const QList<double> &columnsMm, const QList<QStringList> &rows,
                 const QFont &f, double rowMm)
    {
        m_p.setFont(f);
        const QFontMetricsF metrics(f, m_p.device());
        double y = m_y;
        for (const QStringList &row : rows) {
            double cx = x;
            for (qsizetype i = 0; i < row.size() && i < columnsMm.size(); ++i) {
                const bool value = i == columnsMm.size() - 2;
                double cellWidth = mm(columnsMm[i]);
                if (value && row.value(i + 1).isEmpty())
                    cellWidth += mm(columnsMm[i + 1]);
                const QRectF cell(cx, y, cellWidth - mm(1), mm(rowMm));
                m_p.drawText(cell, int(value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                             metrics.elidedText(row[i], Qt::ElideRight, cell.width()));
                cx += mm(columnsMm[i]);
            }
            y += mm(rowMm);
        }
        return y;
    }

    // A framed block of bold lines, set apart.
    void resultBox(const QStringList &lines)
    {
        const QFont f = font(13, true);
        const double lineHeight = QFontMetricsF(f, m_p.device()).lineSpacing();
        const QRectF box(left(), m_y, width(), lineHeight * double(lines.size()) + mm(5));
        m_p.save();
        m_p.setPen(QPen(Qt::black, mm(0.5)));
        m_p.drawRect(box);
        m_p.restore();
        m_y += mm(2.5);
        for (const QString &line : lines)
            m_y = paragraph(left() + mm(4), width() - mm(8), line, f);
        m_y = box.bottom() + mm(3);
    }

    QPainter &painter() { return m_p; }

private:
    QPainter &m_p;
    QRectF m_page;
    double m_mm;
    double m_y = m_page.top();
};

} // namespace

QPageSize sheetPageSize(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QPageLayout sheetPageLayout(const QLocale &locale)
{
    return QPageLayout(sheetPageSize(locale), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

void paintSheet(QPainter &painter, const QRectF &page, const Calculation &calculation,
                const QDateTime &made)
{
    const CapacityResult &result = calculation.result;
    SheetPainter sheet(painter, page);

    // Title: the program, the date and time, the orientation.
    sheet.moveTo(sheet.paragraph(sheet.left(), sheet.width(),
                                 QStringLiteral("%1: calculation sheet").arg(text(kProgramName)),
                                 sheet.font(15, true)));
    sheet.moveDown(1);
    sheet.moveTo(sheet.paragraph(
            sheet.left(), sheet.width(),
            QStringLiteral("%1 %2, %3. %4: %5.")
                    .arg(text(kProgramName), text(kProgramVersion),
                         QLocale::c().toString(made, QStringLiteral("yyyy-MM-dd HH:mm t")),
                         text(typeCaption(calculation.type)),
                         text(typeDescription(calculation.type))),
            sheet.font(9)));
    sheet.moveDown(2);
    sheet.rule();

    // The inputs on the left, the method on the right.
    const double columnTop = sheet.top();
    const double half = sheet.width() / 2;
    sheet.heading(QStringLiteral("Inputs"));
    QList<QStringList> inputs;
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        const InputInfo &info = kInputInfo[i];
        inputs.append({text(info.symbol), text(info.meaning),
                       text(numberToText(calculation.section.*kInputFields[i])), text(info.unit)});
    }
    const double inputsBottom
            = sheet.table(sheet.left(), {9, 55, 18, 10}, inputs, sheet.font(8.5), 4.6);
    sheet.moveTo(columnTop);
    sheet.moveTo(sheet.paragraph(sheet.left() + half + sheet.mm(3), half - sheet.mm(3),
                                 QStringLiteral("Method"), sheet.font(10, true))
                 + sheet.mm(1));
    for (const QString &line : methodLines()) {
        sheet.moveTo(sheet.paragraph(sheet.left() + half + sheet.mm(3), half - sheet.mm(3), line,
                                     sheet.font(7.5))
                     + sheet.mm(0.8));
    }
    sheet.moveTo(std::max(sheet.top(), inputsBottom));
    sheet.moveDown(2);
    sheet.rule();

    if (!result.hasResult) {
        // Without a result the sheet gives the reason and no moment.
        sheet.heading(QStringLiteral("Result"));
        sheet.resultBox({text(result.statusText)});
    } else {
        sheet.heading(QStringLiteral("Section at balance, to scale"));
        const QRectF drawing(sheet.left(), sheet.top(), sheet.width(), sheet.mm(100));
        sheet.painter().save();
        paintSectionDrawing(sheet.painter(), drawing, calculation);
        sheet.painter().restore();
        sheet.moveTo(drawing.bottom() + sheet.mm(2));
        sheet.rule();

        sheet.heading(QStringLiteral("Working values of the last pass"));
        QList<QStringList> rows;
        for (const ReportRow &row : reportRows(result))
            rows.append({text(row.symbol), text(row.meaning), text(row.text), text(row.unit)});
        const qsizetype perColumn = (rows.size() + 1) / 2;
        const double rowsTop = sheet.top();
        const QList<double> columns{10, 47, 23, 9};
        const double leftBottom
                = sheet.table(sheet.left(), columns, rows.first(perColumn), sheet.font(7.5), 3.7);
        sheet.moveTo(rowsTop);
        const double rightBottom = sheet.table(sheet.left() + half + sheet.mm(3), columns,
                                               rows.sliced(perColumn), sheet.font(7.5), 3.7);
        sheet.moveTo(std::max(leftBottom, rightBottom));
        sheet.moveDown(1.5);
        sheet.moveTo(sheet.paragraph(sheet.left(), sheet.width(),
                                     QStringLiteral("Balanced steel area As,b: %1.")
                                             .arg(text(balancedAreaText(calculation.balanced))),
                                     sheet.font(8.5)));
        sheet.moveDown(2);
    }

    if (!calculation.warnings.empty()) {
        sheet.heading(QStringLiteral("Warnings"));
        for (const InputWarning warning : calculation.warnings) {
            sheet.moveTo(sheet.paragraph(sheet.left(), sheet.width(),
                                         QStringLiteral("• %1").arg(text(warningText(warning))),
                                         sheet.font(8.5))
                         + sheet.mm(0.5));
        }
        sheet.moveDown(2);
    }

    if (result.hasResult) {
        sheet.heading(QStringLiteral("Result"));
        sheet.resultBox({QStringLiteral("Mn = %1 kN-m").arg(text(result.momentText)),
                         text(result.Kondisi)});
    }
}

QByteArray sheetPdf(const Calculation &calculation, const QDateTime &made,
                    const QPageLayout &layout)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setResolution(600);
        writer.setTitle(QStringLiteral("%1: calculation sheet").arg(text(kProgramName)));
        writer.setCreator(QStringLiteral("%1 %2").arg(text(kProgramName), text(kProgramVersion)));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        paintSheet(painter, QRectF(QPointF(0, 0), page.size()), calculation, made);
    }
    return pdf;
}

WriteOutcome writeSheetPdf(const QString &path, const Calculation &calculation)
{
    return saveWholeFile(path, sheetPdf(calculation, QDateTime::currentDateTime()));
}

WriteOutcome writeSheetPdf(const QString &path, const SectionData &section, SectionType type)
{
    return writeSheetPdf(path, calculate(section, type));
}

QString suggestedSheetName(const Calculation &calculation)
{
    const QString tipe = calculation.type == SectionType::Tipe1 ? QStringLiteral("tipe1")
                                                                : QStringLiteral("tipe2");
    const CapacityResult &r = calculation.result;
    if (!r.hasResult)
        return tipe + QStringLiteral("-no-result.pdf");
    const QString verdict = r.Kondisi == kUnderReinforced ? QStringLiteral("under-reinforced")
                                                          : QStringLiteral("over-reinforced");
    return QStringLiteral("%1-%2kNm-%3.pdf").arg(tipe, text(r.momentText), verdict);
}

} // namespace tarvo
