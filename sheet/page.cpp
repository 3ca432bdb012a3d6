/*
 * Measures and paints text, rules, frames and tables through one painter, turning millimetres into
 * the units of its device. Measured heights are kept by text, font, width and way of wrapping, and
 * text wrapped by wrapped keeps its whole layout, so painting reuses what measuring laid out. A
 * table goes row by row, wrapping each cell to find the row's height before painting it. The kept
 * fonts, heights and layouts are never dropped here, so they rest on the painter's device staying
 * the same.
 */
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

// The painter must already be active, as its device is asked for the resolution here, and must
// outlive the page, which holds a reference. At 300 dots per inch a millimetre is 300 / 25.4,
// about 11.8 units; the vertical resolution serves for widths too.
Page::Page(QPainter &painter, const QRectF &area)
    : p(painter), rect(area), m_mm(painter.device()->logicalDpiY() / 25.4)
{
}

QFont Page::font(double points, bool bold) const
{
    // One font of each size, for the page's own resolution: its copies share the face the
    // first one found, where one for another resolution would look it up again at each use.
    const auto found = m_fonts.constFind({points, bold});
    if (found != m_fonts.cend())
        return *found;
    QFont f = drawingFace();
    f.setPointSizeF(points);
    f.setBold(bold);
    const QFont onPage(f, p.device());
    m_fonts.insert({points, bold}, onPage);
    return onPage;
}

// Calls measure only where the key is not yet known. The callers set the painter's font inside
// measure, so after a known height the painter may still hold another font: whatever draws must
// set its own.
template<typename Measuring>
double Page::measured(Measure how, double width, const QString &s, const QFont &f,
                      Measuring measure) const
{
    Measured key{s, f, width, how};
    const auto found = m_heights.constFind(key);
    if (found != m_heights.cend())
        return *found;
    const double height = measure();
    m_heights.insert(std::move(key), height);
    return height;
}

// The wrapping flag is the one paragraph draws with, so the height agrees with what it paints. The
// 1e6 stands for a column without a lower end.
double Page::textHeight(double width, const QString &s, const QFont &f) const
{
    return measured(Measure::WordWrapped, width, s, f, [&] {
        p.setFont(f);
        return p.boundingRect(QRectF(0, 0, width, 1e6),
                              int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap, s)
                .height();
    });
}

double Page::paragraph(double x, double y, double width, const QString &s, const QFont &f,
                       Qt::Alignment align)
{
    p.setFont(f);
    QRectF used;
    p.drawText(QRectF(x, y, width, 1e6), int(align | Qt::AlignTop) | Qt::TextWordWrap, s, &used);
    return used.height();
}

// The layout is kept with its lines placed from (0, 0), so one layout can be drawn at different
// places; only the drawing adds x and y.
double Page::wrapped(double x, double y, double width, const QString &s, const QFont &f, bool paint)
{
    const WrappedText &text = wrappedText(width, s, f);
    if (paint)
        text.layout->draw(&p, QPointF(x, y));
    return text.height;
}

// The reference stays good while further texts are added, because each entry is held by its own
// pointer and none is removed.
const Page::WrappedText &Page::wrappedText(double width, const QString &s, const QFont &f)
{
    Measured key{s, f, width, Measure::WrappedAnywhere};
    auto found = m_wrapped.find(key);
    if (found != m_wrapped.end())
        return *found->second;
    auto text = std::make_unique<WrappedText>();
    text->layout = std::make_unique<QTextLayout>(s, f, p.device());
    QTextLayout &layout = *text->layout;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, text->height));
        text->height += line.height();
    }
    layout.endLayout();
    return *m_wrapped.emplace(std::move(key), std::move(text)).first->second;
}

