// Random realistic sections, the same on every platform: the raw 64-bit output of the Mersenne
// Twister, which the C++ standard fixes to the bit, mapped to numbers by plain arithmetic here
// (the standard library's distributions differ from one library to the next).
#pragma once

#include "calc/section.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace tarvo::test {

class RandomSections
{
public:
    explicit RandomSections(std::uint64_t seed) : engine_(seed) { }

    // A number in [0, 1) from the 53 high bits of one output.
    double unit() { return double(engine_() >> 11) * 0x1p-53; }

    // A number in [lo, hi).
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

    // A section as an engineer may type it: b 150 to 1500 mm, h 200 to 2000 mm, d from 0.6·h
    // to 30 mm above the far fibre, d' from 25 mm to d / 4, As from 0.1 % to 4 % and A's
    // none (one in five) or from 0.1 % to 2 % of the triangle's area b·h/2, fy 240 to 550 MPa,
    // fc 15 to 80 MPa; every other section in whole numbers. So 0 < d' < d < h always.
    SectionData next()
    {
        SectionData s;
        s.b = between(150, 1500);
        s.h = between(200, 2000);
        s.d = between(0.6 * s.h, s.h - 30);
        s.dPrime = between(25, s.d / 4);
        const double area = s.b * s.h / 2;
        s.As = between(0.001, 0.04) * area;
        s.AsPrime = unit() < 0.2 ? 0 : between(0.001, 0.02) * area;
        s.fy = between(240, 550);
        s.fc = between(15, 80);
        if (unit() < 0.5) {
            for (double SectionData::*field : kInputFields)
                s.*field = std::round(s.*field);
        }
        return s;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace tarvo::test
