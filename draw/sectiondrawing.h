// The drawing of a calculation: the section to scale in the orientation it was calculated for,
// with its bars, the neutral axis and the hatched stress block, the strain diagram beside it and
// the forces at their lines of action. Plain QPainter vector drawing, so the working window,
// an image and a printed or PDF calculation sheet all show the same picture.
#pragma once

#include "calculation.h"

#include <QRectF>

class QFont;
class QPainter;

namespace tarvo {

// The face of the drawing's text and of the calculation sheet's: Liberation Sans, which the
// package brings, else the nearest sans-serif face there is.
QFont drawingFace();

// Paints the section of calculation to scale inside rect (logical units of the painter's
// device), with the strain diagram and forces beside it; works on any QPainter device
// (a widget, a QImage, a QPdfWriter page, a printer). Draws only the outline (or nothing
// sensible: a short note) when the search did not run.
void paintSectionDrawing(QPainter &painter, const QRectF &rect, const Calculation &calculation);

// Where paintSectionDrawing puts things inside rect. Depths are mm below the compression
// fibre, which is at the top of the drawing in either orientation.
struct SectionDrawingGeometry
{
    bool hasOutline = false; // b and h give a triangle that can be drawn
    double unit = 0;         // base length of text, pens and gaps, in the units of rect
    QRectF sectionPanel;     // the section with its dimensions
    QRectF strainPanel;      // the strain diagram
    QRectF forcePanel;       // the forces
    double fibreY = 0;       // y of the compression fibre, depth 0
    double axisX = 0;        // x of the triangle's axis of symmetry
    double scale = 0;        // drawing units per mm, the same across and down: heightDrawn / height
    double width = 0;        // of the triangle's base, mm (|b|)
    double height = 0;       // of the triangle, mm (|h|)
    double shownFrom = 0;    // the range of depths drawn, mm: what lies beyond is drawn at
    double shownTo = 0;      // the nearer edge and marked
    double heightDrawn = 0;  // the triangle's height, in drawing units
    double baseDrawn = 0;    // the triangle's base, in drawing units

    // Whether a depth (mm) lies within the drawn range.
    bool shows(double depth) const;
    // The y of a depth (mm), held to the drawn range; a depth that is no number gives the
    // fibre.
    double yOfDepth(double depth) const;
    // Half the width of the triangle at a depth (mm), in drawing units; 0 outside it.
    double halfWidthAt(double depth, SectionType type) const;
};

SectionDrawingGeometry sectionDrawingGeometry(const QRectF &rect, const Calculation &calculation);

} // namespace tarvo
