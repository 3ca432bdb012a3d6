// The drawing of a calculation: the section to scale in the orientation it was calculated for,
// with its bars, the neutral axis and the hatched stress block, its depths and base dimensioned,
// the strain diagram beside it and the forces at their lines of action. Plain QPainter vector
// drawing, so the working window, an image and a printed or PDF calculation sheet all show the
// same picture.
//
// The drawing is made in two steps: sectionlayout.h decides what goes where (sectiongeometry.h
// gives the scale and the room), and this canvas paints it.
#pragma once

#include "draw/sectionlayout.h"

class QPainter;

namespace tarvo {

// Paints the section of calculation to scale inside rect (logical units of the painter's
// device), with the strain diagram and forces beside it; works on any QPainter device
// (a widget, a QImage, a QPdfWriter page, a printer). Draws only the outline (or nothing
// sensible: a short note) when the search did not run.
void paintSectionDrawing(QPainter &painter, const QRectF &rect, const Calculation &calculation,
                         const SectionDrawingOptions &options = {});

// Paints a layout made for the painter's device.
void paintSectionLayout(QPainter &painter, const SectionDrawingLayout &layout);

} // namespace tarvo
