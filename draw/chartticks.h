// The ticks of a chart's axes: round numbers, steps of 1, 2 or 5 times a power of ten on a
// linear axis, whole decades (every 1, 2, 5, 10, 20, 50 or 100 decades, or 300 for the widest)
// on a logarithmic one. The axis
// reaches from the tick at or below the data's least value to the one at or above its greatest.
#pragma once

#include <QString>

#include <vector>

namespace tarvo {

struct AxisTicks
{
    double from = 0; // the axis' ends: on a logarithmic axis, powers of ten
    double to = 1;
    double step = 1; // between two ticks; on a logarithmic axis, in decades
    bool logarithmic = false;
    std::vector<double> values; // from from to to
};

// The least step of 1, 2 or 5 times a power of ten that is not less than rough (> 0); at least
// 1 where whole.
double niceStep(double rough, bool whole = false);

// The next step after step: 1 → 2 → 5 → 10.
double nextNiceStep(double step);

// Ticks step apart on a linear axis that holds from to to; an axis of no length reaches one
// step either side.
AxisTicks linearTicks(double from, double to, double step);

// Ticks every step decades (a whole number of them) on a logarithmic axis that holds from to to,
// both above 0, within 10^-300 to 10^300.
AxisTicks logTicks(double from, double to, double step);

// The text of a tick of a linear axis: with as many decimals as its step needs, "0.5", "1000".
QString linearTickText(double value, double step);

// The exponent of a tick of a logarithmic axis, "−4" for 10⁻⁴, written with a minus sign.
QString decadeExponentText(double value);

} // namespace tarvo
