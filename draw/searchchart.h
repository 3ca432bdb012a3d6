// The chart of a search: |ΔF| of every pass on a logarithmic axis, with the force tolerance as a
// dashed level across them. A pass whose ΔF is 0 or no finite number is left off, as a log scale
// cannot show it.
#pragma once

#include "calc/calculation.h"
#include "draw/chart.h"

namespace tarvo {

struct SearchChart
{
    Chart chart;
    int unplotted = 0; // passes left off
};

// The chart of the passes of calculation's search; of none when it is null.
SearchChart searchChart(const Calculation *calculation);

} // namespace tarvo
