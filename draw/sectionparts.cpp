// The section in the drawing's layout: the concrete, the stress block, the neutral axis, the
// bars and their names, the depths and the base dimensioned with their values.
#include "draw/layoutbuilder.h"

#include "data/numbertext.h"
#include "report/vocabulary.h"
#include "data/calctext.h"

#include <numbers>

namespace tarvo::layout {

namespace {

// "h = 600 mm": an input with its symbol and unit as the boxes name them.
QString inputStatement(const SectionData &section, std::string_view symbol)
{
    for (std::size_t i = 0; i < kInputInfo.size(); ++i) {
        const InputInfo &info = kInputInfo[i];
        if (symbol == info.symbol)
            return QString::fromUtf8(info.symbol) + QStringLiteral(" = ")
                    + shownNumber(numberToText(section.*kInputFields[i])) + QLatin1Char(' ')
                    + QString::fromUtf8(info.unit);
    }
    return {};
}

// The part of a polygon between two heights, y1 <= y2 (Sutherland and Hodgman).
QPolygonF clippedToBand(const QPolygonF &polygon, double y1, double y2)
{
    const auto clip = [](const QPolygonF &in, double y, bool keepBelow) {
        QPolygonF out;
        const auto inside = [&](const QPointF &p) { return keepBelow ? p.y() >= y : p.y() <= y; };
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF a = in[i];
            const QPointF b = in[(i + 1) % in.size()];
            if (inside(a))
                out << a;
            if (inside(a) != inside(b)) {
                const double t = (y - a.y()) / (b.y() - a.y());
                out << QPointF(a.x() + t * (b.x() - a.x()), y);
            }
        }
        return out;
    };
    return clip(clip(polygon, y1, true), y2, false);
}

// The part of a segment inside a convex polygon (Cyrus and Beck); a null line when none.
QLineF clippedToConvex(const QLineF &line, const QPolygonF &polygon)
{
    if (polygon.size() < 3)
        return {};
    QPointF centre;
    for (const QPointF &p : polygon)
        centre += p;
    centre /= double(polygon.size());
    double t0 = 0;
    double t1 = 1;
    const QPointF d = line.p2() - line.p1();
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % polygon.size()];
        QPointF normal(b.y() - a.y(), a.x() - b.x());
        // Inward, towards the centre.
        if (QPointF::dotProduct(normal, centre - a) < 0)
            normal = -normal;
        const double denominator = QPointF::dotProduct(normal, d);
        const double numerator = QPointF::dotProduct(normal, line.p1() - a);
        if (denominator == 0) {
            if (numerator < 0)
                return {};
            continue;
        }
        const double t = -numerator / denominator;
        if (denominator > 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return {};
    }
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

} // namespace

QPolygonF LayoutBuilder::triangle() const
{
    const double x = m_g.axisX;
    const double w = halfBase();
    const double top = y(0);
    const double bottom = y(m_g.height);
    QPolygonF points;
    if (m_calculation.type == SectionType::Tipe1)
        points << pt(x, top) << pt(x + w, bottom) << pt(x - w, bottom);
    else
        points << pt(x - w, top) << pt(x + w, top) << pt(x, bottom);
    return points;
}

void LayoutBuilder::outline(bool stroke)
{
    const QPolygonF points = triangle();
    if (stroke)
        polygon(points, pen(kInk, 0.28), Qt::NoBrush, true);
    else
        polygon(points, Qt::NoPen, kConcrete, false);
}

void LayoutBuilder::stressBlock()
{
    // The part of the triangle between the fibre and the depth a.
    const double a = result().a;
    const QPolygonF block = clippedToBand(triangle(), std::min(y(0), y(a)), std::max(y(0), y(a)));
    if (block.size() < 3 || !(block.boundingRect().height() > 0))
        return;
    polygon(block, Qt::NoPen, kBlockFill, false);
    // Lines at 45 degrees, rising to the right, a gap apart.
    const QRectF box = block.boundingRect();
    const double gap = u(1.1);
    const int count = int(std::min((box.width() + box.height()) / gap, 2000.0)) + 1;
    const QPen hatch = pen(kHatch, 0.1);
    for (int i = 0; i <= count; ++i) {
        const double x0 = box.left() - box.height() + i * gap;
        const QLineF inside
                = clippedToConvex(QLineF(x0, box.bottom(), x0 + box.height(), box.top()), block);
        if (!inside.isNull() && inside.length() > 0)
            line(inside.x1(), inside.y1(), inside.x2(), inside.y2(), hatch);
    }
    polygon(block, pen(kHatch, 0.16), Qt::NoBrush, true);
}

