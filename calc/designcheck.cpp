/*
 * Checks a triangular section against a design code and samples its strength over a range of
 * tension steel areas. Both entry points build one CodeCheck for the section and take their
 * strains and strengths from it, so the check and the curve follow the same rules. The check
 * evaluates the section's own area first and stops there without a result; cracking moment, bar
 * layers, required area and verdict then build on each other in that order. The curve first
 * searches for the areas where the strain reaches its limits, then samples up to a little past
 * them.
 */
#include "calc/designcheck.h"

#include "calc/balanced.h"
#include "calc/bisection.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvo {

bool isDesignMoment(double MuKNm)
{
    // NaN would fail the comparison anyway; isfinite is what refuses positive infinity.
    return std::isfinite(MuKNm) && MuKNm >= 0;
}

DesignCheck checkDesign(const SectionData &section, SectionType type, DesignCode code,
                        std::optional<double> MuKNm, const BarDetailing &detailing)
{
    DesignCheck check;
    check.code = code;
    // Each size falls back on its own, so one refused size leaves the other two as given.
    const BarDetailing defaults;
    check.detailing.cover = isDetailingSize(detailing.cover) ? detailing.cover : defaults.cover;
    check.detailing.stirrup
            = isDetailingSize(detailing.stirrup) ? detailing.stirrup : defaults.stirrup;
    check.detailing.aggregate
            = isDetailingSize(detailing.aggregate) ? detailing.aggregate : defaults.aggregate;
    check.range = codeRange(section, code);
    // A refused moment leaves check.Mu empty, and the steps below test check.Mu, not the
    // parameter.
    if (MuKNm && isDesignMoment(*MuKNm))
        check.Mu = MuKNm;

    const CodeCheck design(section, type, code);
    AreaCheck own = design.at(section);
    check.capacity = own.capacity;
    // Copied here for the early return below, and again at the end, once the search has used
    // design.
    check.calculations = design.calculations;
    if (!check.capacity.hasResult) {
        check.ok = false;
        check.required.kind
                = check.Mu ? RequiredAreaKind::NoResult : RequiredAreaKind::NoDesignMoment;
        return check;
    }

    check.beta1 = design.rules.beta1;
    check.Mn = check.capacity.Mn;
    check.c = check.capacity.c;
    check.epsT = own.epsT;
    check.epsTy = own.epsTy;
    check.phi = own.reduction.phi;
    check.phiMn = own.phiMn;
    check.strainClass = own.reduction.strainClass;
    check.limitStrain = beamLimitStrain(code, own.epsTy);
    check.limitOk = own.limitOk;
    if (limitedByMaximumSteel(code) && std::isfinite(design.AsMax))
        check.AsMax = design.AsMax;
    if (const CrackingMoment cracking = crackingMoment(section, type, code);
        std::isfinite(cracking.Mcr)) {
        check.cracking = cracking;
        check.Mcr = cracking.Mcr;
        check.McrFactored = kCrackingFactor * cracking.Mcr;
    }
    if (section.As > 0) {
        check.tensionBars = barLayer(section, type, section.As, section.d, tensionSide(type),
                                     check.detailing);
    }
    if (section.AsPrime > 0) {
        check.compressionBars = barLayer(section, type, section.AsPrime, section.dPrime,
                                         compressionSide(type), check.detailing);
    }

    if (check.Mu) {
        const double Mu = *check.Mu;
        // With φMn = 0 the quotient is infinite, or NaN when Mu is 0 too, and ratio stays empty.
        // Mu = 150 against φMn = 119.09 gives about 1.26.
        if (const double ratio = Mu / own.phiMn; std::isfinite(ratio))
            check.ratio = ratio;
        // Takes the factored cracking moment, so the cracking step has to come before this one.
        check.required = findRequiredArea(design, Mu, check.McrFactored, &own);
        if (check.required.As && *check.required.As > 0) {
            check.requiredBars = barLayer(section, type, double(*check.required.As), section.d,
                                          tensionSide(type), check.detailing);
        }
    } else {
        check.required.kind = RequiredAreaKind::NoDesignMoment;
    }
    // The minimum steel: the cracking moment, or with Mu the exemption of 4/3·As,s.
    if (check.McrFactored) {
        // Without Mu no search has run, so only the cracking moment can satisfy the minimum.
        const std::optional<std::int64_t> &AsStrength = check.required.strengthAs;
        check.minimumSteelOk = own.phiMn >= *check.McrFactored
                || (AsStrength && exemptFromMinimumSteel(section.As, *AsStrength));
    }
    if (check.Mu) {
        // A layer that was not built, because its steel area is not above 0, counts as fitting.
        const bool barsFit = (!check.tensionBars || check.tensionBars->fits())
                && (!check.compressionBars || check.compressionBars->fits());
        // An empty minimumSteelOk compares unequal to false, so a minimum that could not be judged
        // does not fail the section.
        check.ok = own.carries(*check.Mu) && check.minimumSteelOk != false && barsFit;
    }
    check.calculations = design.calculations;
    return check;
}

