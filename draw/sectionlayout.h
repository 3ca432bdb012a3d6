// What the drawing of a calculation draws, decided before anything is painted: every stroke and
// shape in the order it is painted, and every text with the place it was given, clear of the
// others and of the lines. The canvas (sectiondrawing.h) paints it as it is.
#pragma once

#include "report.h"
#include "sectiongeometry.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <vector>

class QPaintDevice;

namespace tarvo {

// The face of the drawing's text and of the calculation sheet's: Liberation Sans, which the
// package brings, else the nearest sans-serif face there is.
QFont drawingFace();

// A row of the working as the drawing and the sheet state it: its symbol, its value as the
// working shows it and its unit, "c = 236.56 mm".
QString rowStatement(const ReportRow &row);

// One stroke or shape of the drawing.
struct DrawnShape
{
    enum class Kind {
        Polyline, // points joined, not closed
        Polygon,  // points joined and closed
        Circle,   // about points[0], of radius
    };
    Kind kind = Kind::Polyline;
    QPolygonF points;
    double radius = 0;
    QPen pen = QPen(Qt::NoPen);
    QBrush brush = QBrush(Qt::NoBrush);
    // The texts keep clear of it: every line and every mark (a bar, a dot, an arrowhead); not
    // the fills of areas under them (the concrete, the stress block, the strain diagram).
    bool keptClear = true;
    // The index of the label it leads to, for a leader; -1 otherwise.
    int leaderOf = -1;
};

// One text of the drawing.
struct DrawnLabel
{
    QString text;
    QFont font;
    QColor colour;
    QPointF origin;      // the start of its baseline
    bool upward = false; // turned to read upwards about its origin
    QRectF rect;         // what it covers: its advance by its ascent and descent, turned with it
    bool clear = true;   // it found a place clear of every other text and line
};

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
