#include "draw/chartticks.h"

#include "report/format.h"
#include "report/rows.h"
#include "data/calctext.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// The most ticks an axis gets, however it is asked: a bound on the work and on the memory.
constexpr std::size_t kMostTicks = 1000;
// The decades a logarithmic axis reaches at the most: each way, well inside the normal doubles.
constexpr double kMostDecade = 300;

// The decimals a step of 1, 2 or 5 times 10^k needs: none from 1 on, −k below.
int decimalsOf(double step)
{
    const double exponent = std::floor(std::log10(step) + 1e-9);
    return exponent >= 0 ? 0 : int(-exponent);
}

} // namespace

double niceStep(double rough, bool whole)
{
    if (!(rough > 0) || !std::isfinite(rough))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (const double mantissa : {1.0, 2.0, 5.0}) {
        // A little below, for rough values that log10 rounds.
        if (mantissa * power >= rough * (1 - 1e-12)) {
            step = mantissa * power;
            break;
        }
    }
    return whole ? std::max(step, 1.0) : step;
}

double nextNiceStep(double step)
{
    return niceStep(step * 1.5);
}

AxisTicks linearTicks(double from, double to, double step)
{
    AxisTicks ticks;
    if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to))
        return ticks;
    if (to < from)
        std::swap(from, to);
    // So many steps are never asked for; the coarsest that keeps within the bound.
    while ((to - from) / step > double(kMostTicks))
        step = nextNiceStep(step);
    double first = std::floor(from / step + 1e-9);
    double last = std::ceil(to / step - 1e-9);
    if (last <= first) {
        first -= last == first ? 1 : 0;
        last = first + 2;
    }
    ticks.step = step;
    ticks.from = first * step;
    ticks.to = last * step;
    for (double k = first; k <= last; ++k)
        ticks.values.push_back(k * step + 0.0); // no negative zero
    return ticks;
}

AxisTicks logTicks(double from, double to, double step)
{
    AxisTicks ticks;
    ticks.logarithmic = true;
    if (!(from > 0) || !(to > 0) || !std::isfinite(from) || !std::isfinite(to))
        return ticks;
    if (to < from)
        std::swap(from, to);
    // Steps that divide the decades an axis reaches, so that its ends are ticks.
    step = std::round(step);
    if (!(step >= 1))
        step = 1;
    else if (step > 100)
        step = kMostDecade;
    const double low = std::clamp(std::floor(std::log10(from) + 1e-9), -kMostDecade, kMostDecade);
    const double high = std::clamp(std::ceil(std::log10(to) - 1e-9), -kMostDecade, kMostDecade);
    // Out to a multiple of the step, within the decades an axis reaches.
    const double bound = std::floor(kMostDecade / step) * step;
    double first = std::max(std::floor(low / step) * step, -bound);
    double last = std::min(std::ceil(high / step) * step, bound);
    if (last <= first) {
        first = std::min(first, bound - step);
        last = first + step;
    }
    ticks.step = step;
    ticks.from = std::pow(10.0, first);
    ticks.to = std::pow(10.0, last);
    for (double k = first; k <= last && ticks.values.size() < kMostTicks; k += step)
        ticks.values.push_back(std::pow(10.0, k));
    return ticks;
}

QString linearTickText(double value, double step)
{
    const int decimals = step > 0 && std::isfinite(step) ? decimalsOf(step) : 0;
    // A value that rounds to zero is shown as 0, never as −0.
    const double shown = std::abs(value) < step / 2 ? 0.0 : value;
    QString text = shownNumber(formatFixed(shown, decimals));
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

QString decadeExponentText(double value)
{
    const long long exponent = std::llround(std::log10(value));
    return exponent < 0 ? QChar(0x2212) + QString::number(-exponent) : QString::number(exponent);
}

} // namespace tarvo
