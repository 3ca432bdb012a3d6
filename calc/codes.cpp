/*
 * Turns a design code into the numbers a design check needs. Most rules start from the code's row
 * in kCodeProvisions; the rest branch on the code itself. The β1 found here enters the capacity
 * calculation through codeRules, and the strains of that calculation can then be classed for φ.
 * SNI 03-2847-2002 has no strain limits, so its beam limit is an area worked out at the balanced
 * depth.
 */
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

double codeBeta1(DesignCode code, double fc)
{
    if (code == DesignCode::Sni2847_2002)
        return Beta1(fc);
    const CodeProvisions &provisions = codeProvisions(code);
    if (fc <= provisions.beta1FirstCorner)
        return kBeta1Largest;
    if (fc >= provisions.beta1LastCorner)
        return kBeta1Smallest;
    // For fc = 35 under a current code this gives 0.85 − 0.05·(35 − 28)/7 = 0.80.
    return kBeta1Largest - kBeta1Step * (fc - provisions.beta1FirstCorner) / kBeta1StepStrength;
}

CapacityRules codeRules(DesignCode code, double fc)
{
    return {codeBeta1(code, fc), true};
}

std::optional<double> tensionControlledStrain(DesignCode code, double epsTy)
{
    switch (code) {
    case DesignCode::Sni2847_2019:
        return kTensionControlledStrain;
    case DesignCode::Aci318_19:
        return epsTy + kTensionControlledMargin;
    case DesignCode::Sni2847_2002:
        break;
    }
    return std::nullopt;
}

std::optional<double> beamLimitStrain(DesignCode code, double epsTy)
{
    switch (codeProvisions(code).beamLimit) {
    case BeamLimitRule::NetTensileStrain:
        return kCodeStrainLimit;
    case BeamLimitRule::TensionControlled:
        return tensionControlledStrain(code, epsTy);
    case BeamLimitRule::MaximumSteel:
        break;
    }
    // No strain limit exists here; the caller must compare As with maximumTensionSteel2002
    // instead.
    return std::nullopt;
}

bool exemptFromMinimumSteel(double As, std::int64_t AsStrength)
{
    // Multiplying out the 4/3 avoids a rounded quotient: As = 400 against AsStrength = 300
    // compares 1200 with 1200 and is exempt.
    return kExemptionDenominator * As >= double(kExemptionNumerator * AsStrength);
}

std::int64_t leastExemptArea(std::int64_t AsStrength)
{
    const std::int64_t times = kExemptionNumerator * AsStrength;
    // Integer division rounded up: AsStrength = 100 gives 400/3 = 133 remainder 1, so 134.
    return times / kExemptionDenominator + (times % kExemptionDenominator > 0 ? 1 : 0);
}

CodeRange codeRange(const SectionData &s, DesignCode code)
{
    const CodeProvisions &provisions = codeProvisions(code);
    CodeRange range;
    // A code without a bound never flags, and a strength equal to its bound is within range.
    range.concreteBelow
            = provisions.leastConcreteStrength && s.fc < *provisions.leastConcreteStrength;
    range.steelAbove = provisions.greatestSteelStrength && s.fy > *provisions.greatestSteelStrength;
    return range;
}

StrengthReduction strengthReduction(DesignCode code, double epsT, double epsTy)
{
    if (code == DesignCode::Sni2847_2002)
        return {kPhi2002, std::nullopt};
    if (epsT <= epsTy)
        return {kPhiCompressionControlled, StrainClass::CompressionControlled};
    // The optional holds a value here, since the one code without a limit has already returned.
    if (epsT >= *tensionControlledStrain(code, epsTy))
        return {kPhiTensionControlled, StrainClass::TensionControlled};
    // Both divisors are positive here: with epsTy at 0.005 or more, an earlier test has returned.
    // With epsTy = 0.002 and epsT = 0.0035, φ = 0.65 + 0.25·0.0015/0.003 = 0.775.
    const double phi = code == DesignCode::Sni2847_2019
            ? kPhiCompressionControlled + 0.25 * (epsT - epsTy) / (kTensionControlledStrain - epsTy)
            : kPhiCompressionControlled + 0.25 * (epsT - epsTy) / kTensionControlledMargin;
    return {phi, StrainClass::Transition};
}

double maximumTensionSteel2002(const SectionData &s, SectionType type)
{
    const double cb = kBalancedStrainConstant * s.d / (kBalancedStrainConstant + s.fy);
    const double ab = Beta1(s.fc) * cb;
    const double Ccb = kBlockStressFactor * s.fc * compressionBlock(s, type, ab).area;
    double Csb = 0;
    if (cb > s.dPrime) {
        const double fsb = std::min(Es * kConcreteStrain * (cb - s.dPrime) / cb, s.fy);
        // Inside the block A's displaces concrete of 0.85·fc, which Cc,b counts.
        Csb = s.dPrime < ab ? s.AsPrime * (fsb - kBlockStressFactor * s.fc) : s.AsPrime * fsb;
    } else { // A's stretched at c_b
        // Negative because stretched A's takes a share of the tension that balances the concrete,
        // leaving less for As.
        Csb = -s.AsPrime * std::min(Es * kConcreteStrain * (s.dPrime - cb) / cb, s.fy);
    }
    return (0.75 * Ccb + Csb) / s.fy;
}

CrackingMoment crackingMoment(const SectionData &s, SectionType type, DesignCode code)
{
    CrackingMoment cracking;
    cracking.fr = codeProvisions(code).ruptureFactor * std::sqrt(s.fc);
    cracking.Ig = s.b * (s.h * s.h * s.h) / 36;
    cracking.yt = type == SectionType::Tipe1 ? s.h / 3 : 2 * s.h / 3;
    // With b = 300, h = 600, fc = 25 and a factor of 0.62, fr = 3.1 and Ig = 1.8e9; Tipe1 has yt =
    // 200 and Mcr = 27.9 kN-m, Tipe2 half that.
    cracking.Mcr = cracking.fr * cracking.Ig / cracking.yt / kNmmPerKNm;
    return cracking;
}

} // namespace tarvo
