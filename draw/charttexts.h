// The texts of a chart measured in its faces on the device it is painted on: the plain face for
// the ticks, the axes and the legend, the bold one for the title, a smaller one for a decade's
// exponent. Each label comes back placed, with its box and its baseline's origin.
#pragma once

#include "draw/chartticks.h"
#include "draw/drawnparts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

class QPaintDevice;

namespace tarvo {

class ChartTexts
{
public:
    ChartTexts(const QFont &chartFont, const QPaintDevice *device);

    double line() const { return m_metrics.height(); }
    double width(const QString &text) const { return m_metrics.horizontalAdvance(text); }
    double boldWidth(const QString &text) const { return m_boldMetrics.horizontalAdvance(text); }
    double boldLine() const { return m_boldMetrics.height(); }

    // A tick's text: its number, or the decade as 10 and its exponent.
    double tickWidth(const AxisTicks &axis, double value) const;
    double widestTick(const AxisTicks &axis) const;

    // A text with its top-left corner at topLeft.
    DrawnLabel label(const QString &text, QPointF topLeft, bool isBold = false) const;
    // A text turned to read upwards, the bottom-left of its turned box at bottomLeft.
    DrawnLabel upwardLabel(const QString &text, QPointF bottomLeft) const;
    // A decade's exponent after the 10 whose baseline starts at origin.
    DrawnLabel exponentLabel(const QString &text, QPointF tenOrigin) const;

    // Text cut short with an ellipsis to width.
    QString elided(const QString &text, double w, bool isBold = false) const;
    // Words wrapped into lines of at most width in the bold face; a word longer than that
    // stands on a line of its own.
    QStringList wrappedBold(const QString &text, double w) const;

    QFont font;
    QFont bold;
    QFont small;

private:
    const QPaintDevice *m_device;
    QFontMetricsF m_metrics;
    QFontMetricsF m_boldMetrics;
    QFontMetricsF m_smallMetrics;
};

} // namespace tarvo
