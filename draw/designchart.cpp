/*
 * Turns a calculation and its design curve into a chart of moment against steel area. The curve's
 * usable points become two lines and also set the range of the moment axis; the strain classes
 * become coloured bands behind a shared area axis; and the design check's values become upright
 * and level marker lines. Without a design check only the two titled axes come back, with fixed
 * ranges. Positions on the axis stay in mm² and kN·m, as the layout is decided elsewhere.
 */
#include "draw/designchart.h"

#include "data/calctext.h"
#include "data/numbertext.h"
#include "report/format.h"
#include "report/rows.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tarvo {

namespace {

// Gives the free functions here a tr() whose translation context is Chart; under another context
// the existing translations would not be found.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(Chart)
};

QColor bandColour(StrainClass strainClass)
{
    // With no default case, a compiler can warn when a class is added without a colour. The last
    // class breaks out to the return below, which gives the function a value on every path.
    switch (strainClass) {
    case StrainClass::TensionControlled:
        return {0xdc, 0xef, 0xda};
    case StrainClass::Transition:
        return {0xfd, 0xf0, 0xc8};
    case StrainClass::CompressionControlled:
        break;
    }
    return {0xf8, 0xdc, 0xd8};
}

// The class of the curve's point nearest As; none where no point has a result.
std::optional<StrainClass> classNear(const DesignCurve &curve, double As)
{
    // Points without a result are passed over, and on a tie the earlier point wins, as the
    // comparison is strict. The nearest point's own class may be empty too, so the caller has to
    // test the result.
    const DesignCurvePoint *nearest = nullptr;
    for (const DesignCurvePoint &point : curve.points) {
        if (point.hasResult && (!nearest || std::abs(point.As - As) < std::abs(nearest->As - As)))
            nearest = &point;
    }
    return nearest ? nearest->strainClass : std::nullopt;
}

// The strain classes side by side from 0 to end, each from one class area to the next; the
// last reaches on to the axis' end.
std::vector<ChartBand> strainBands(const DesignCurve &curve, double end)
{
    std::vector<ChartBand> bands;
    if (!curve.AsTensionControlled && !curve.AsCompressionControlled)
        return bands;
    std::vector<double> edges{0};
    for (const std::optional<double> &edge :
         {curve.AsTensionControlled, curve.AsCompressionControlled}) {
        // An edge at or beyond either end would make a band of no length or one outside the axis,
        // so only those strictly inside count.
        if (edge && *edge > 0 && *edge < end)
            edges.push_back(*edge);
    }
    edges.push_back(end);
    std::sort(edges.begin(), edges.end());
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // The class is read at the middle of the stretch, away from the edges where it changes.
        // Edges 0, 1200, 2000 and 3000 are looked up at 600, 1600 and 2500.
        const std::optional<StrainClass> strainClass
                = classNear(curve, (edges[i] + edges[i + 1]) / 2);
        if (!strainClass || edges[i + 1] <= edges[i])
            continue;
        bands.push_back({calcText(strainClassWord(*strainClass)), bandColour(*strainClass),
                         edges[i], edges[i + 1]});
    }
    // The axis is later rounded outwards to a whole tick, so it can end past the given end: 3100
    // with ticks every 500 reaches 3500. An infinite end lets the last band cover that extra
    // stretch.
    if (!bands.empty())
        bands.back().to = std::numeric_limits<double>::infinity();
    return bands;
}

// A straight line of the chart: upright at an area As (mm2), or level at a moment (kN-m).
ChartLine straight(ChartLine::Kind kind, const QString &name, double at, const ChartStroke &stroke)
{
    // A straight line is described by its place alone, so its points stay empty.
    ChartLine line;
    line.kind = kind;
    line.name = name;
    line.stroke = stroke;
    line.at = at;
    return line;
}

ChartLine upright(const QString &name, double As, const ChartStroke &stroke)
{
    return straight(ChartLine::Kind::Upright, name, As, stroke);
}

ChartLine level(const QString &name, double moment, const ChartStroke &stroke)
{
    return straight(ChartLine::Kind::Level, name, moment, stroke);
}

} // namespace

Chart designChart(const Calculation *calculation)
{
    // Without a calculation the chart is its axes alone, which read no curve.
    return calculation ? designChart(calculation, designCurveOf(*calculation))
                       : designChart(nullptr, DesignCurve());
}

