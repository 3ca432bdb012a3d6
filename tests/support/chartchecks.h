// Checks of a chart's layout, made without its own layout code: the chart fits its rectangle,
// every text stands inside it whole, none overlaps another or the plot, the legend names every
// line and band once as the chart names them, and the axes' ticks are round and hold the data.
#pragma once

#include "calc/codes.h"
#include "draw/chartlayout.h"

#include <QStringList>
#include <QTest>

#include <cmath>

namespace tarvo::test {

// The columns "code" (a DesignCode) and "bands" (the strain classes the design chart shows side
// by side, by their legend names), and a row for each code.
inline void addDesignChartBandRows()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("bands");
    QTest::newRow("SNI 2847:2019, from tension-controlled to compression-controlled")
            << int(DesignCode::Sni2847_2019)
            << QStringList{"tension-controlled", "transition", "compression-controlled"};
    QTest::newRow("ACI 318-19, from tension-controlled to compression-controlled")
            << int(DesignCode::Aci318_19)
            << QStringList{"tension-controlled", "transition", "compression-controlled"};
    QTest::newRow("SNI 03-2847-2002, no classes") << int(DesignCode::Sni2847_2002) << QStringList();
}

// Whether step is 1, 2 or 5 times a power of ten.
inline bool isRoundStep(double step)
{
    if (!(step > 0))
        return false;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-12));
    return std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9
            || std::abs(mantissa - 5) < 1e-9;
}

inline QStringList axisFaults(const char *name, const AxisTicks &ticks, const ChartAxis &axis)
{
    QStringList faults;
    const QString n = QString::fromLatin1(name);
    if (ticks.values.size() < 2)
        faults << n + QStringLiteral(" axis has fewer than two ticks");
    if (ticks.logarithmic != axis.logarithmic)
        faults << n + QStringLiteral(" axis is not of its kind");
    // A logarithmic axis steps by whole decades, every 1, 2, 5, 10, ... up to 100, or from its
    // least tick 10^-300 straight to 1 and 10^300.
    if (ticks.logarithmic ? !(isRoundStep(ticks.step) && ticks.step >= 1 && ticks.step <= 100)
                        && ticks.step != 300
                          : !isRoundStep(ticks.step))
        faults << n + QStringLiteral(" axis steps by %1").arg(ticks.step);
    const double slack = ticks.logarithmic ? 1e-9 * ticks.from : 1e-9 * ticks.step;
    if (axis.from < ticks.from - slack || axis.to > ticks.to + slack)
        faults << n
                        + QStringLiteral(" axis %1 to %2 does not hold %3 to %4")
                                  .arg(ticks.from)
                                  .arg(ticks.to)
                                  .arg(axis.from)
                                  .arg(axis.to);
    return faults;
}

// What is wrong with layout, one line each; none when it is sound.
inline QStringList chartFaults(const ChartLayout &layout)
{
    QStringList faults;
    if (!layout.fits)
        faults << QStringLiteral("the layout does not fit its rectangle");
    const std::vector<DrawnLabel> &labels = layout.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const DrawnLabel &label = labels[i];
        if (!layout.rect.contains(label.rect))
            faults << label.text + QStringLiteral(" is outside the chart");
        if (label.rect.intersects(layout.plot))
            faults << label.text + QStringLiteral(" is on the plot");
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (label.rect.intersects(labels[j].rect))
                faults << label.text + QStringLiteral(" overlaps ") + labels[j].text;
        }
    }
    // The legend: every name once, whole, in the order of the lines and then of the bands.
    QStringList names;
    for (const ChartLine &line : layout.chart.lines) {
        if (!line.name.isEmpty() && !names.contains(line.name))
            names << line.name;
    }
    for (const ChartBand &band : layout.chart.bands) {
        if (!names.contains(band.name))
            names << band.name;
    }
    QStringList shown;
    for (const ChartLegendEntry &entry : layout.legend) {
        shown << entry.name;
        if (entry.mark.intersects(entry.text) || !layout.rect.contains(entry.mark))
            faults << entry.name + QStringLiteral(": its mark is out of place");
    }
    if (shown != names)
        faults << QStringLiteral("the legend shows %1, not %2")
                          .arg(shown.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")));
    faults << axisFaults("x", layout.x, layout.chart.x)
           << axisFaults("y", layout.y, layout.chart.y);
    // Every stroke and shape inside the chart.
    for (const DrawnShape &shape : layout.shapes) {
        for (const QPointF &p : shape.points) {
            if (!layout.rect.contains(p))
                faults << QStringLiteral("a shape reaches %1, %2").arg(p.x()).arg(p.y());
        }
    }
    return faults;
}

} // namespace tarvo::test
