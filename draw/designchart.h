// The chart of a design check: φMn and Mn against the tension steel area As from 0 to past the
// balanced area, the section's As, As,req and the beam limit as upright lines, Mu as a level, and
// the code's strain classes as shaded bands behind them, each named in the legend.
#pragma once

#include "calc/calculation.h"
#include "draw/chart.h"

namespace tarvo {

// The chart of calculation's design check, its curves those of curve (designCurveOf); axes
// alone when calculation is null or has no check.
Chart designChart(const Calculation *calculation, const DesignCurve &curve);
// The chart with the check's curve: the one calculation holds (CalculationOptions::curve), else
// made now (designCurveOf).
Chart designChart(const Calculation *calculation);

} // namespace tarvo
