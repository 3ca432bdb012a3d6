#include "capacity.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace tarvo {

namespace {

CapacityResult refuse(std::string reason)
{
    CapacityResult result;
    result.statusText = "No result: " + std::move(reason);
    return result;
}

// The reason why the inputs cannot enter the search, or an empty text when they can.
std::string refusalReason(const SectionData &s)
{
    const std::array<std::pair<const char *, double>, 8> inputs{{
            {"b", s.b},
            {"h", s.h},
            {"d'", s.dPrime},
            {"A's", s.AsPrime},
            {"d", s.d},
            {"As", s.As},
            {"fy", s.fy},
            {"fc", s.fc},
    }};
    for (const auto &[name, value] : inputs) {
        if (!std::isfinite(value))
            return std::string(name) + " is not a number";
    }
    // Divisors of the block formulas, of the strains at the first trial depth d / 2 and of
    // the balanced depth.
    if (s.b == 0)
        return "b is 0";
    if (s.h == 0)
        return "h is 0";
    if (s.d == 0)
        return "d is 0";
    if (600 + s.fy == 0)
        return "fy is -600";
    return {};
}

} // namespace

CapacityResult computeCapacity(const SectionData &section, SectionType type)
{
    if (std::string reason = refusalReason(section); !reason.empty())
        return refuse(std::move(reason));

    const double d = section.d;
    const double dPrime = section.dPrime;
    const double As = section.As;
    const double AsPrime = section.AsPrime;
    const double fc = section.fc;

    CapacityResult result;
    double lo = 0;
    double hi = d;
    double c = (lo + hi) / 2;
    double MnNmm = 0;
    for (;;) {
        ++result.passes;
        result.c = c;
        const double beta1 = Beta1(fc);
        const double a = beta1 * c;
        result.a = a;
        double Cc = 0;
        double y0 = 0;
        HitungBlokDesak(section, type, a, Cc, y0);

        const double epsS = ((d - c) * 0.003) / c;
        const double fs = fSteel(section, epsS);
        const double Ts = fs * As;

        double sumC = 0;
        double sumT = 0;
        if (c > dPrime) {
            // A's above the neutral axis, compressed; moments about the tension steel.
            const double epsSPrime = ((c - dPrime) * 0.003) / c;
            const double fsPrime = fSteel(section, epsSPrime);
            const double Cs = fsPrime * AsPrime;
            sumC = Cc + Cs;
            sumT = Ts;
            MnNmm = (d - y0) * Cc + (d - dPrime) * Cs;
        } else {
            // A's at or below the neutral axis, stretched; moments about the line of Cc.
            const double epsSPrime = ((dPrime - c) * 0.003) / c;
            const double fsPrime = fSteel(section, epsSPrime);
            const double TsPrime = fsPrime * AsPrime;
            sumC = Cc;
            sumT = Ts + TsPrime;
            MnNmm = (d - y0) * Ts + (dPrime - y0) * TsPrime;
        }

        const double deltaF = sumT - sumC;
        if (deltaF < 0)
            hi = c;
        else
            lo = c;
        if (std::abs(deltaF) < 0.0001)
            break;

        // Without balance the bracket closes in on one depth; once its midpoint no longer
        // moves, or the forces are no numbers, no later pass can meet the tolerance.
        const double next = (lo + hi) / 2;
        if (!std::isfinite(deltaF) || next == c) {
            result.statusText = "No result: no balance";
            return result;
        }
        c = next;
    }

    const double Mn = MnNmm / 1000000;
    if (!std::isfinite(Mn)) {
        result.statusText = "No result: moment not finite";
        return result;
    }

    const double beta1 = Beta1(fc);
    const double aBal = (d * (600 * beta1)) / (600 + section.fy);
    result.hasResult = true;
    result.Mn = Mn;
    result.aBal = aBal;
    result.momentText = formatMoment(Mn);
    result.Kondisi = result.a <= aBal ? kUnderReinforced : kOverReinforced;
    result.statusText = result.Kondisi;
    return result;
}

std::string formatMoment(double kNm)
{
    if (!std::isfinite(kNm))
        return {};
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            std::abs(kNm), std::chars_format::fixed, 2);
    if (error != std::errc())
        return {};
    std::string digits(buffer.data(), end);
    if (digits.size() < 5) // "7.37": one digit before the point
        digits.insert(0, 5 - digits.size(), '0');
    // A value that rounds to zero shows no sign.
    if (std::signbit(kNm) && digits.find_first_not_of("0.") != std::string::npos)
        digits.insert(0, 1, '-');
    return digits;
}

} // namespace tarvo
