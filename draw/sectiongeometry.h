// Where the drawing of a calculation puts things: its three panels, the scale of the section,
// the range of depths drawn and the room around them, and the columns of the depth dimensions.
// Depths are mm below the compression fibre, which is at the top of the drawing in either
// orientation; lengths of the drawing are in the units of its rectangle.
#pragma once

#include "calc/calculation.h"
#include "report/rows.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace tarvo {

// How a drawing is to be made.
struct SectionDrawingOptions
{
    // The base length of text, pens and gaps, in the units of the rectangle; 0 takes it from
    // the rectangle's size.
    double unit = 0;
    // When above 0: the rectangle is on paper with this many of its units to a millimetre,
    // and the section is drawn at the largest standard scale (1:10, 1:20, 1:50, ...) that fits.
    double unitsPerPaperMm = 0;
    // The heading of the section's panel; a page that heads the drawing itself leaves it out.
    bool sectionHeading = true;
};

// A depth dimensioned on the left of the section, from the compression fibre.
struct DepthDimension
{
    RowId row;    // the row of the depth: h, d, d', c or a
    double depth; // mm below the fibre
};

// The depths dimensioned, the deepest first: it is drawn nearest the section, so that a text
// that does not fit beside its own dimension line has room beyond the line's end.
std::vector<DepthDimension> depthDimensions(const Calculation &calculation);

struct SectionDrawingGeometry
{
    bool hasOutline = false; // b and h give a triangle that can be drawn
    double unit = 0;         // base length of text, pens and gaps, in the units of rect
    QRectF rect;             // the whole drawing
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
    double bandTop = 0;      // the room for the drawn depths, between the headings above and
    double bandBottom = 0;   // the base's dimension and the notes below
    double paperScale = 0;   // N of the scale 1:N on paper, when drawn to a standard scale
    int dimensionColumns = 0; // the depth dimensions on the left of the section
    bool offScale = false;    // something lies beyond the drawn range, marked at its edge
    int noteLines = 0;        // the notes at the foot of the drawing

    // Whether a depth (mm) lies within the drawn range.
    bool shows(double depth) const;
    // The y of a depth (mm), held to the drawn range; a depth that is no number gives the
    // fibre.
    double yOfDepth(double depth) const;
    // Half the width of the triangle at a depth (mm), in drawing units; 0 outside it.
    double halfWidthAt(double depth, SectionType type) const;
    // Half the triangle's base, in drawing units.
    double halfBase() const { return baseDrawn / 2; }
    // The x of the dimension line of a column, 0 nearest the section.
    double dimensionX(int column) const;
    // The height of the drawing that its content needs: the room below the deepest depth
    // drawn that the scale left over is not needed.
    double neededHeight() const;
    // The scale on paper as it is written, "1:10", "2:1"; empty when not drawn to a standard
    // scale.
    QString scaleText() const;
};

SectionDrawingGeometry sectionDrawingGeometry(const QRectF &rect, const Calculation &calculation,
                                              const SectionDrawingOptions &options = {});

// The standard scale for a drawing that may show at most mmOnPaper millimetres on paper for
// each millimetre of the section: the largest of 1:1, 1:2, 1:5, 1:10, 1:20, ... and 2:1,
// 5:1, 10:1, ... that is not larger. Gives paper mm per section mm; 0 for no positive finite
// input.
double standardScale(double mmOnPaper);

} // namespace tarvo
