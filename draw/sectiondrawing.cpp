/*
 * Paints a finished layout with plain QPainter calls: the shapes in their stored order, then the
 * labels, so that text lies over the lines. paintSectionDrawing first has the layout made for the
 * painter's own device, so that text is measured with the metrics it is painted with. The
 * painter's state is restored at the end.
 */
#include "sectiondrawing.h"

#include <QPainter>

namespace tarvo {

void paintSectionLayout(QPainter &painter, const SectionDrawingLayout &layout)
{
    // The negated comparison turns away NaN as well as 0, the unit sectionDrawingGeometry leaves
    // for an unusable rectangle.
    if (!painter.isActive() || !(layout.geometry.unit > 0))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setClipRect(layout.geometry.rect, Qt::IntersectClip);
    for (const DrawnShape &shape : layout.shapes) {
        painter.setPen(shape.pen);
        painter.setBrush(shape.brush);
        switch (shape.kind) {
        case DrawnShape::Kind::Polyline:
            painter.drawPolyline(shape.points);
            break;
        case DrawnShape::Kind::Polygon:
            painter.drawPolygon(shape.points);
            break;
        case DrawnShape::Kind::Circle:
            if (!shape.points.isEmpty())
                painter.drawEllipse(shape.points.first(), shape.radius, shape.radius);
            break;
        }
    }
    for (const DrawnLabel &label : layout.labels) {
        painter.setFont(label.font);
        painter.setPen(label.colour);
        if (label.upward) {
            // The turn by -90 about the label's origin makes its baseline run up the page; the
            // inner save keeps it from the labels that follow.
            painter.save();
            painter.translate(label.origin);
            painter.rotate(-90);
            painter.drawText(QPointF(0, 0), label.text);
            painter.restore();
        } else {
            painter.drawText(label.origin, label.text);
        }
    }
    painter.restore();
}

void paintSectionDrawing(QPainter &painter, const QRectF &rect, const Calculation &calculation,
                         const SectionDrawingOptions &options)
{
    if (!painter.isActive())
        return;
    paintSectionLayout(painter, sectionDrawingLayout(rect, calculation, options, painter.device()));
}

} // namespace tarvo
