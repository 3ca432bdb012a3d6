#include "calc/capacity.h"

#include "calc/bisection.h"

#include <cmath>

namespace tarvo {

namespace {

// Says in result why it has no result.
void giveNoResult(CapacityResult &result, NoResult reason, std::size_t input = 0)
{
    result.noResult = reason;
    result.noResultInput = input;
}

// Says in result why the inputs cannot enter the search; gives whether they cannot.
bool refused(const SectionData &s, CapacityResult &result)
{
    // x·0 is 0 for a finite x and no number otherwise, so the sum is finite exactly when every
    // input is: one test where all are, the first that is not found only then.
    const double probe = s.b * 0 + s.h * 0 + s.dPrime * 0 + s.AsPrime * 0 + s.d * 0 + s.As * 0
            + s.fy * 0 + s.fc * 0;
    for (std::size_t i = 0; !std::isfinite(probe) && i < kInputFields.size(); ++i) {
        if (!std::isfinite(s.*kInputFields[i])) {
            giveNoResult(result, NoResult::InputNotANumber, i);
            return true;
        }
    }
    // Divisors of the block formulas, of the strains at the first trial depth d / 2 and of
    // the balanced depth.
    const auto refuse = [&result](NoResult reason) {
        giveNoResult(result, reason);
        return true;
    };
    if (s.b == 0)
        return refuse(NoResult::BaseIsZero);
    if (s.h == 0)
        return refuse(NoResult::HeightIsZero);
    if (s.d == 0)
        return refuse(NoResult::DepthIsZero);
    if (kBalancedStrainConstant + s.fy == 0)
        return refuse(NoResult::BalancedDivisor);
    return false;
}

// What the search reads of one trial depth: its block depth and net force. The moment is in
// the working values.
struct PassForces
{
    double a = 0;      // block depth beta1 * c, mm
    double deltaF = 0; // N
};

// The forces of a trial depth c beside the concrete's and the tension steel's: of A's, the
// sums and the moment, about the tension steel with A's compressed, else about the line of Cc.
struct SteelForces
{
    double epsSPrime = 0;
    SteelStress fsPrime;
    double forcePrime = 0; // Cs compressed, T's stretched, N
    double sumC = 0;       // N
    double sumT = 0;       // N
    double MnNmm = 0;      // N-mm
    double blockArm = 0;   // mm
    double tensionArm = 0;
    double compressionArm = 0;
};

[[gnu::always_inline]] inline SteelForces steelForces(const SectionData &s, double c,
                                                      const CompressionBlock &block, double Ts,
                                                      bool compressed, bool displaces)
{
    const double d = s.d;
    const double dPrime = s.dPrime;
    const double Cc = block.Cc;
    const double y0 = block.y0;
    SteelForces f;
    if (compressed) {
        // A's above the neutral axis, compressed; moments about the tension steel. Inside the
        // block it displaces concrete of 0.85·fc, which the block's force Cc counts.
        f.epsSPrime = ((c - dPrime) * kConcreteStrain) / c;
        f.fsPrime = steelStress(s, f.epsSPrime);
        const double Cs = displaces ? (f.fsPrime.stress - kBlockStressFactor * s.fc) * s.AsPrime
                                    : f.fsPrime.stress * s.AsPrime;
        f.forcePrime = Cs;
        f.sumC = Cc + Cs;
        f.sumT = Ts;
        f.blockArm = d - y0;
        f.compressionArm = d - dPrime;
        f.MnNmm = f.blockArm * Cc + f.compressionArm * Cs;
    } else {
        // A's at or below the neutral axis, stretched; moments about the line of Cc.
        f.epsSPrime = ((dPrime - c) * kConcreteStrain) / c;
        f.fsPrime = steelStress(s, f.epsSPrime);
        const double TsPrime = f.fsPrime.stress * s.AsPrime;
        f.forcePrime = TsPrime;
        f.sumC = Cc;
        f.sumT = Ts + TsPrime;
        f.tensionArm = d - y0;
        f.compressionArm = dPrime - y0;
        f.MnNmm = f.tensionArm * Ts + f.compressionArm * TsPrime;
    }
    return f;
}

// One pass of the search at the trial depth c under rules. The search runs it without working
// values (working null) for speed, and once more at the last trial depth to fill them. It and
// steelForces are inlined by force: GCC would otherwise keep a call at every pass, which costs
// the search a third of its time.
[[gnu::always_inline]] inline PassForces evaluatePass(const SectionData &s, SectionType type,
                                                      const CapacityRules &rules, double c,
                                                      WorkingValues *working)
{
    const double d = s.d;
    const double dPrime = s.dPrime;

    const double a = rules.beta1 * c;
    const CompressionBlock block = compressionBlock(s, type, a);

    const double epsS = ((d - c) * kConcreteStrain) / c;
    const SteelStress fs = steelStress(s, epsS);
    const double Ts = fs.stress * s.As;

    const bool compressed = c > dPrime;
    const bool displaces = compressed && rules.compressionSteelDisplacesConcrete && dPrime < a;
    const SteelForces f = steelForces(s, c, block, Ts, compressed, displaces);
    const double deltaF = f.sumT - f.sumC;

    if (working) {
        WorkingValues &w = *working;
        w.beta1 = rules.beta1;
        w.yieldStrain = yieldStrain(s);
        w.block = block;
        w.blockLeverArm = f.blockArm;
        w.tension = {.depth = d,
                     .area = s.As,
                     .strain = epsS,
                     .stress = fs.stress,
                     .yielded = fs.yielded,
                     .force = Ts,
                     .leverArm = f.tensionArm};
        w.compression = {.depth = dPrime,
                         .area = s.AsPrime,
                         .strain = f.epsSPrime,
                         .stress = f.fsPrime.stress,
                         .yielded = f.fsPrime.yielded,
                         .compressed = compressed,
                         .displacesConcrete = displaces,
                         .force = f.forcePrime,
                         .leverArm = f.compressionArm};
        w.momentAxis = compressed ? MomentAxis::TensionSteel : MomentAxis::ConcreteForce;
        w.sumC = f.sumC;
        w.sumT = f.sumT;
        w.deltaF = deltaF;
        w.MnNmm = f.MnNmm;
    }
    return {a, deltaF};
}

} // namespace

namespace {

// The result from the working values of the last pass, at result.c and result.a: Mn, a_bal and
// the failure mode.
void finish(const SectionData &section, const CapacityRules &rules, CapacityResult &result)
{
    const double Mn = result.working.MnNmm / kNmmPerKNm;
    if (!std::isfinite(Mn))
        return giveNoResult(result, NoResult::MomentNotFinite);

    const double aBal = (section.d * (kBalancedStrainConstant * rules.beta1))
            / (kBalancedStrainConstant + section.fy);
    result.hasResult = true;
    result.Mn = Mn;
    result.aBal = aBal;
    result.failureMode
            = result.a <= aBal ? FailureMode::UnderReinforced : FailureMode::OverReinforced;
}

// The search and the result, into result, with record called on every pass. It is a template
// so that the search without a trace has no call in its loop and keeps its values in registers,
// and works out the block of its orientation without asking for the orientation at every pass.
template<SectionType type, typename Record>
void search(const SectionData &section, const CapacityRules &rules, Record record,
            CapacityResult &result)
{
    const double d = section.d;

    // The working values of the last pass, its moment among them, from the same formulas. The
    // passes before it need only their net force, so the search leaves their moments unmade.
    const auto keepLastPass
            = [&] { result.a = evaluatePass(section, type, rules, result.c, &result.working).a; };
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
        const double deltaF = evaluatePass(section, type, rules, c, nullptr).deltaF;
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
        return giveNoResult(result, NoResult::TrialDepthIsZero);
    case BisectionEnd::Exhausted:
        keepLastPass();
        return giveNoResult(result, NoResult::NoBalance);
    case BisectionEnd::Found:
        break;
    }
    keepLastPass();
    finish(section, rules, result);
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
    // One result, filled in place: it is large, with the working values of the last pass.
    CapacityResult result;
    if (refused(section, result))
        return result;
    const auto searchWith = [&](auto record) {
        if (type == SectionType::Tipe1)
            search<SectionType::Tipe1>(section, rules, record, result);
        else
            search<SectionType::Tipe2>(section, rules, record, result);
    };
    if (trace)
        searchWith([trace](const SearchPass &pass) { trace->push_back(pass); });
    else
        searchWith([](const SearchPass &) {});
    return result;
}

CapacityResult capacityAtDepth(const SectionData &section, SectionType type,
                               const CapacityRules &rules, double c)
{
    CapacityResult result;
    if (refused(section, result))
        return result;
    result.passes = 1;
    result.c = c;
    result.a = evaluatePass(section, type, rules, c, &result.working).a;
    finish(section, rules, result);
    return result;
}

} // namespace tarvo
