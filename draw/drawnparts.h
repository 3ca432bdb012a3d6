// The parts a drawing is made of once it is laid out, for the section drawing and the charts
// alike: strokes and shapes in the order they are painted, and texts at the places they were
// given. One paint routine paints them on any QPainter device.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;

namespace tarvo {

// One stroke or shape of a drawing.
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

// One text of a drawing.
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

// The device a drawing's texts are measured on when none is given: a 1 x 1 image.
const QPaintDevice *referencePaintDevice();

// Paints shapes, then labels over them, within clip (logical units of the painter's device).
void paintDrawnParts(QPainter &painter, const QRectF &clip, const std::vector<DrawnShape> &shapes,
                     const std::vector<DrawnLabel> &labels);

} // namespace tarvo
