// What the drawing of a calculation draws, decided before anything is painted: every stroke and
// shape in the order it is painted, and every text with the place it was given, clear of the
// others and of the lines. The canvas (sectiondrawing.h) paints it as it is.
#pragma once

#include "draw/drawnparts.h"
#include "report/format.h"
#include "report/rows.h"
#include "draw/sectiongeometry.h"

#include <QFont>
#include <QString>

#include <vector>

class QPaintDevice;

namespace tarvo {

// The face of the drawing's text and of the calculation sheet's: Liberation Sans, which the
// package brings, else the nearest sans-serif face there is.
QFont drawingFace();

// A row of the working as the drawing and the sheet state it: its symbol, its value as the
// working shows it and its unit, "c = 236.56 mm".
QString shownStatement(const Row &row);

struct SectionDrawingLayout
{
    SectionDrawingGeometry geometry;
    std::vector<DrawnShape> shapes; // in the order they are painted, below the texts
    std::vector<DrawnLabel> labels;
};

// The drawing of calculation inside rect, with its texts measured for device (a screen's
// resolution when null). Nothing when rect is empty or not finite.
SectionDrawingLayout sectionDrawingLayout(const QRectF &rect, const Calculation &calculation,
                                          const SectionDrawingOptions &options = {},
                                          const QPaintDevice *device = nullptr);

} // namespace tarvo
