/*
 * Turns a calculation into a list of painted shapes and a list of positioned texts, without
 * painting anything itself. The small drawing methods append to the shared layout and tell the
 * label placer which strokes, marks and texts later labels have to keep away from. The order in
 * build() therefore matters: headings and notes take fixed places, then the strokes go in, and
 * only then are the remaining texts fitted around them. The drawing steps also leave behind the
 * names, dimension texts and base line position that the placing steps read.
 */
#include "draw/sectionlayout.h"

#include "draw/layoutbuilder.h"

#include "data/calctext.h"

#include <QFontMetricsF>
#include <QImage>

namespace tarvo {

namespace layout {

// The line is always painted, but labels are kept off it only when keptClear is set.
void LayoutBuilder::line(double x1, double y1, double x2, double y2, const QPen &p, bool keptClear)
{
    DrawnShape shape;
    shape.kind = DrawnShape::Kind::Polyline;
    shape.points = QPolygonF{pt(x1, y1), pt(x2, y2)};
    shape.pen = p;
    shape.keptClear = keptClear;
    if (keptClear)
        m_placer.addLine(QLineF(shape.points[0], shape.points[1]));
    m_layout.shapes.push_back(shape);
}

// Takes points already in drawing coordinates, unlike line(), which converts its own through pt().
// A fill passes keptClear as false so that texts may lie on it.
void LayoutBuilder::polygon(const QPolygonF &points, const QPen &p, const QBrush &brush,
                            bool keptClear)
{
    DrawnShape shape;
    shape.kind = DrawnShape::Kind::Polygon;
    shape.points = points;
    shape.pen = p;
    shape.brush = brush;
    shape.keptClear = keptClear;
    if (keptClear) {
        // The modulo joins the last point back to the first: a triangle registers edges 0-1, 1-2
        // and 2-0.
        for (qsizetype i = 0; i < points.size(); ++i)
            m_placer.addLine(QLineF(points[i], points[(i + 1) % points.size()]));
    }
    m_layout.shapes.push_back(shape);
}

void LayoutBuilder::circle(QPointF centre, double radius, const QPen &p, const QBrush &brush)
{
    DrawnShape shape;
    shape.kind = DrawnShape::Kind::Circle;
    shape.points = QPolygonF{centre};
    shape.radius = radius;
    shape.pen = p;
    shape.brush = brush;
    // Half the pen's width falls outside the circle, so a radius of 3 with a pen of 0.5 reserves a
    // square of side 6.5.
    const double r = radius + p.widthF() / 2;
    m_placer.addMark(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
    m_layout.shapes.push_back(shape);
}

// The tip is at (x, yy) and (dx, dy) gives only the direction; its length has no effect on the
// size.
void LayoutBuilder::arrowhead(double x, double yy, double dx, double dy, const QColor &colour,
                              double sizeUnits)
{
    const double length = std::hypot(dx, dy);
    // Written as a negation so that NaN is refused along with zero, before the division below.
    if (!(length > 0) || !std::isfinite(length))
        return;
    const double ux = dx / length;
    const double uy = dy / length;
    const double l = u(sizeUnits);
    const double w = l * 0.35;
    // The back corners lie l behind the tip and w to either side: pointing along (0, 1) with l =
    // 10, they are at (-3.5, -10) and (3.5, -10) from the tip.
    const QPolygonF head{pt(x, yy), pt(x - ux * l - uy * w, yy - uy * l + ux * w),
                         pt(x - ux * l + uy * w, yy - uy * l - ux * w)};
    DrawnShape shape;
    shape.kind = DrawnShape::Kind::Polygon;
    shape.points = head;
    shape.brush = QBrush(colour);
    m_placer.addMark(head.boundingRect());
    m_layout.shapes.push_back(shape);
}

void LayoutBuilder::arrow(double x1, double y1, double x2, double y2, const QColor &colour,
                          double penUnits)
{
    line(x1, y1, x2, y2, pen(colour, penUnits));
    arrowhead(x2, y2, x2 - x1, y2 - y1, colour, 1.0 + penUnits * 2);
}

// Only measures the text: the rectangle has its size but sits at 0, 0 until fixed() or placed()
// moves it. Text reading upwards has its width and height swapped.
DrawnLabel LayoutBuilder::label(const QString &text, double heightUnits, const QColor &colour,
                                bool bold, bool upward) const
{
    DrawnLabel l;
    l.text = text;
    l.font = font(heightUnits, bold);
    l.colour = colour;
    l.upward = upward;
    const QFontMetricsF metrics(l.font, m_device);
    const double width = metrics.horizontalAdvance(text);
    const double height = metrics.ascent() + metrics.descent();
    l.rect = upward ? QRectF(0, 0, height, width) : QRectF(0, 0, width, height);
    return l;
}

void LayoutBuilder::setRect(DrawnLabel &l, const QRectF &rect) const
{
    l.rect = rect;
    const double ascent = QFontMetricsF(l.font, m_device).ascent();
    // The origin is the start of the baseline. With an ascent of 9 and a rectangle at left 20, top
    // 50, height 40, it is (20, 59) for level text and (29, 90) for upward text.
    l.origin = l.upward ? QPointF(rect.left() + ascent, rect.bottom())
                        : QPointF(rect.left(), rect.top() + ascent);
}

void LayoutBuilder::fixed(DrawnLabel l, QPointF topLeft)
{
    setRect(l, QRectF(topLeft, l.rect.size()));
    m_placer.addText(l.rect);
    m_layout.labels.push_back(l);
}

// Candidates come in order of preference. When the placer returns a negative index the label is
// dropped altogether.
void LayoutBuilder::placed(DrawnLabel l, const std::vector<LabelCandidate> &candidates)
{
    const LabelPlacer::Placement placement = m_placer.place(candidates);
    if (placement.index < 0)
        return;
    setRect(l, candidates[std::size_t(placement.index)].rect);
    l.clear = placement.clear;
    if (placement.hasLeader) {
        DrawnShape leader;
        leader.points = QPolygonF{placement.leader.p1(), placement.leader.p2()};
        leader.pen = pen(kDimension, 0.08);
        // The label is appended after its leader, so the present count is the index it will get;
        // appending it earlier would make this one too high.
        leader.leaderOf = int(m_layout.labels.size());
        m_layout.shapes.push_back(leader);
    }
    m_layout.labels.push_back(l);
}

SectionDrawingLayout LayoutBuilder::build()
{
    if (!(m_g.unit > 0))
        return m_layout;
    headingsAndNotes();
    if (m_g.hasOutline) {
        // The fill goes first and the stroke after the stress block, or the block's fill would
        // cover the triangle's edges.
        outline(false);
        if (searched())
            stressBlock();
        outline(true);
        if (searched())
            neutralAxis();
        bars();
        dimensions();
        if (searched()) {
            strains();
            forces();
        }
        placeDimensionTexts();
        placeNames();
        if (searched()) {
            placeStrainTexts();
            placeForceTexts();
        }
    }
    return m_layout;
}

void LayoutBuilder::headingsAndNotes()
{
    const double top = m_g.rect.top() + u(0.5);
    const auto heading = [&](const QRectF &panel, const QString &text) {
        fixed(label(text, kHeadingHeight, kInk, true), QPointF(panel.left() + u(1), top));
    };
    if (m_options.sectionHeading)
        heading(m_g.sectionPanel,
                //: %1 the orientation's stored caption ("Tipe 1"), %2 which fibre it compresses
                tr("Section, %1: %2")
                        .arg(QString::fromUtf8(typeCaption(m_calculation.type)),
                             orientationCompressed(m_calculation.type)));
    heading(m_g.strainPanel, tr("Strain"));
    heading(m_g.forcePanel, tr("Forces"));

    if (!searched() || !m_g.hasOutline) {
        const QString none = tr("No search, no strains or forces.");
        for (const QRectF &panel : {m_g.strainPanel, m_g.forcePanel}) {
            DrawnLabel l = label(none, kNoteHeight, kNote);
            const double width = std::min(l.rect.width(), panel.width() - u(1));
            l.text = QFontMetricsF(l.font, m_device).elidedText(none, Qt::ElideRight, width);
            l.rect.setWidth(width);
            fixed(l, QPointF(panel.center().x() - width / 2, m_g.bandTop));
        }
    }

    // The notes at the foot, the last on the bottom line.
    QStringList notes;
    if (!m_g.hasOutline)
        notes << tr("No section to draw: b and h do not give a triangle.");
    if (!result().hasResult) {
        QString reason = shownStatusText(result());
        if (searched())
            reason += tr(": drawn at the last trial depth of the search.");
        notes << reason;
    }
    if (m_g.offScale && m_g.hasOutline)
        notes << tr("What lies beyond the drawing is drawn at its edge, marked by a red "
                    "arrowhead.");
    double bottom = m_g.rect.bottom() - u(kNoteMargin);
    const double width = m_g.rect.width() - u(2);
    // Going backwards from the foot stacks the notes upwards while they still read in order from
    // the top.
    for (auto it = notes.crbegin(); it != notes.crend(); ++it) {
        DrawnLabel l = label(*it, kNoteHeight, kNote);
        l.text = QFontMetricsF(l.font, m_device).elidedText(*it, Qt::ElideRight, width);
        l.rect.setWidth(std::min(l.rect.width(), width));
        fixed(l, QPointF(m_g.rect.left() + u(1), bottom - l.rect.height()));
        bottom -= u(kNoteLineRoom);
    }
}

} // namespace layout

QString shownStatement(const Row &row)
{
    return QString::fromStdString(shownStatement(row, shownRowText(row).toStdString()));
}

QFont drawingFace()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    // The hint guides the choice of a substitute when none of the named families is installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

SectionDrawingLayout sectionDrawingLayout(const QRectF &rect, const Calculation &calculation,
                                          const SectionDrawingOptions &options,
                                          const QPaintDevice *device)
{
    return layout::LayoutBuilder(rect, calculation, options, device).build();
}

} // namespace tarvo
