// The reference the program's speed is measured against: the window's calculation of one
// section written as one bare loop, every law written out in its place, the same operations in
// the same order, so that it gives the program's c, a, Mn and verdict to the last bit. It has no
// checks of the inputs, no working values and no trace: what is left is the least a bisection of
// the neutral axis costs. It lives here alone, beside the benchmarks that compare the program
// with it; the program's own calculation is calc/capacity.
#pragma once

#include <cmath>

namespace tarvo::bench {

struct BareResult
{
    bool balanced = false; // the net force fell below the tolerance
    double c = 0;          // neutral-axis depth of the last pass, mm
    double a = 0;          // stress-block depth of the last pass, mm
    double aBal = 0;       // stress-block depth at balanced strain, mm
    double Mn = 0;         // kN-m
    bool underReinforced = false;
    int passes = 0;
};

// The inputs as the window orders them: b, h, d', A's, d, As, fy, fc (mm, mm2, MPa); apexUp is
// Tipe1. Gives up, unbalanced, once the trial depth stops changing.
inline BareResult bareCapacity(double b, double h, double dPrime, double AsPrime, double d,
                               double As, double fy, double fc, bool apexUp)
{
    double beta1 = 0.85;
    if (fc > 58) {
        beta1 = 0.65;
    } else if (fc > 30) {
        double t = (fc - 30) * 0.05;
        t = t / 7;
        beta1 = 0.85 - t;
    }
    const double epsY = fy / 200000;

    BareResult r;
    double lo = 0;
    double hi = d;
    double MnNmm = 0;
    for (;;) {
        const double c = (lo + hi) / 2;
        if (r.passes > 0 && (c == r.c || c == 0))
            return r;
        ++r.passes;
        r.c = c;
        const double a = beta1 * c;
        r.a = a;
        double Cc;
        double y0;
        if (apexUp) {
            const double ratio = (2 * h) / b;
            Cc = ((0.85 * fc) * (a * a)) / ratio;
            y0 = (2 * a) / 3;
        } else {
            const double w = b - (a * b) / h;
            const double A1 = a * w;
            const double A2 = (0.5 * a) * (b - w);
            const double Ac = A1 + A2;
            const double Q = (A1 * a) / 2 + (A2 * a) / 3;
            y0 = Q / Ac;
            Cc = (Ac * 0.85) * fc;
        }
        const double epsS = ((d - c) * 0.003) / c;
        const double fs = epsS < epsY ? 200000 * epsS : fy;
        const double Ts = fs * As;
        double deltaF;
        if (c > dPrime) {
            const double epsSPrime = ((c - dPrime) * 0.003) / c;
            const double fsPrime = epsSPrime < epsY ? 200000 * epsSPrime : fy;
            const double Cs = fsPrime * AsPrime;
            deltaF = Ts - (Cc + Cs);
            MnNmm = (d - y0) * Cc + (d - dPrime) * Cs;
        } else {
            const double epsSPrime = ((dPrime - c) * 0.003) / c;
            const double fsPrime = epsSPrime < epsY ? 200000 * epsSPrime : fy;
            const double TsPrime = fsPrime * AsPrime;
            deltaF = (Ts + TsPrime) - Cc;
            MnNmm = (d - y0) * Ts + (dPrime - y0) * TsPrime;
        }
        if (deltaF < 0)
            hi = c;
        else
            lo = c;
        if (std::abs(deltaF) < 0.0001)
            break;
    }
    r.balanced = true;
    r.Mn = MnNmm / 1000000;
    r.aBal = (d * (600 * beta1)) / (600 + fy);
    r.underReinforced = r.a <= r.aBal;
    return r;
}

} // namespace tarvo::bench
