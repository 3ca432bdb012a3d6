// Checks of a drawing's layout, made without its own placement code: every text inside the
// drawing, none overlapping another, none crossed by a line or covering a mark (a bar, a dot,
// an arrowhead) other than its own leader.
#pragma once

#include "draw/sectionlayout.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace tarvo::test {

// Whether the segment from p to q meets the closed rectangle r: an end inside it, or a crossing
// of one of its edges.
inline bool segmentMeets(QPointF p, QPointF q, const QRectF &r)
{
    if (r.contains(p) || r.contains(q))
        return true;
    const auto side = [](QPointF a, QPointF b, QPointF c) {
        const double cross = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
        return (cross > 0) - (cross < 0);
    };
    // Two segments cross where each has the other's ends on its two sides (or on it); the
    // boxes of both must meet too, for segments on one line.
    const auto crosses = [&](QPointF a, QPointF b) {
        const bool boxesMeet = std::min(a.x(), b.x()) <= std::max(p.x(), q.x())
                && std::min(p.x(), q.x()) <= std::max(a.x(), b.x())
                && std::min(a.y(), b.y()) <= std::max(p.y(), q.y())
                && std::min(p.y(), q.y()) <= std::max(a.y(), b.y());
        return boxesMeet && side(p, q, a) * side(p, q, b) <= 0
                && side(a, b, p) * side(a, b, q) <= 0;
    };
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    for (int i = 0; i < 4; ++i) {
        if (crosses(corners[i], corners[(i + 1) % 4]))
            return true;
    }
    return false;
}

// The straight pieces of a stroked shape: a polyline's, or a polygon's edges.
inline std::vector<std::pair<QPointF, QPointF>> segmentsOf(const DrawnShape &shape)
{
    std::vector<std::pair<QPointF, QPointF>> segments;
    const QPolygonF &p = shape.points;
    if (shape.kind == DrawnShape::Kind::Circle || shape.pen.style() == Qt::NoPen)
        return segments;
    for (qsizetype i = 0; i + 1 < p.size(); ++i)
        segments.emplace_back(p[i], p[i + 1]);
    if (shape.kind == DrawnShape::Kind::Polygon && p.size() > 2)
        segments.emplace_back(p.last(), p.first());
    return segments;
}

// What a mark covers: a circle's box, or a filled polygon's (an arrowhead's).
inline QRectF markOf(const DrawnShape &shape)
{
    if (shape.kind == DrawnShape::Kind::Circle && !shape.points.isEmpty())
        return QRectF(shape.points.first() - QPointF(shape.radius, shape.radius),
                      QSizeF(2 * shape.radius, 2 * shape.radius));
    if (shape.kind == DrawnShape::Kind::Polygon && shape.brush.style() != Qt::NoBrush)
        return shape.points.boundingRect();
    return {};
}

// What stands in the way of the texts of layout, one line each; none when every text is clear.
inline QStringList textsInTheWay(const SectionDrawingLayout &layout)
{
    QStringList faults;
    const QRectF &drawing = layout.geometry.rect;
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const DrawnLabel &label = layout.labels[i];
        if (!drawing.contains(label.rect))
            faults << label.text + QStringLiteral(" is outside the drawing");
        for (std::size_t j = i + 1; j < layout.labels.size(); ++j) {
            if (label.rect.intersects(layout.labels[j].rect))
                faults << label.text + QStringLiteral(" overlaps ") + layout.labels[j].text;
        }
        for (const DrawnShape &shape : layout.shapes) {
            if (!shape.keptClear || shape.leaderOf == int(i))
                continue;
            for (const auto &[p, q] : segmentsOf(shape)) {
                if (segmentMeets(p, q, label.rect))
                    faults << QStringLiteral("%1 is crossed by the line %2,%3 - %4,%5")
                                      .arg(label.text)
                                      .arg(p.x())
                                      .arg(p.y())
                                      .arg(q.x())
                                      .arg(q.y());
            }
            const QRectF mark = markOf(shape);
            if (!mark.isNull() && mark.intersects(label.rect))
                faults << label.text + QStringLiteral(" covers a mark");
        }
    }
    return faults;
}

} // namespace tarvo::test
