// A chart of lines against two axes, as the working window, the calculation sheet and any other
// view show it: what it shows, in the axes' own values, before anything is laid out. Its layout
// (chartlayout.h) finds the ticks, the room of every text and the place of every line for a
// rectangle; its canvas paints that on any QPainter device.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include <vector>

namespace tarvo {

struct ChartAxis
{
    QString title;            // with its unit: "As (mm2)"
    bool logarithmic = false; // ticks at powers of ten; only values above 0 are shown
    bool whole = false;       // ticks at whole numbers only: the passes of a search
    // The values the data needs; the axis reaches out from them to round ticks.
    double from = 0;
    double to = 1;
};

// How a line is stroked: its colour, its width in the chart's line units and its dashes.
struct ChartStroke
{
    QColor colour;
    double width = 1;
    Qt::PenStyle style = Qt::SolidLine;
};

struct ChartLine
{
    enum class Kind {
        Curve,   // through points
        Upright, // across the whole height at x = at
        Level,   // across the whole width at y = at
    };
    Kind kind = Kind::Curve;
    QString name; // its entry in the legend; none when empty
    ChartStroke stroke;
    std::vector<QPointF> points; // a curve's, in order
    double at = 0;
};

// A shaded band across the whole height, from x = from to x = to; an infinite end reaches the
// axis' end.
struct ChartBand
{
    QString name; // its entry in the legend
    QColor colour;
    double from = 0;
    double to = 0;
};

struct Chart
{
    QString title;
    ChartAxis x;
    ChartAxis y;
    std::vector<ChartBand> bands; // behind the lines
    std::vector<ChartLine> lines; // in the order they are painted
};

} // namespace tarvo
