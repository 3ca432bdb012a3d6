#include "calc/capacity.h"

#include "calc/bisection.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace tarvo {

namespace {

CapacityResult noResult(CapacityResult result, NoResult reason, std::size_t input = 0)
{
    result.noResult = reason;
    result.noResultInput = input;
    result.statusText = noResultText(reason, input);
    return result;
}

// Why the inputs cannot enter the search, as noResult gives it; a result with hasResult false
// and an empty statusText when they can.
CapacityResult refusal(const SectionData &s)
{
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        if (!std::isfinite(s.*kInputFields[i]))
            return noResult({}, NoResult::InputNotANumber, i);
    }
    // Divisors of the block formulas, of the strains at the first trial depth d / 2 and of
    // the balanced depth.
    if (s.b == 0)
        return noResult({}, NoResult::BaseIsZero);
    if (s.h == 0)
        return noResult({}, NoResult::HeightIsZero);
    if (s.d == 0)
        return noResult({}, NoResult::DepthIsZero);
    if (kBalancedStrainConstant + s.fy == 0)
        return noResult({}, NoResult::BalancedDivisor);
    return {};
}

// The net force and the moment of one trial depth.
struct PassForces
{
    double a = 0;      // block depth beta1 * c, mm
    double deltaF = 0; // N
    double MnNmm = 0;  // N-mm
};

// One pass of the search at the trial depth c under rules. The search runs it without working
// values (working null) for speed, and once more at the last trial depth to fill them.
inline PassForces evaluatePass(const SectionData &s, SectionType type, const CapacityRules &rules,
                               double c, WorkingValues *working)
{
    const double d = s.d;
    const double dPrime = s.dPrime;

    const double a = rules.beta1 * c;
    const CompressionBlock block = compressionBlock(s, type, a);
    const double Cc = block.Cc;
    const double y0 = block.y0;

    const double epsS = ((d - c) * kConcreteStrain) / c;
    const SteelStress fs = steelStress(s, epsS);
    const double Ts = fs.stress * s.As;

    const bool compressed = c > dPrime;
    const bool displaces = compressed && rules.compressionSteelDisplacesConcrete && dPrime < a;
    double epsSPrime = 0;
    SteelStress fsPrime;
    double sumC = 0;
    double sumT = 0;
    double MnNmm = 0;
    double blockArm = 0;
    double tensionArm = 0;
    double compressionArm = 0;
    double forcePrime = 0;
    if (compressed) {
        // A's above the neutral axis, compressed; moments about the tension steel. Inside the
        // block it displaces concrete of 0.85·fc, which the block's force Cc counts.
        epsSPrime = ((c - dPrime) * kConcreteStrain) / c;
        fsPrime = steelStress(s, epsSPrime);
        const double Cs = displaces ? (fsPrime.stress - kBlockStressFactor * s.fc) * s.AsPrime
                                    : fsPrime.stress * s.AsPrime;
        forcePrime = Cs;
        sumC = Cc + Cs;
        sumT = Ts;
        blockArm = d - y0;
        compressionArm = d - dPrime;
        MnNmm = blockArm * Cc + compressionArm * Cs;
    } else {
        // A's at or below the neutral axis, stretched; moments about the line of Cc.
        epsSPrime = ((dPrime - c) * kConcreteStrain) / c;
        fsPrime = steelStress(s, epsSPrime);
        const double TsPrime = fsPrime.stress * s.AsPrime;
        forcePrime = TsPrime;
        sumC = Cc;
        sumT = Ts + TsPrime;
        tensionArm = d - y0;
        compressionArm = dPrime - y0;
        MnNmm = tensionArm * Ts + compressionArm * TsPrime;
    }
    const double deltaF = sumT - sumC;

    if (working) {
        WorkingValues &w = *working;
        w.beta1 = rules.beta1;
        w.yieldStrain = yieldStrain(s);
        w.block = block;
        w.blockLeverArm = blockArm;
        w.tension = {.depth = d,
                     .area = s.As,
                     .strain = epsS,
                     .stress = fs.stress,
                     .yielded = fs.yielded,
                     .force = Ts,
                     .leverArm = tensionArm};
        w.compression = {.depth = dPrime,
                         .area = s.AsPrime,
                         .strain = epsSPrime,
                         .stress = fsPrime.stress,
                         .yielded = fsPrime.yielded,
                         .compressed = compressed,
                         .displacesConcrete = displaces,
                         .force = forcePrime,
                         .leverArm = compressionArm};
        w.momentAxis = compressed ? MomentAxis::TensionSteel : MomentAxis::ConcreteForce;
        w.sumC = sumC;
        w.sumT = sumT;
        w.deltaF = deltaF;
        w.MnNmm = MnNmm;
    }
    return {a, deltaF, MnNmm};
}

} // namespace

