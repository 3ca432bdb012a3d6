#include "sheet/page.h"

#include "data/calctext.h"
#include "draw/sectionlayout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QTextLayout>

#include <algorithm>

namespace tarvo::sheet {

namespace {

// The stroke of the frame round a result, mm.
constexpr double kFramedLinePenMm = 0.5;

} // namespace

Page::Page(QPainter &painter, const QRectF &area)
    : p(painter), rect(area), m_mm(painter.device()->logicalDpiY() / 25.4)
{
}

QFont Page::font(double points, bool bold) const
{
    QFont f = drawingFace();
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

double Page::textHeight(double width, const QString &s, const QFont &f) const
{
    p.setFont(f);
    return p.boundingRect(QRectF(0, 0, width, 1e6),
                          int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap, s)
            .height();
}

double Page::paragraph(double x, double y, double width, const QString &s, const QFont &f,
                       Qt::Alignment align)
{
    p.setFont(f);
    QRectF used;
    p.drawText(QRectF(x, y, width, 1e6), int(align | Qt::AlignTop) | Qt::TextWordWrap, s, &used);
    return used.height();
}

double Page::wrapped(double x, double y, double width, const QString &s, const QFont &f, bool paint)
{
    QTextLayout layout(s, f, p.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (paint)
        layout.draw(&p, QPointF(x, y));
    return height;
}

double Page::lineHeight(const QString &s, const QFont &f) const
{
    p.setFont(f);
    return p.boundingRect(QRectF(0, 0, 1e6, 1e6),
                          int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextSingleLine, s)
            .height();
}

double Page::line(double x, double y, const QString &s, const QFont &f)
{
    p.setFont(f);
    QRectF used;
    p.drawText(QRectF(x, y, 1e6, 1e6), int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextSingleLine, s,
               &used);
    return used.height();
}

void Page::rule(double y)
{
    p.save();
    p.setPen(QPen(Qt::black, mm(0.25)));
    p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    p.restore();
}

void Page::frame(const QRectF &box, double penMm)
{
    p.save();
    p.setPen(QPen(Qt::black, mm(penMm)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    p.restore();
}

double Page::framedHeight(const FramedLine &framed) const
{
    const double inner = rect.width() - mm(2 * framed.padMm);
    if (framed.second.isEmpty())
        return textHeight(inner, framed.first, framed.firstFont) + mm(framed.padMm);
    return std::max(textHeight(inner * framed.firstShare, framed.first, framed.firstFont),
                    textHeight(inner * (1 - framed.firstShare), framed.second, framed.secondFont))
            + mm(framed.padMm);
}

QRectF Page::framedLine(double top, const FramedLine &framed)
{
    const QRectF box(rect.left(), top, rect.width(), framedHeight(framed));
    frame(box, kFramedLinePenMm);
    const double inner = box.width() - mm(2 * framed.padMm);
    const double x = box.left() + mm(framed.padMm);
    const double y = top + mm(framed.padMm / 2);
    if (framed.second.isEmpty()) {
        paragraph(x, y, inner, framed.first, framed.firstFont);
        return box;
    }
    paragraph(x, y, inner * framed.firstShare, framed.first, framed.firstFont);
    paragraph(x + inner * framed.firstShare, y, inner * (1 - framed.firstShare), framed.second,
              framed.secondFont, Qt::AlignRight);
    return box;
}

void Page::table(double x, double y, const QList<double> &columnsMm, const QList<QStringList> &rows,
                 const QFont &f, double rowMm)
{
    p.setFont(f);
    const QFontMetricsF metrics(f, p.device());
    for (const QStringList &row : rows) {
        double cx = x;
        for (qsizetype i = 0; i < row.size() && i < columnsMm.size(); ++i) {
            const bool value = i == columnsMm.size() - 2;
            double cellWidth = mm(columnsMm[i]);
            if (value && row.value(i + 1).isEmpty())
                cellWidth += mm(columnsMm[i + 1]);
            const QRectF cell(cx, y, cellWidth - mm(1), mm(rowMm));
            p.drawText(cell, int(value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       metrics.elidedText(engineersText(row[i]), Qt::ElideRight, cell.width()));
            cx += mm(columnsMm[i]);
        }
        y += mm(rowMm);
    }
}

} // namespace tarvo::sheet
