/*
 * Turns the trace of a search into a chart of two lines, the size of the force difference at each
 * pass and the tolerance as a level, and counts the passes a logarithmic axis cannot show.
 */
#include "draw/searchchart.h"

#include "report/format.h"
#include "report/rows.h"
#include "data/calctext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Gives the free function below a tr() in the translation context "Chart".
class Words
{
    Q_DECLARE_TR_FUNCTIONS(Chart)
};

} // namespace

SearchChart searchChart(const Calculation *calculation)
{
    SearchChart search;
    Chart &chart = search.chart;
    chart.title = Words::tr("|ΔF| of each pass");
    chart.x.title = Words::tr("pass");
    chart.x.whole = true;
    chart.y.title = Words::tr("|ΔF| (N)");
    chart.y.logarithmic = true;

    ChartLine forces;
    forces.name = Words::tr("|ΔF| (N)");
    forces.stroke = {QColor(0x20, 0x9f, 0xdf), 2};
    const int passes = calculation ? int(calculation->trace.size()) : 0;
    // Both limits start at the tolerance, so its level lies in the range even when no pass is
    // plotted.
    double least = kForceTolerance;
    double most = kForceTolerance;
    for (int i = 0; i < passes; ++i) {
        const double force = std::abs(calculation->trace[std::size_t(i)].deltaF);
        // NaN fails the first test, infinity the second.
        if (force > 0 && std::isfinite(force)) {
            forces.points.emplace_back(i + 1, force);
            least = std::min(least, force);
            most = std::max(most, force);
        } else {
            ++search.unplotted;
        }
    }
    // At least 2, so that the axis has a length with one pass or none.
    const int lastPass = std::max(passes, 2);
    chart.x.from = 1;
    chart.x.to = lastPass;
    // A log axis reaches 10^-300 to 10^300 at the most; a force beyond is drawn at its end.
    chart.y.from = std::clamp(least, 1e-300, 1e300);
    chart.y.to = std::clamp(most, 1e-300, 1e300);

    ChartLine tolerance;
    tolerance.kind = ChartLine::Kind::Level;
    tolerance.at = kForceTolerance;
    tolerance.name = Words::tr("tolerance %1 N").arg(shownNumber(formatFixed(kForceTolerance, 4)));
    tolerance.stroke = {QColor(0xc6, 0x28, 0x28), 1.5, Qt::DashLine};
    chart.lines = {forces, tolerance};
    return search;
}

} // namespace tarvo