double Page::lineHeight(const QString &s, const QFont &f) const
{
    // The width in the key is 0 because one line does not depend on a column.
    return measured(Measure::OneLine, 0, s, f, [&] {
        p.setFont(f);
        return p.boundingRect(QRectF(0, 0, 1e6, 1e6),
                              int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextSingleLine, s)
                .height();
    });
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

// The stroke is centred on the edge of box, so half of penMm lies outside it.
void Page::frame(const QRectF &box, double penMm)
{
    p.save();
    p.setPen(QPen(Qt::black, mm(penMm)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    p.restore();
}

// The padding comes off the width twice but is added to the height once, half above and half
// below. With a width of 180 mm, padMm 4 and firstShare 0.6, the texts get 103.2 and 68.8 mm of
// the 172 inside.
double Page::framedHeight(const FramedLine &framed) const
{
    const double inner = rect.width() - mm(2 * framed.padMm);
    if (framed.second.isEmpty())
        return textHeight(inner, framed.first, framed.firstFont) + mm(framed.padMm);
    return std::max(textHeight(inner * framed.firstShare, framed.first, framed.firstFont),
                    textHeight(inner * (1 - framed.firstShare), framed.second, framed.secondFont))
            + mm(framed.padMm);
}

// The widths here must match those in framedHeight, or the texts could wrap onto more lines than
// the frame was measured for.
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

// The reference points into the hash and may not outlast the next insertion; table copies the text
// at once.
const QString &Page::shownCell(const QString &cell)
{
    auto found = m_shownCells.constFind(cell);
    if (found == m_shownCells.cend())
        found = m_shownCells.insert(cell, engineersText(cell));
    return *found;
}

double Page::table(double x, double y, const QList<double> &columnsMm,
                   const QList<QStringList> &rows, const QFont &f, double rowMm, bool paint)
{
    const double top = y;
    // The room a line takes more than the font's own height, so that a row of one line is
    // rowMm high and its text in the middle of it.
    const double lineRoom = std::max(0.0, mm(rowMm) - lineHeight(QStringLiteral("0"), f));
    const QFontMetricsF metrics(f, p.device());
    for (const QStringList &row : rows) {
        // Each cell's place, text and height wrapped into it.
        struct Cell
        {
            double x;
            double width;
            QString text;
            bool value;
        };
        QList<Cell> cells;
        double cx = x;
        double height = mm(rowMm);
        for (qsizetype i = 0; i < row.size() && i < columnsMm.size(); ++i) {
            // The value is the last column but one, index 2 of four.
            const bool value = i == columnsMm.size() - 2;
            double cellWidth = mm(columnsMm[i]);
            // A row that ends before its unit counts as one with an empty unit, since value()
            // gives an empty text past the end. In columns of 18 and 10 mm the value then gets 28
            // mm.
            if (value && row.value(i + 1).isEmpty())
                cellWidth += mm(columnsMm[i + 1]);
            // The 1 mm taken off keeps neighbouring texts apart.
            cells.append({cx, cellWidth - mm(1), shownCell(row[i]), value});
            // Measuring here already keeps the layout that is drawn below, as text, font and width
            // are the same.
            height = std::max(height,
                              wrapped(0, 0, cellWidth - mm(1), cells.back().text, f, false)
                                      + lineRoom);
            // Moves on by the column's own width, even where the value was widened over the next
            // one.
            cx += mm(columnsMm[i]);
        }
        if (paint) {
            for (const Cell &cell : cells) {
                p.setFont(f);
                const double lineTop = y + lineRoom / 2;
                // A value too wide for one line wraps from the left of its cell instead.
                if (cell.value && metrics.horizontalAdvance(cell.text) <= cell.width) {
                    // One line, right-aligned before its unit.
                    p.drawText(QRectF(cell.x, lineTop, cell.width, mm(rowMm)),
                               int(Qt::AlignRight | Qt::AlignTop) | Qt::TextSingleLine, cell.text);
                } else {
                    wrapped(cell.x, lineTop, cell.width, cell.text, f, true);
                }
            }
        }
        y += height;
    }
    return y - top;
}

} // namespace tarvo::sheet