Chart designChart(const Calculation *calculation, const DesignCurve &curve)
{
    Chart chart;
    chart.x.title = Words::tr("As (mm²)");
    chart.x.to = 1000;
    chart.y.title = Words::tr("moment (kN·m)");
    chart.y.to = 100;
    // A set check also means calculation is not null, which the section's area further down relies
    // on. The pointer looks into the calculation and owns nothing.
    const DesignCheck *check = calculation && calculation->design ? &*calculation->design : nullptr;
    if (!check)
        return chart;
    chart.title = Words::tr("\u03c6Mn and Mn against As, %1")
                          .arg(QString::fromUtf8(designCodeInfo(check->code).shortName));

    ChartLine nominal{ChartLine::Kind::Curve,
                      Words::tr("Mn"),
                      {QColor(0x78, 0x90, 0x9c), 1.5, Qt::DashLine},
                      {},
                      0};
    ChartLine design{
            ChartLine::Kind::Curve, Words::tr("\u03c6Mn"), {QColor(0x15, 0x65, 0xc0), 2.5}, {}, 0};
    // Both start at 0, so the moment axis takes in zero whatever the curve holds; low drops below
    // it only for negative moments.
    double low = 0;
    double high = 0;
    for (const DesignCurvePoint &point : curve.points) {
        // A point is left out of both curves if either moment is not finite, so the two keep the
        // same areas and no infinity reaches the axis range.
        if (!point.hasResult || !std::isfinite(point.Mn) || !std::isfinite(point.phiMn))
            continue;
        nominal.points.emplace_back(point.As, point.Mn);
        design.points.emplace_back(point.As, point.phiMn);
        low = std::min({low, point.Mn, point.phiMn});
        high = std::max({high, point.Mn, point.phiMn});
    }
    // The level lines take part in the range, so a demand above the whole curve still falls inside
    // the axis.
    if (check->Mu)
        high = std::max(high, *check->Mu);
    if (check->McrFactored)
        high = std::max(high, *check->McrFactored);
    // The curve fills most of the height, the axis reaching from 0 to past the balanced area.
    chart.x.to = curve.AsEnd > 0 ? curve.AsEnd : 1000;
    // A greatest moment of 200 puts the end at 210, leaving 5 % above it. As low is never above 0
    // and high never below it, they are equal only when both are 0; the axis then runs from 0 to 1
    // rather than having no length.
    chart.y.from = low;
    chart.y.to = high > low ? high * 1.05 : low + 1;
    chart.bands = strainBands(curve, chart.x.to);

    chart.lines = {nominal, design};
    // Upright lines do not widen the area axis, whose end was settled above from the curve.
    if (curve.AsBeamLimit) {
        chart.lines.push_back(upright(Words::tr("beam limit, As = %1 mm²")
                                              .arg(shownNumber(formatFixed(*curve.AsBeamLimit, 0))),
                                      *curve.AsBeamLimit,
                                      {QColor(0xc6, 0x28, 0x28), 1.5, Qt::DashDotLine}));
    }
    chart.lines.push_back(upright(
            Words::tr("As = %1 mm²").arg(shownNumber(numberToText(calculation->section.As))),
            calculation->section.As, {QColor(0x26, 0x32, 0x38), 1.5}));
    if (check->required.As) {
        chart.lines.push_back(upright(Words::tr("As,req = %1 mm²").arg(*check->required.As),
                                      double(*check->required.As),
                                      {QColor(0x2e, 0x7d, 0x32), 2, Qt::DashLine}));
    }
    // The name shows the moment to two decimals while the line stands at the full value: 123.456
    // reads 123.46 but is placed at 123.456.
    if (check->Mu) {
        chart.lines.push_back(
                level(Words::tr("Mu = %1 kN·m").arg(shownNumber(formatFixed(*check->Mu, 2))),
                      *check->Mu, {QColor(0xe6, 0x51, 0x00), 2, Qt::DashLine}));
    }
    // The least φMn of the minimum steel, where no exemption applies.
    if (check->McrFactored) {
        chart.lines.push_back(level(Words::tr("1.2\u00b7Mcr = %1 kN·m")
                                            .arg(shownNumber(formatFixed(*check->McrFactored, 2))),
                                    *check->McrFactored,
                                    {QColor(0x6a, 0x1b, 0x9a), 1.5, Qt::DotLine}));
    }
    return chart;
}

} // namespace tarvo
