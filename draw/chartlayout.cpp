#include "draw/chartlayout.h"

#include "draw/charttexts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvo {

namespace {

// The room around and between the chart's parts, in lines of its text.
constexpr double kPad = 0.5;         // around the chart
constexpr double kTitleGap = 0.7;    // below the title, over the top tick's text
constexpr double kTickLength = 0.35; // outside the plot
constexpr double kTickGap = 0.25;    // between a tick and its text
constexpr double kAxisTitleGap = 0.3;
constexpr double kLegendGap = 0.6; // above the legend
constexpr double kEntryGap = 1.2;  // between two entries of a row of the legend
constexpr double kRowGap = 0.2;    // between two rows of it
constexpr double kMarkLength = 2.2;
constexpr double kMarkGap = 0.4;
constexpr double kSwatchHeight = 0.7;
// The least plot, each way.
constexpr double kLeastPlot = 5;
// Ticks: the texts of a vertical axis this many lines apart at the least, those of a horizontal
// one this far apart side by side; at most this many of them.
constexpr double kTickTextPitch = 1.5;
constexpr double kTickTextGap = 1.0;
constexpr std::size_t kMostTicks = 11;

const QColor kAxisColour(0x50, 0x50, 0x50);
const QColor kGridColour(0xe2, 0xe2, 0xe2);

// value held within low to high, or at low where the room is none (high below low).
double held(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

// The fraction along an axis of a value, 0 at its start and 1 at its end.
double fractionOf(const AxisTicks &axis, double value)
{
    if (axis.logarithmic) {
        const double low = std::log10(axis.from);
        const double span = std::log10(axis.to) - low;
        return span > 0 ? (std::log10(value) - low) / span : 0;
    }
    const double span = axis.to - axis.from;
    return span > 0 ? (value - axis.from) / span : 0;
}

QPen strokePen(const ChartStroke &stroke, double lineUnit)
{
    return QPen(stroke.colour, stroke.width * lineUnit, stroke.style, Qt::FlatCap, Qt::MiterJoin);
}

// Whether a set of ticks leaves their texts room along an axis of the given length.
using TicksFit = std::function<bool(const AxisTicks &)>;

// The finest round ticks of the axis whose texts fit, at most kMostTicks of them; the coarsest
// tried when none does.
AxisTicks chosenTicks(const ChartAxis &axis, const TicksFit &fits)
{
    double from = axis.from;
    double to = axis.to;
    if (axis.logarithmic) {
        if (!(from > 0) || !std::isfinite(from))
            from = 1;
        if (!(to > 0) || !std::isfinite(to))
            to = from * 10;
    } else {
        if (!std::isfinite(from))
            from = 0;
        if (!std::isfinite(to))
            to = from + 1;
    }
    AxisTicks ticks;
    double step = axis.logarithmic
            ? 1
            : niceStep(std::abs(to - from) / double(kMostTicks - 1), axis.whole);
    for (int tried = 0; tried < 64; ++tried, step = nextNiceStep(step)) {
        ticks = axis.logarithmic ? logTicks(from, to, step) : linearTicks(from, to, step);
        if (ticks.values.size() <= kMostTicks && fits(ticks))
            break;
    }
    return ticks;
}

// One entry of the legend, measured: its name and its width with its mark.
struct Entry
{
    QString name;
    const ChartStroke *stroke = nullptr; // a line's; null for a band
    QColor colour;                       // a band's
    double width = 0;
};

class Builder
{
public:
    Builder(const QRectF &rect, const Chart &chart, const ChartOptions &options,
            const QPaintDevice *device)
        : m_texts(options.font, device), m_lineUnit(options.lineUnit)
    {
        m_layout.chart = chart;
        m_layout.rect = rect.normalized();
        m_em = m_texts.line();
        m_inner = m_layout.rect.adjusted(kPad * m_em, kPad * m_em, -kPad * m_em, -kPad * m_em);
        for (const ChartLine &line : chart.lines) {
            if (!line.name.isEmpty())
                addEntry({line.name, &line.stroke, {}, 0});
        }
        for (const ChartBand &band : chart.bands)
            addEntry({band.name, nullptr, band.colour, 0});
    }

    ChartLayout build()
    {
        if (!(m_em > 0) || !(m_inner.width() > 0) || !(m_inner.height() > 0)) {
            m_layout.fits = false;
            return m_layout;
        }
        const double top = placeTitle();
        const double bottom = placeLegend();
        placeAxes(top, bottom);
        drawPlot();
        return m_layout;
    }

    // The size the chart needs at the least by the room of each part: the widest legend entry,
    // word of the title or axis title, or the axes' texts beside a plot of the least size; and
    // the title, the axes and the legend above and below that plot at that width.
    QSizeF estimatedLeastSize() const
    {
        const Chart &chart = m_layout.chart;
        const double plot = kLeastPlot * m_em;
        double inner = m_texts.width(chart.x.title);
        for (const Entry &entry : m_entries)
            inner = std::max(inner, entry.width);
        for (const QString &word : chart.title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            inner = std::max(inner, m_texts.boldWidth(word));
        const AxisTicks y = chosenTicks(chart.y, [&](const AxisTicks &ticks) {
            return plot >= double(ticks.values.size() - 1) * kTickTextPitch * m_em;
        });
        const AxisTicks x = chosenTicks(chart.x, [&](const AxisTicks &ticks) {
            return m_texts.widestTick(ticks) + kTickTextGap * m_em
                    <= plot / double(ticks.values.size() - 1);
        });
        inner = std::max(
                inner,
                (chart.y.title.isEmpty() ? 0 : (1 + kAxisTitleGap) * m_em) + m_texts.widestTick(y)
                        + (kTickGap + kTickLength) * m_em + plot
                        + (x.values.empty() ? 0 : m_texts.tickWidth(x, x.values.back()) / 2));
        const double title = chart.title.isEmpty()
                ? 0
                : double(m_texts.wrappedBold(chart.title, inner).size()) * m_texts.boldLine();
        const double rows = double(legendRows(inner).size());
        const double legend = rows > 0 ? (rows + (rows - 1) * kRowGap + kLegendGap) * m_em : 0;
        const double below = (kTickLength + kTickGap + 1) * m_em
                + (chart.x.title.isEmpty() ? 0 : (kAxisTitleGap + 1) * m_em);
        const double height = title + kTitleGap * m_em
                + std::max(plot, m_texts.width(chart.y.title)) + below + legend;
        return {inner + 2 * kPad * m_em, height + 2 * kPad * m_em};
    }

private:
    void addEntry(Entry entry)
    {
        for (const Entry &e : m_entries) {
            if (e.name == entry.name)
                return;
        }
        entry.width = (kMarkLength + kMarkGap) * m_em + m_texts.width(entry.name);
        m_entries.push_back(entry);
    }

    void shape(DrawnShape::Kind kind, QPolygonF points, const QPen &pen,
               const QBrush &brush = Qt::NoBrush)
    {
        DrawnShape s;
        s.kind = kind;
        s.points = std::move(points);
        s.pen = pen;
        s.brush = brush;
        s.keptClear = false;
        m_layout.shapes.push_back(s);
    }
    void line(QPointF from, QPointF to, const QPen &pen)
    {
        shape(DrawnShape::Kind::Polyline, QPolygonF{from, to}, pen);
    }

    // The title, centred line by line from the top; gives the y below it.
    double placeTitle()
    {
        const QString &title = m_layout.chart.title;
        double y = m_inner.top();
        if (title.isEmpty())
            return y + kTitleGap * m_em;
        for (QString text : m_texts.wrappedBold(title, m_inner.width())) {
            if (m_texts.boldWidth(text) > m_inner.width()) {
                m_layout.fits = false;
                text = m_texts.elided(text, m_inner.width(), true);
            }
            const double w = m_texts.boldWidth(text);
            m_layout.labels.push_back(
                    m_texts.label(text, QPointF(m_inner.center().x() - w / 2, y), true));
            y += m_texts.boldLine();
        }
        return y + kTitleGap * m_em;
    }

    // The legend's entries flowed into rows at the foot, each row centred; gives the y above it.
    // The legend's entries flowed into rows of at most width, by their indices.
    std::vector<std::vector<std::size_t>> legendRows(double width) const
    {
        std::vector<std::vector<std::size_t>> rows;
        double rowWidth = 0;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            const double w = m_entries[i].width;
            if (rows.empty() || rowWidth + kEntryGap * m_em + w > width) {
                rows.push_back({i});
                rowWidth = w;
            } else {
                rows.back().push_back(i);
                rowWidth += kEntryGap * m_em + w;
            }
        }
        return rows;
    }

    double placeLegend()
    {
        const std::vector<std::vector<std::size_t>> rows = legendRows(m_inner.width());
        if (rows.empty())
            return m_inner.bottom();
        const double height = double(rows.size()) * m_em + double(rows.size() - 1) * kRowGap * m_em;
        double y = m_inner.bottom() - height;
        for (const std::vector<std::size_t> &row : rows) {
            double width = -kEntryGap * m_em;
            for (const std::size_t i : row)
                width += kEntryGap * m_em + std::min(m_entries[i].width, m_inner.width());
            double x = std::max(m_inner.left(), m_inner.center().x() - width / 2);
            for (const std::size_t i : row)
                x += placeEntry(m_entries[i], QPointF(x, y)) + kEntryGap * m_em;
            y += (1 + kRowGap) * m_em;
        }
        return m_inner.bottom() - height - kLegendGap * m_em;
    }

    // An entry from topLeft; gives its width.
    double placeEntry(const Entry &entry, QPointF topLeft)
    {
        const QRectF mark(topLeft, QSizeF(kMarkLength * m_em, m_em));
        if (entry.stroke) {
            line(QPointF(mark.left(), mark.center().y()), QPointF(mark.right(), mark.center().y()),
                 strokePen(*entry.stroke, m_lineUnit));
        } else {
            const double h = kSwatchHeight * m_em;
            const QRectF swatch(mark.left(), mark.center().y() - h / 2, mark.width(), h);
            shape(DrawnShape::Kind::Polygon, QPolygonF(swatch), Qt::NoPen, entry.colour);
        }
        const double textLeft = mark.right() + kMarkGap * m_em;
        QString text = entry.name;
        if (textLeft + m_texts.width(text) > m_inner.right()) {
            m_layout.fits = false;
            text = m_texts.elided(text, std::max(0.0, m_inner.right() - textLeft));
        }
        const DrawnLabel label = m_texts.label(text, QPointF(textLeft, topLeft.y()));
        m_layout.labels.push_back(label);
        m_layout.legend.push_back({text, mark, label.rect});
        return label.rect.right() - topLeft.x();
    }

    // The plot between top and bottom, the vertical axis' texts on its left and the horizontal
    // one's below it, with ticks that fit the room.
    void placeAxes(double top, double bottom)
    {
        const Chart &chart = m_layout.chart;
        const double below = (kTickLength + kTickGap + 1) * m_em
                + (chart.x.title.isEmpty() ? 0 : (kAxisTitleGap + 1) * m_em);
        QRectF plot(QPointF(m_inner.left(), top), QPointF(m_inner.right(), bottom - below));
        m_layout.y = chosenTicks(chart.y, [&](const AxisTicks &ticks) {
            return plot.height() >= double(ticks.values.size() - 1) * kTickTextPitch * m_em;
        });
        const double yTexts = m_texts.widestTick(m_layout.y);
        plot.setLeft(m_inner.left() + (chart.y.title.isEmpty() ? 0 : (1 + kAxisTitleGap) * m_em)
                     + yTexts + (kTickGap + kTickLength) * m_em);
        // The last tick's text is centred on the plot's right edge: the plot leaves it room,
        // as the ticks that fit the plot left over need.
        double right = 0;
        for (int round = 0; round < 4; ++round) {
            plot.setRight(m_inner.right() - right);
            m_layout.x = chosenTicks(chart.x, [&](const AxisTicks &ticks) {
                const double pitch = plot.width() / double(ticks.values.size() - 1);
                return m_texts.widestTick(ticks) + kTickTextGap * m_em <= pitch;
            });
            const double needed = m_layout.x.values.empty()
                    ? 0
                    : m_texts.tickWidth(m_layout.x, m_layout.x.values.back()) / 2;
            if (needed <= right)
                break;
            right = needed;
        }
        m_layout.plot = plot;
        if (!(plot.width() >= kLeastPlot * m_em) || !(plot.height() >= kLeastPlot * m_em)
            || m_texts.width(chart.y.title) > plot.height()
            || m_texts.width(chart.x.title) > m_inner.width())
            m_layout.fits = false;
        placeTickTexts();
        placeAxisTitles();
    }

    void placeTickTexts()
    {
        const QRectF &plot = m_layout.plot;
        const double half = m_em / 2;
        for (const double value : m_layout.y.values) {
            const double y = m_layout.yOf(value);
            const double w = m_texts.tickWidth(m_layout.y, value);
            tickText(m_layout.y, value,
                     QPointF(plot.left() - (kTickLength + kTickGap) * m_em - w, y - half));
        }
        for (const double value : m_layout.x.values) {
            const double x = m_layout.xOf(value);
            const double w = m_texts.tickWidth(m_layout.x, value);
            tickText(m_layout.x, value,
                     QPointF(x - w / 2, plot.bottom() + (kTickLength + kTickGap) * m_em));
        }
    }

    void tickText(const AxisTicks &axis, double value, QPointF topLeft)
    {
        if (!axis.logarithmic) {
            m_layout.labels.push_back(m_texts.label(linearTickText(value, axis.step), topLeft));
            return;
        }
        const DrawnLabel ten = m_texts.label(QStringLiteral("10"), topLeft);
        m_layout.labels.push_back(ten);
        m_layout.labels.push_back(m_texts.exponentLabel(decadeExponentText(value), ten.origin));
    }

    void placeAxisTitles()
    {
        const Chart &chart = m_layout.chart;
        const QRectF &plot = m_layout.plot;
        if (!chart.x.title.isEmpty()) {
            const QString text = m_texts.elided(chart.x.title, m_inner.width());
            const double w = m_texts.width(text);
            const double x = held(plot.center().x() - w / 2, m_inner.left(), m_inner.right() - w);
            m_layout.labels.push_back(m_texts.label(
                    text,
                    QPointF(x,
                            plot.bottom() + (kTickLength + kTickGap + 1 + kAxisTitleGap) * m_em)));
        }
        if (!chart.y.title.isEmpty()) {
            const QString text = m_texts.elided(chart.y.title, std::max(plot.height(), m_em));
            const double length = m_texts.width(text);
            m_layout.labels.push_back(m_texts.upwardLabel(
                    text, QPointF(m_inner.left(), plot.center().y() + length / 2)));
        }
    }

    // The bands, the grid, the lines and the axes with their ticks, in the order painted.
    void drawPlot()
    {
        const QRectF &plot = m_layout.plot;
        // A point held to the plot, so that every coordinate painted is finite.
        const auto within = [&plot](double x, double y) {
            return QPointF(std::isnan(x) ? plot.left() : held(x, plot.left(), plot.right()),
                           std::isnan(y) ? plot.bottom() : held(y, plot.top(), plot.bottom()));
        };
        for (const ChartBand &band : m_layout.chart.bands) {
            const QPointF a = within(m_layout.xOf(band.from), plot.top());
            const QPointF b = within(m_layout.xOf(band.to), plot.bottom());
            if (b.x() > a.x())
                shape(DrawnShape::Kind::Polygon, QPolygonF(QRectF(a, b)), Qt::NoPen, band.colour);
        }
        const QPen grid(kGridColour, 0.08 * m_em);
        for (const double value : m_layout.x.values)
            line(within(m_layout.xOf(value), plot.top()),
                 within(m_layout.xOf(value), plot.bottom()), grid);
        for (const double value : m_layout.y.values)
            line(within(plot.left(), m_layout.yOf(value)),
                 within(plot.right(), m_layout.yOf(value)), grid);
        for (const ChartLine &chartLine : m_layout.chart.lines)
            drawLine(chartLine, within);
        const QPen axis(kAxisColour, 0.08 * m_em, Qt::SolidLine, Qt::SquareCap);
        line(plot.bottomLeft(), plot.topLeft(), axis);
        line(plot.bottomLeft(), plot.bottomRight(), axis);
        const double tick = kTickLength * m_em;
        for (const double value : m_layout.x.values) {
            const double x = m_layout.xOf(value);
            line(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick), axis);
        }
        for (const double value : m_layout.y.values) {
            const double y = m_layout.yOf(value);
            line(QPointF(plot.left() - tick, y), QPointF(plot.left(), y), axis);
        }
    }

    template<typename Within> void drawLine(const ChartLine &chartLine, Within within)
    {
        const QRectF &plot = m_layout.plot;
        const QPen pen = strokePen(chartLine.stroke, m_lineUnit);
        switch (chartLine.kind) {
        case ChartLine::Kind::Upright: {
            const double x = m_layout.xOf(chartLine.at);
            if (std::isfinite(x))
                line(within(x, plot.bottom()), within(x, plot.top()), pen);
            break;
        }
        case ChartLine::Kind::Level: {
            const double y = m_layout.yOf(chartLine.at);
            if (std::isfinite(y))
                line(within(plot.left(), y), within(plot.right(), y), pen);
            break;
        }
        case ChartLine::Kind::Curve: {
            QPolygonF points;
            for (const QPointF &p : chartLine.points) {
                const double x = m_layout.xOf(p.x());
                const double y = m_layout.yOf(p.y());
                if (std::isfinite(x) && std::isfinite(y))
                    points << within(x, y);
            }
            if (points.size() > 1)
                shape(DrawnShape::Kind::Polyline, points, pen);
            break;
        }
        }
    }

    ChartTexts m_texts;
    double m_lineUnit;
    double m_em = 0;
    QRectF m_inner;
    std::vector<Entry> m_entries;
    ChartLayout m_layout;
};

} // namespace

