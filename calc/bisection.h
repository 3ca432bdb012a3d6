// Bisection on a bracket: the one loop behind the neutral-axis search, the balanced steel area
// and the limits of the least tension steel for a design moment. Each caller gives its own
// midpoint, its own probe of a trial point and its own stopping rule; the loop keeps the bracket
// and remembers which of its ends are trial points already.
//
// The loop is a template so that a search whose probe and rule are small keeps them inline,
// with no call in its loop.
#pragma once

#include <utility>

namespace tarvo {

// What the probe of one trial point says.
enum class BisectionStep {
    TowardLo, // the point sought lies between lo and the trial point: hi takes the trial point
    TowardHi, // it lies between the trial point and hi: lo takes the trial point
    Found,    // the trial point is the one sought
    Abandon,  // the probe has no answer at the trial point
};

// How a bisection ended.
enum class BisectionEnd {
    Found,     // a probe said Found
    Abandoned, // a probe said Abandon
    Exhausted, // the stopping rule refused the next trial point, or the budget was spent
};

// The most trial points a bisection probes (as Boost's max_iter): more than a bracket of
// doubles can be halved (from the largest double down to the least denormal, 1024 + 1074
// halvings, and the 53 bits of a significand), so a search whose midpoint halves its bracket
// never meets it; one whose midpoint stops halving ends at it all the same.
inline constexpr int kBisectionBudget = 2200;

// The two ends of a bracket, in either order, and whether each is a trial point already. The
// ends a bisection starts from are not.
template<typename T> struct Bracket
{
    T lo;
    T hi;
    bool loTried = false;
    bool hiTried = false;

    // Whether x lies strictly between the two ends.
    bool inside(T x) const { return lo < hi ? (lo < x && x < hi) : (hi < x && x < lo); }
    // Whether x is an end that is a trial point already.
    bool tried(T x) const { return (loTried && x == lo) || (hiTried && x == hi); }
};

// Bisects bracket: probes midpoint(lo, hi), moves the end the probe names to the trial point,
// and goes on with the midpoint of the new bracket unless stop(bracket, next) refuses it or
// kBisectionBudget trial points are probed. The first trial point is always probed. bracket
// holds the last ends on return.
template<typename T, typename Midpoint, typename Probe, typename Stop>
BisectionEnd bisect(Bracket<T> &bracket, Midpoint midpoint, Probe probe, Stop stop)
{
    T trial = midpoint(bracket.lo, bracket.hi);
    for (int probed = 1;; ++probed) {
        switch (probe(std::as_const(bracket), trial)) {
        case BisectionStep::Found:
            return BisectionEnd::Found;
        case BisectionStep::Abandon:
            return BisectionEnd::Abandoned;
        case BisectionStep::TowardLo:
            bracket.hi = trial;
            bracket.hiTried = true;
            break;
        case BisectionStep::TowardHi:
            bracket.lo = trial;
            bracket.loTried = true;
            break;
        }
        const T next = midpoint(bracket.lo, bracket.hi);
        if (probed == kBisectionBudget || stop(std::as_const(bracket), next))
            return BisectionEnd::Exhausted;
        trial = next;
    }
}

// The stopping rule of a bracket that is halved until no point lies strictly between its ends.
inline constexpr auto untilNothingInside
        = [](const auto &bracket, const auto &next) { return !bracket.inside(next); };

} // namespace tarvo