void LayoutBuilder::neutralAxis()
{
    const double yc = y(result().c);
    const double left = m_g.axisX - halfBase() - u(1.5);
    const double right = m_g.axisX + halfBase() + u(1.5);
    line(left, yc, right, yc, pen(kNeutralAxis, 0.3, Qt::DashDotLine));
    // It goes on through the strain diagram, where the strain is 0.
    line(m_g.strainPanel.left(), yc, m_g.strainPanel.right(), yc,
         pen(kNeutralAxis, 0.12, Qt::DashDotLine));
    m_names.push_back({tr("N.A."), kNeutralAxis, QPointF(right, yc), false});
}

void LayoutBuilder::bars()
{
    struct Bar
    {
        double depth;
        double area;
        QString name;
    };
    const SectionData &s = section();
    const double h = m_g.height;
    const Bar list[]
            = {{s.dPrime, s.AsPrime, QStringLiteral("A's")}, {s.d, s.As, QStringLiteral("As")}};
    for (const Bar &bar : list) {
        const bool outside = !(bar.depth >= 0 && bar.depth <= h);
        const double yb = y(bar.depth);
        // A circle of the bar's area to scale, held between a readable least and most size.
        const double radius = clampFinite(
                std::sqrt(std::abs(bar.area) / std::numbers::pi) * m_g.scale, u(0.9), u(3.2));
        const QColor edge = outside || bar.area < 0 ? kWarned : kSteel;
        circle(pt(m_g.axisX, yb), radius, pen(edge, bar.area > 0 ? 0.12 : 0.25),
               bar.area > 0 ? QBrush(edge) : QBrush(Qt::white));
        if (!m_g.shows(bar.depth)) {
            const double down = bar.depth > m_g.shownTo ? 1 : -1;
            arrowhead(m_g.axisX, yb + down * (radius + u(1.4)), 0, down, kWarned, 1.2);
        }
        m_names.push_back({bar.name, edge, pt(m_g.axisX + radius, yb), true});
    }
}

void LayoutBuilder::dimensions()
{
    const double top = y(0);
    const double h = m_g.height;
    const QPen extensionPen = pen(kDimension, 0.08);
    // An extension line from the outline at a depth out past a dimension line at x.
    const auto extension = [&](double depth, double x) {
        const bool inside = depth >= 0 && depth <= h;
        const double from = m_g.axisX - (inside ? halfWidth(depth) : halfBase()) - u(0.6);
        line(from, y(depth), x - u(0.6), y(depth), extensionPen);
    };
    const std::vector<DepthDimension> dims = depthDimensions(m_calculation);
    for (std::size_t column = 0; column < dims.size(); ++column) {
        const DepthDimension &dim = dims[column];
        const double x = m_g.dimensionX(int(column));
        const double end = y(dim.depth);
        extension(dim.depth, x);
        const double y1 = std::min(top, end);
        const double y2 = std::max(top, end);
        line(x, y1, x, y2, pen(kDimension, 0.12));
        if (y2 - y1 > u(0.4)) {
            const double size = std::min(1.0, (y2 - y1) / u(2.2));
            arrowhead(x, y1, 0, -1, kDimension, size);
            arrowhead(x, y2, 0, 1, kDimension, size);
        }
        const QString text = rowInfo(dim.row).group == RowGroup::Section
                ? inputStatement(section(), rowInfo(dim.row).key)
                : m_rows.statement(dim.row);
        m_dimensionTexts.push_back({text, x, top, end});
    }
    if (!dims.empty())
        extension(0, m_g.dimensionX(int(dims.size()) - 1));

    // The base: below the section in Tipe1, above it in Tipe2. Its dimension line clears
    // whatever is drawn beyond the base: bars, and the marks of those beyond the drawing.
    const bool baseOnTop = m_calculation.type == SectionType::Tipe2;
    const double edge = baseOnTop ? top : y(h);
    const double side = baseOnTop ? -1 : 1;
    const double outer = baseOnTop ? y(m_g.shownFrom) : y(m_g.shownTo);
    const SectionData &s = section();
    const bool beyond = baseOnTop ? !(s.dPrime >= 0 && s.d >= 0) : !(s.dPrime <= h && s.d <= h);
    m_baseY = outer + side * u(baseDimensionOffset(beyond));
    const double w = halfBase();
    for (const double ex : {m_g.axisX - w, m_g.axisX + w})
        line(ex, edge + side * u(0.6), ex, m_baseY + side * u(0.6), extensionPen);
    const double left = m_g.axisX - w;
    const double right = m_g.axisX + w;
    line(left, m_baseY, right, m_baseY, pen(kDimension, 0.12));
    if (right - left > u(0.4)) {
        const double size = std::min(1.0, (right - left) / u(2.2));
        arrowhead(left, m_baseY, -1, 0, kDimension, size);
        arrowhead(right, m_baseY, 1, 0, kDimension, size);
    }
}

