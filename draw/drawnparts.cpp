/*
 * Paints a laid-out drawing: shapes in list order, so a later one covers an earlier, then labels
 * over them all. The painter's state is saved first and restored last, so the caller gets its pen,
 * font and clip back.
 */
#include "draw/drawnparts.h"

#include <QImage>
#include <QPainter>

namespace tarvo {

const QPaintDevice *referencePaintDevice()
{
    // Made on the first call and kept until the program ends; callers must not delete it.
    static const QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    return &image;
}

void paintDrawnParts(QPainter &painter, const QRectF &clip, const std::vector<DrawnShape> &shapes,
                     const std::vector<DrawnLabel> &labels)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Narrows a clip the caller has already set instead of replacing it.
    painter.setClipRect(clip, Qt::IntersectClip);
    for (const DrawnShape &shape : shapes) {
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
    for (const DrawnLabel &label : labels) {
        painter.setFont(label.font);
        painter.setPen(label.colour);
        if (label.upward) {
            painter.save();
            // The origin is moved before the turn, so the text pivots about its own baseline
            // start; the inner save keeps the turn from the next label.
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

} // namespace tarvo
