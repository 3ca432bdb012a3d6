#include "calc/codes.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

const CodeProvisions &codeProvisions(DesignCode code)
{
    for (const CodeProvisions &provisions : kCodeProvisions) {
        if (provisions.code == code)
            return provisions;
    }
    return kCodeProvisions.front();
}

CapacityRules codeRules(DesignCode code, double fc)
{
    return {Beta1(fc, codeProvisions(code).beta1), true};
}

std::optional<double> tensionControlledStrain(DesignCode code, double epsTy)
{
    const PhiRule &phi = codeProvisions(code).phi;
    if (phi.scheme == PhiScheme::Fixed)
        return std::nullopt;
    return phi.tensionControlled.at(epsTy);
}

std::optional<double> beamLimitStrain(DesignCode code, double epsTy)
{
    const BeamLimit &limit = codeProvisions(code).beamLimit;
    if (limit.rule == BeamLimitRule::MaximumSteel)
        return std::nullopt;
    return limit.strain.at(epsTy);
}

bool exemptFromMinimumSteel(const MinimumSteelRule &rule, double As, std::int64_t AsStrength)
{
    return rule.exemptionDenominator * As >= double(rule.exemptionNumerator * AsStrength);
}

std::int64_t leastExemptArea(const MinimumSteelRule &rule, std::int64_t AsStrength)
{
    const std::int64_t times = rule.exemptionNumerator * AsStrength;
    return times / rule.exemptionDenominator + (times % rule.exemptionDenominator > 0 ? 1 : 0);
}

CodeRange codeRange(const SectionData &s, DesignCode code)
{
    const CodeProvisions &provisions = codeProvisions(code);
    CodeRange range;
    range.concreteBelow
            = provisions.leastConcreteStrength && s.fc < *provisions.leastConcreteStrength;
    range.steelAbove = provisions.greatestSteelStrength && s.fy > *provisions.greatestSteelStrength;
    return range;
}

StrengthReduction strengthReduction(DesignCode code, double epsT, double epsTy)
{
    const PhiRule &rule = codeProvisions(code).phi;
    if (rule.scheme == PhiScheme::Fixed)
        return {rule.fixed, std::nullopt};
    if (epsT <= epsTy)
        return {kPhiCompressionControlled, StrainClass::CompressionControlled};
    const StrainRule &tension = rule.tensionControlled;
    if (epsT >= tension.at(epsTy))
        return {kPhiTensionControlled, StrainClass::TensionControlled};
    // The transition's width: from εty to the tension-controlled strain.
    const double width = tension.aboveYield ? tension.strain : tension.strain - epsTy;
    const double phi = kPhiCompressionControlled + kPhiTransitionRise * (epsT - epsTy) / width;
    return {phi, StrainClass::Transition};
}

double maximumTensionSteel2002(const SectionData &s, SectionType type)
{
    const CodeProvisions &provisions = codeProvisions(DesignCode::Sni2847_2002);
    const double factor = provisions.beamLimit.maximumSteelFactor;
    const double cb = kBalancedStrainConstant * s.d / (kBalancedStrainConstant + s.fy);
    const double ab = Beta1(s.fc, provisions.beta1) * cb;
    const double Ccb = kBlockStressFactor * s.fc * HitungBlokDesak(s, type, ab).area;
    double Csb = 0;
    if (cb > s.dPrime) {
        // The steel law as this formula writes it, Es·εcu·(c_b − d')/c_b up to fy: through
        // fSteel's strain first it would differ in the last bits.
        const double fsb = std::min(Es * kConcreteStrain * (cb - s.dPrime) / cb, s.fy);
        // Inside the block A's displaces concrete of 0.85·fc, which Cc,b counts.
        Csb = s.dPrime < ab ? s.AsPrime * (fsb - kBlockStressFactor * s.fc) : s.AsPrime * fsb;
    } else { // A's stretched at c_b
        Csb = -s.AsPrime * std::min(Es * kConcreteStrain * (s.dPrime - cb) / cb, s.fy);
    }
    return (factor * Ccb + Csb) / s.fy;
}

CrackingMoment crackingMoment(const SectionData &s, SectionType type, DesignCode code)
{
    CrackingMoment cracking;
    cracking.fr = codeProvisions(code).ruptureFactor * std::sqrt(s.fc);
    cracking.Ig = s.b * (s.h * s.h * s.h) / 36;
    cracking.yt = type == SectionType::Tipe1 ? s.h / 3 : 2 * s.h / 3;
    cracking.Mcr = cracking.fr * cracking.Ig / cracking.yt / kNmmPerKNm;
    return cracking;
}

} // namespace tarvo