namespace {

// The largest area (mm2) at which εt is still at least strain, to a relative billionth, or
// none where εt is below it already without tension steel, or no area up to kLargestArea
// brings it below, or an area on the way has no result.
std::optional<double> areaAtStrain(const CodeCheck &design, double strain)
{
    // Three answers: true or false for the strain, empty where the calculation gave no result.
    // Callers must keep empty apart from false.
    const auto meets = [&](double As) -> std::optional<bool> {
        const AreaCheck at = design.atArea(As);
        if (!at.hasResult())
            return std::nullopt;
        return at.epsT >= strain;
    };
    if (meets(0) != true)
        return std::nullopt;
    // From here lo is an area that meets the strain. Doubling hi looks for one that does not: for
    // an edge at 1500 mm2, 1024 still meets it and 2048 fails, leaving the bracket 1024 to 2048.
    // This relies on εt not rising again as As grows.
    double lo = 0;
    double hi = 1;
    for (;;) {
        const std::optional<bool> m = meets(hi);
        if (!m)
            return std::nullopt;
        if (!*m)
            break;
        lo = hi;
        if (hi >= kLargestArea)
            return std::nullopt;
        // The cap makes kLargestArea itself the last area tried.
        hi = std::min(2 * hi, kLargestArea);
    }
    Bracket<double> bracket{lo, hi};
    const auto midpoint = [](double a, double b) { return a + (b - a) / 2; };
    const auto probe = [&](const Bracket<double> &, double As) {
        const std::optional<bool> m = meets(As);
        if (!m)
            return BisectionStep::Abandon;
        return *m ? BisectionStep::TowardHi : BisectionStep::TowardLo;
    };
    const auto stop = [](const Bracket<double> &at, double next) {
        // The first test ends the search when rounding leaves no midpoint strictly between the
        // ends. The second is the usual end: a bracket of 1024 to 2048 around 1500 takes about 30
        // halvings.
        return !at.inside(next) || at.hi - at.lo <= 1e-9 * at.hi;
    };
    if (bisect(bracket, midpoint, probe, stop) == BisectionEnd::Abandoned)
        return std::nullopt;
    // The lower end is the side where the strain is still met.
    return bracket.lo;
}

} // namespace

DesignCurve designCurve(const SectionData &section, SectionType type, DesignCode code, int samples)
{
    DesignCurve curve;
    const CodeCheck design(section, type, code);
    const double epsTy = section.fy / Es;
    // Searched for under every code, because the end of the curve depends on it even where no
    // class edge is reported.
    const std::optional<double> balanced = areaAtStrain(design, epsTy);
    if (limitedByMaximumSteel(code)) {
        if (std::isfinite(design.AsMax))
            curve.AsBeamLimit = design.AsMax;
    } else {
        curve.AsCompressionControlled = balanced;
        // Both values are dereferenced untested: this branch relies on its codes having a
        // tension-controlled strain and a limit strain.
        const double tensionControlled = *tensionControlledStrain(code, epsTy);
        const double limit = *beamLimitStrain(code, epsTy);
        curve.AsTensionControlled = areaAtStrain(design, tensionControlled);
        // ACI 318-19's beam limit is the tension-controlled edge itself.
        curve.AsBeamLimit = limit == tensionControlled ? curve.AsTensionControlled
                                                       : areaAtStrain(design, limit);
    }
    double end = std::max(section.As, 0.0);
    if (balanced)
        end = std::max(end, *balanced);
    if (curve.AsBeamLimit)
        end = std::max(end, *curve.AsBeamLimit);
    // A largest area of 1600 mm2 gives a curve up to 2000 mm2.
    curve.AsEnd = end > 0 ? 1.25 * end : 1000;

    std::vector<double> areas;
    // At least one interval, so a count of 0 or less cannot divide by zero and still gives both
    // ends.
    const int n = std::max(samples, 1);
    for (int i = 0; i <= n; ++i)
        areas.push_back(curve.AsEnd * i / n);
    for (const std::optional<double> &at :
         {curve.AsTensionControlled, curve.AsCompressionControlled, curve.AsBeamLimit}) {
        // AsTensionControlled took no part in choosing AsEnd, so it may lie beyond it.
        if (at && *at >= 0 && *at <= curve.AsEnd)
            areas.push_back(*at);
    }
    std::sort(areas.begin(), areas.end());
    // unique drops only equal neighbours, hence the sort before it. Duplicates do occur: under ACI
    // 318-19 the limit and the tension-controlled edge are the same area.
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());

    for (const double As : areas) {
        const AreaCheck at = design.atArea(As);
        DesignCurvePoint point;
        point.As = As;
        point.hasResult = at.hasResult();
        // Without a result the point keeps its area and zero values, so a reader must test
        // hasResult before using them.
        if (point.hasResult) {
            point.Mn = at.capacity.Mn;
            point.phiMn = at.phiMn;
            point.epsT = at.epsT;
            point.strainClass = at.reduction.strainClass;
        }
        curve.points.push_back(point);
    }
    return curve;
}

} // namespace tarvo
