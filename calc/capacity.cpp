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
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        if (!std::isfinite(s.*kInputFields[i]))
            return std::string(kInputInfo[i].symbol) + " is not a number";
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

// The net force and the moment of one trial depth.
struct PassForces
{
    double a = 0;      // block depth beta1 * c, mm
    double deltaF = 0; // N
    double MnNmm = 0;  // N-mm
};

// One pass of the search at the trial depth c. The search runs it without working values
// (working null) for speed, and once more at the last trial depth to fill them.
inline PassForces evaluatePass(const SectionData &s, SectionType type, double c,
                               WorkingValues *working)
{
    const double d = s.d;
    const double dPrime = s.dPrime;

    const double beta1 = Beta1(s.fc);
    const double a = beta1 * c;
    const CompressionBlock block = compressionBlock(s, type, a);
    const double Cc = block.Cc;
    const double y0 = block.y0;

    const double epsS = ((d - c) * 0.003) / c;
    const SteelStress fs = steelStress(s, epsS);
    const double Ts = fs.stress * s.As;

    const bool compressed = c > dPrime;
    double epsSPrime = 0;
    SteelStress fsPrime;
    double sumC = 0;
    double sumT = 0;
    double MnNmm = 0;
    double blockArm = 0;
    double tensionArm = 0;
    double compressionArm = 0;
    if (compressed) {
        // A's above the neutral axis, compressed; moments about the tension steel.
        epsSPrime = ((c - dPrime) * 0.003) / c;
        fsPrime = steelStress(s, epsSPrime);
        const double Cs = fsPrime.stress * s.AsPrime;
        sumC = Cc + Cs;
        sumT = Ts;
        blockArm = d - y0;
        compressionArm = d - dPrime;
        MnNmm = blockArm * Cc + compressionArm * Cs;
    } else {
        // A's at or below the neutral axis, stretched; moments about the line of Cc.
        epsSPrime = ((dPrime - c) * 0.003) / c;
        fsPrime = steelStress(s, epsSPrime);
        const double TsPrime = fsPrime.stress * s.AsPrime;
        sumC = Cc;
        sumT = Ts + TsPrime;
        tensionArm = d - y0;
        compressionArm = dPrime - y0;
        MnNmm = tensionArm * Ts + compressionArm * TsPrime;
    }
    const double deltaF = sumT - sumC;

    if (working) {
        WorkingValues &w = *working;
        w.beta1 = beta1;
        w.yieldStrain = yieldStrain(s);
        w.block = block;
        w.blockLeverArm = blockArm;
        w.tension = {d, s.As, epsS, fs.stress, fs.yielded, false, Ts, tensionArm};
        w.compression = {dPrime,
                         s.AsPrime,
                         epsSPrime,
                         fsPrime.stress,
                         fsPrime.yielded,
                         compressed,
                         fsPrime.stress * s.AsPrime,
                         compressionArm};
        w.momentAxis = compressed ? MomentAxis::TensionSteel : MomentAxis::ConcreteForce;
        w.sumC = sumC;
        w.sumT = sumT;
        w.deltaF = deltaF;
        w.MnNmm = MnNmm;
    }
    return {a, deltaF, MnNmm};
}

// Whether x lies strictly between the two ends of a bracket, in either order.
bool strictlyInside(double x, double end1, double end2)
{
    return end1 < end2 ? (end1 < x && x < end2) : (end2 < x && x < end1);
}

} // namespace

namespace {

// The search and the result, with record called on every pass. It is a template so that
// the search without a trace has no call in its loop and keeps its values in registers.
template<typename Record>
CapacityResult search(const SectionData &section, SectionType type, Record record)
{
    const double d = section.d;

    CapacityResult result;
    // The working values of the last pass, from the same formulas.
    const auto keepLastPass
            = [&] { result.a = evaluatePass(section, type, result.c, &result.working).a; };
    PassForces pass;
    double lo = 0;
    double hi = d;
    double c = (lo + hi) / 2;
    for (;;) {
        // The strains divide by the trial depth.
        if (c == 0) {
            result.statusText = "No result: the trial depth is 0";
            return result;
        }
        ++result.passes;
        result.c = c;
        pass = evaluatePass(section, type, c, nullptr);
        const double deltaF = pass.deltaF;
        record(SearchPass{lo, hi, c, deltaF});

        // A net force that is no number goes to the upper half, as any that is not below 0.
        if (deltaF < 0)
            hi = c;
        else
            lo = c;
        if (std::abs(deltaF) < kForceTolerance)
            break;

        // Without balance the bracket closes in on one depth; once no number lies between its
        // ends, no later pass can meet the tolerance.
        const double next = (lo + hi) / 2;
        if (!strictlyInside(next, lo, hi)) {
            keepLastPass();
            result.statusText = "No result: no balance";
            return result;
        }
        c = next;
    }
    keepLastPass();

    const double Mn = pass.MnNmm / 1000000;
    if (!std::isfinite(Mn)) {
        result.statusText = "No result: moment not finite";
        return result;
    }

    const double beta1 = Beta1(section.fc);
    const double aBal = (d * (600 * beta1)) / (600 + section.fy);
    result.hasResult = true;
    result.Mn = Mn;
    result.aBal = aBal;
    result.momentText = formatMoment(Mn);
    result.Kondisi = result.a <= aBal ? kUnderReinforced : kOverReinforced;
    result.statusText = result.Kondisi;
    return result;
}

} // namespace

CapacityResult computeCapacity(const SectionData &section, SectionType type,
                               std::vector<SearchPass> *trace)
{
    if (std::string reason = refusalReason(section); !reason.empty())
        return refuse(std::move(reason));
    if (trace)
        return search(section, type, [trace](const SearchPass &pass) { trace->push_back(pass); });
    return search(section, type, [](const SearchPass &) {});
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