void LayoutBuilder::placeDimensionTexts()
{
    // Beside its line on the left, reading upwards: within the span of its dimension where
    // there is room, nearest its middle, else beyond its end, else anywhere along the line.
    const double bandTop = m_g.rect.top() + u(kHeadingRoom);
    const double bandBottom = m_g.rect.bottom() - u(kTextClearance);
    for (const DimensionText &dim : m_dimensionTexts) {
        DrawnLabel l = label(dim.text, kTextHeight, kDimension, false, true);
        const double length = l.rect.height();
        const double right = dim.x - u(0.6);
        const double left = right - l.rect.width();
        const double spanTop = std::min(dim.y1, dim.y2);
        const double spanBottom = std::max(dim.y1, dim.y2);
        const bool down = dim.y2 >= dim.y1;
        const double middle = (spanTop + spanBottom) / 2 - length / 2;
        struct Scored
        {
            int kind;
            double distance;
            double top;
        };
        // Every step along the line, or where the text is longer than the room, its middle.
        std::vector<Scored> tops;
        const double room = (bandBottom - length - bandTop) / u(kStep);
        const int places = room >= 0 ? int(std::min(room, kMostPlaces)) + 1 : 0;
        if (places == 0)
            tops.push_back({2, 0, middle});
        for (int i = 0; i < places; ++i) {
            const double top = bandTop + i * u(kStep);
            const double bottom = top + length;
            int kind = 2;
            double distance = std::abs(top - middle);
            if (top >= spanTop + u(0.5) && bottom <= spanBottom - u(0.5)) {
                kind = 0;
            } else if (down ? top >= spanBottom + u(0.8) : bottom <= spanTop - u(0.8)) {
                kind = 1;
                distance = down ? top - spanBottom : spanTop - bottom;
            }
            tops.push_back({kind, distance, top});
        }
        std::stable_sort(tops.begin(), tops.end(), [](const Scored &a, const Scored &b) {
            return a.kind != b.kind ? a.kind < b.kind : a.distance < b.distance;
        });
        std::vector<LabelCandidate> candidates;
        for (const Scored &s : tops)
            candidates.emplace_back().rect = QRectF(left, s.top, l.rect.width(), length);
        placed(l, candidates);
    }

    // The base's text, on the outer side of its line, under or over its middle.
    const bool baseOnTop = m_calculation.type == SectionType::Tipe2;
    DrawnLabel l = label(inputStatement(section(), "b"), kTextHeight, kDimension);
    const QSizeF size = l.rect.size();
    const double top = baseOnTop ? m_baseY - u(0.4) - size.height() : m_baseY + u(0.4);
    const QRectF preferred(QPointF(m_g.axisX - size.width() / 2, top), size);
    const QRectF limits = baseOnTop ? QRectF(m_g.sectionPanel.left(), m_g.rect.top(),
                                             m_g.sectionPanel.width(), m_baseY - m_g.rect.top())
                                    : QRectF(m_g.sectionPanel.left(), m_baseY,
                                             m_g.sectionPanel.width(), m_g.rect.bottom() - m_baseY);
    placed(l, around(preferred, limits, u(kStep), 0.5, [](LabelCandidate &) {}));
}

void LayoutBuilder::placeNames()
{
    // On the right of the section at the height of what they name, moved up or down with a
    // slanting leader where that is taken.
    const double labelX = m_g.axisX + halfBase() + u(2.5);
    const QRectF limits(labelX, m_g.rect.top() + u(kHeadingRoom), m_g.sectionPanel.right() - labelX,
                        m_g.rect.height() - u(kHeadingRoom));
    for (const Name &name : m_names) {
        DrawnLabel l = label(name.text, kTextHeight, name.colour);
        const QRectF preferred(QPointF(labelX, name.anchor.y() - l.rect.height() / 2),
                               l.rect.size());
        const QPointF anchor = name.anchor;
        const bool always = name.always;
        const double near = u(1);
        placed(l, around(preferred, limits, u(kStep), 4, [&](LabelCandidate &c) {
                   c.leaderFrom = anchor;
                   c.hasLeader = always || std::abs(c.rect.center().y() - anchor.y()) > near;
               }));
    }
}

} // namespace tarvo::layout