double ChartLayout::xOf(double value) const
{
    if (x.logarithmic && !(value > 0))
        return std::nan("");
    return plot.left() + fractionOf(x, value) * plot.width();
}

double ChartLayout::yOf(double value) const
{
    if (y.logarithmic && !(value > 0))
        return std::nan("");
    return plot.bottom() - fractionOf(y, value) * plot.height();
}

ChartLayout chartLayout(const QRectF &rect, const Chart &chart, const ChartOptions &options,
                        const QPaintDevice *device)
{
    return Builder(rect, chart, options, device).build();
}

QSizeF chartMinimumSize(const Chart &chart, const ChartOptions &options, const QPaintDevice *device)
{
    const double em
            = QFontMetricsF(options.font, device ? device : referencePaintDevice()).height();
    if (!(em > 0))
        return {};
    const auto fits = [&](double w, double h) {
        return chartLayout(QRectF(0, 0, w, h), chart, options, device).fits;
    };
    // The size each part needs at the least, grown a quarter of a line at a time where the
    // layout, the judge, does not fit it yet.
    const QSizeF estimate = Builder(QRectF(), chart, options, device).estimatedLeastSize();
    double width = estimate.width();
    double height = estimate.height();
    for (int i = 0; i < 400 && !fits(width, height); ++i) {
        width += em / 4;
        height += em / 4;
    }
    return {std::ceil(width), std::ceil(height)};
}

void paintChartLayout(QPainter &painter, const ChartLayout &layout)
{
    if (!painter.isActive() || layout.rect.isEmpty())
        return;
    paintDrawnParts(painter, layout.rect, layout.shapes, layout.labels);
}

void paintChart(QPainter &painter, const QRectF &rect, const Chart &chart,
                const ChartOptions &options)
{
    if (!painter.isActive())
        return;
    paintChartLayout(painter, chartLayout(rect, chart, options, painter.device()));
}

} // namespace tarvo