namespace {

// The search and the result, with record called on every pass. It is a template so that
// the search without a trace has no call in its loop and keeps its values in registers.
template<typename Record>
CapacityResult search(const SectionData &section, SectionType type, const CapacityRules &rules,
                      Record record)
{
    const double d = section.d;

    CapacityResult result;
    // The working values of the last pass, from the same formulas.
    const auto keepLastPass
            = [&] { result.a = evaluatePass(section, type, rules, result.c, &result.working).a; };
    PassForces pass;
    // The bracket starts at 0 and d, neither of them tried.
    Bracket<double> bracket{0, d};
    const auto midpoint = [](double lo, double hi) { return (lo + hi) / 2; };
    const auto probe = [&](const Bracket<double> &at, double c) {
        // The strains divide by the trial depth. Only the first one can be 0: every later one
        // lies inside the bracket or is d.
        if (c == 0)
            return BisectionStep::Abandon;
        ++result.passes;
        result.c = c;
        pass = evaluatePass(section, type, rules, c, nullptr);
        const double deltaF = pass.deltaF;
        record(SearchPass{at.lo, at.hi, c, deltaF});
        if (std::abs(deltaF) < kForceTolerance)
            return BisectionStep::Found;
        // A net force that is no number goes to the upper half, as any that is not below 0.
        return deltaF < 0 ? BisectionStep::TowardLo : BisectionStep::TowardHi;
    };
    // Without balance the bracket closes in on one depth. The search gives up only when the
    // next trial depth is one it has tried: the upper end d is tried once the bracket reaches
    // it, while the lower end 0 cannot be tried, and a midpoint beyond the ends (the sum of the
    // ends overflowing) is no depth of the bracket.
    const auto stop = [](const Bracket<double> &at, double next) {
        return at.tried(next) || !(at.inside(next) || next == at.hi);
    };
    switch (bisect(bracket, midpoint, probe, stop)) {
    case BisectionEnd::Abandoned:
        return noResult(std::move(result), NoResult::TrialDepthIsZero);
    case BisectionEnd::Exhausted:
        keepLastPass();
        return noResult(std::move(result), NoResult::NoBalance);
    case BisectionEnd::Found:
        break;
    }
    keepLastPass();

    const double Mn = pass.MnNmm / kNmmPerKNm;
    if (!std::isfinite(Mn)) {
        return noResult(std::move(result), NoResult::MomentNotFinite);
    }

    const double aBal = (d * (kBalancedStrainConstant * rules.beta1))
            / (kBalancedStrainConstant + section.fy);
    result.hasResult = true;
    result.Mn = Mn;
    result.aBal = aBal;
    result.momentText = formatMoment(Mn);
    result.failureMode
            = result.a <= aBal ? FailureMode::UnderReinforced : FailureMode::OverReinforced;
    result.Kondisi = failureModeText(result.failureMode);
    result.statusText = result.Kondisi;
    return result;
}

} // namespace

CapacityRules windowRules(double fc)
{
    return {Beta1(fc), false};
}

CapacityResult computeCapacity(const SectionData &section, SectionType type,
                               std::vector<SearchPass> *trace)
{
    return computeCapacity(section, type, windowRules(section.fc), trace);
}

CapacityResult computeCapacity(const SectionData &section, SectionType type,
                               const CapacityRules &rules, std::vector<SearchPass> *trace)
{
    if (CapacityResult refused = refusal(section); !refused.statusText.empty())
        return refused;
    if (trace) {
        return search(section, type, rules,
                      [trace](const SearchPass &pass) { trace->push_back(pass); });
    }
    return search(section, type, rules, [](const SearchPass &) {});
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
