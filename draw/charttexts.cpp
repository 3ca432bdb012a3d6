/*
 * Measures a chart's texts and works out where each one sits; it paints nothing. Three faces are
 * derived from the one chart font, and each gets its own metrics for the same device, so widths
 * and heights agree with one another. The width methods tell a caller how much room a text needs,
 * and the label methods then turn a text and a corner into a box and a baseline origin using those
 * same metrics.
 */
#include "draw/charttexts.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// A decade's exponent: its size and how far its baseline rises, by the text's.
constexpr double kExponentSize = 0.7;
constexpr double kExponentRise = 0.45;

const QColor kText(0x20, 0x20, 0x20);

QFont boldOf(QFont f)
{
    f.setBold(true);
    return f;
}

// A font is sized in points or in pixels, and pointSizeF() is not positive for the pixel kind, so
// the unit in use is the one scaled. 10 pt becomes 7 pt; 12 px becomes 8.4, rounded to 8. The
// floor of 1 keeps the pixel size valid.
QFont smallOf(QFont f)
{
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * kExponentSize);
    else
        f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * kExponentSize))));
    return f;
}

} // namespace

// The metrics are built from the members font, bold, small and m_device, so those must stay
// declared before them. They are taken once: changing a public font later would not change the
// measurements.
ChartTexts::ChartTexts(const QFont &chartFont, const QPaintDevice *device)
    : font(chartFont),
      bold(boldOf(chartFont)),
      small(smallOf(chartFont)),
      m_device(device ? device : referencePaintDevice()),
      m_metrics(font, m_device),
      m_boldMetrics(bold, m_device),
      m_smallMetrics(small, m_device)
{
}

double ChartTexts::tickWidth(const AxisTicks &axis, double value) const
{
    if (!axis.logarithmic)
        return width(linearTickText(value, axis.step));
    return width(QStringLiteral("10"))
            + m_smallMetrics.horizontalAdvance(decadeExponentText(value));
}

double ChartTexts::widestTick(const AxisTicks &axis) const
{
    // An axis without ticks gives 0.
    double widest = 0;
    for (const double value : axis.values)
        widest = std::max(widest, tickWidth(axis, value));
    return widest;
}

DrawnLabel ChartTexts::label(const QString &text, QPointF topLeft, bool isBold) const
{
    const QFontMetricsF &m = isBold ? m_boldMetrics : m_metrics;
    DrawnLabel l;
    l.text = text;
    l.font = isBold ? bold : font;
    l.colour = kText;
    l.rect = QRectF(topLeft, QSizeF(m.horizontalAdvance(text), m.height()));
    l.origin = QPointF(topLeft.x(), topLeft.y() + m.ascent());
    return l;
}

DrawnLabel ChartTexts::upwardLabel(const QString &text, QPointF bottomLeft) const
{
    DrawnLabel l;
    l.text = text;
    l.font = font;
    l.colour = kText;
    l.upward = true;
    const double length = width(text);
    l.rect = QRectF(bottomLeft.x(), bottomLeft.y() - length, line(), length);
    l.origin = QPointF(bottomLeft.x() + m_metrics.ascent(), bottomLeft.y());
    return l;
}

DrawnLabel ChartTexts::exponentLabel(const QString &text, QPointF tenOrigin) const
{
    DrawnLabel l;
    l.text = text;
    l.font = small;
    l.colour = kText;
    // The plain face's width and ascent count here, as the 10 is set in it: an ascent of 10 lifts
    // the exponent by 4.5.
    l.origin = QPointF(tenOrigin.x() + width(QStringLiteral("10")),
                       tenOrigin.y() - kExponentRise * m_metrics.ascent());
    l.rect = QRectF(l.origin.x(), l.origin.y() - m_smallMetrics.ascent(),
                    m_smallMetrics.horizontalAdvance(text), m_smallMetrics.height());
    return l;
}

QString ChartTexts::elided(const QString &text, double w, bool isBold) const
{
    return (isBold ? m_boldMetrics : m_metrics).elidedText(text, Qt::ElideRight, w);
}

QStringList ChartTexts::wrappedBold(const QString &text, double w) const
{
    // Each word joins the last line while the joined text still fits. Runs of spaces collapse to
    // one, and a blank text gives no lines.
    QStringList lines;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = lines.isEmpty() ? word : lines.back() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && boldWidth(joined) <= w)
            lines.back() = joined;
        else
            lines << word;
    }
    return lines;
}

} // namespace tarvo
