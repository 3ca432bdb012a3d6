// Where a chart (chart.h) puts things in a rectangle, decided before anything is painted: the
// title, wrapped to the width, at the top; the legend at the foot, its entries kept whole and
// flowed into rows; the axes' titles and tick texts beside the plot, none clipped and none on
// another; and the plot with its bands, grid, lines and axes in the room left over. The ticks
// are as many round numbers as the plot's length holds apart. The canvas paints the layout as it
// is, on any QPainter device.
#pragma once

#include "draw/chart.h"
#include "draw/chartticks.h"
#include "draw/drawnparts.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>

#include <vector>

class QPaintDevice;
class QPainter;

namespace tarvo {

struct ChartOptions
{
    QFont font;          // of every text, the title in bold
    double lineUnit = 1; // the length of a stroke's width of 1, in the device's units
};

// An entry of the legend: its mark (a line's stroke or a band's colour) and its name.
struct ChartLegendEntry
{
    QString name;
    QRectF mark;
    QRectF text;
};

struct ChartLayout
{
    Chart chart; // what it shows
    QRectF rect; // the whole chart
    QRectF plot; // the area the values are drawn in
    AxisTicks x; // the axes as laid out, with their ticks
    AxisTicks y;
    std::vector<ChartLegendEntry> legend;
    std::vector<DrawnShape> shapes; // in the order they are painted, below the texts
    std::vector<DrawnLabel> labels;
    // Every text found room in the rectangle whole; false where the rectangle is smaller than
    // the chart's least size, and the texts that did not fit were shortened.
    bool fits = true;

    // The place of a value along each axis, in the rectangle's units.
    double xOf(double value) const;
    double yOf(double value) const;
};

// The chart laid out in rect, its texts measured for device (a screen's resolution when null).
ChartLayout chartLayout(const QRectF &rect, const Chart &chart, const ChartOptions &options,
                        const QPaintDevice *device = nullptr);

// The least size in which the chart's layout fits, texts and all, with a plot of some room.
QSizeF chartMinimumSize(const Chart &chart, const ChartOptions &options,
                        const QPaintDevice *device = nullptr);

// Paints a layout made for the painter's device.
void paintChartLayout(QPainter &painter, const ChartLayout &layout);

// Lays chart out in rect for the painter's device and paints it.
void paintChart(QPainter &painter, const QRectF &rect, const Chart &chart,
                const ChartOptions &options);

} // namespace tarvo
