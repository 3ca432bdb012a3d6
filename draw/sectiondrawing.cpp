/*
 * Paints a finished section layout, or makes one for the painter's device first and then paints
 * it.
 */
#include "draw/sectiondrawing.h"

#include <QPainter>

namespace tarvo {

void paintSectionLayout(QPainter &painter, const SectionDrawingLayout &layout)
{
    // Written as a negation so that a NaN unit is turned away too.
    if (!painter.isActive() || !(layout.geometry.unit > 0))
        return;
    paintDrawnParts(painter, layout.geometry.rect, layout.shapes, layout.labels);
}

void paintSectionDrawing(QPainter &painter, const QRectF &rect, const Calculation &calculation,
                         const SectionDrawingOptions &options)
{
    if (!painter.isActive())
        return;
    paintSectionLayout(painter, sectionDrawingLayout(rect, calculation, options, painter.device()));
}

} // namespace tarvo
