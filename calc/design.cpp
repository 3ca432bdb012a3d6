/*
 * Checks a triangular concrete section under a chosen design code and looks for the least tension
 * steel area that carries a design moment. checkDesign builds one Design, whose at() turns a
 * computeCapacity result into strain, φ, φMn and the beam limit. findRequiredArea reuses that
 * check for its trial areas: limitArea must first find the largest area within the limit, then
 * LeastCarryingArea searches below it, both drawing on one pass counter. barSets turns the area
 * found into bars. designFailureTexts and designRows only word a finished DesignCheck, while
 * designCurve samples the same Design over a range of areas.
 */
#include "calc/design.h"

#include "calc/balanced.h"
#include "calc/bisection.h"
#include "calc/report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace tarvo {

// The result refers to an entry of kDesignCodes, so it can be kept without a copy. A code that has
// no entry gets the first one, which means callers need no error path, but also that a new
// enumerator without a table entry would silently be described as another code.
const DesignCodeInfo &designCodeInfo(DesignCode code)
{
    for (const DesignCodeInfo &info : kDesignCodes) {
        if (info.code == code)
            return info;
    }
    return kDesignCodes.front();
}

// The match is exact, letter case included. The same keys are written as the value of the "code"
// row by designRows, so a key read from there parses back to its code.
std::optional<DesignCode> parseDesignCode(std::string_view key)
{
    for (const DesignCodeInfo &info : kDesignCodes) {
        if (key == info.key)
            return info.code;
    }
    return std::nullopt;
}

// The 2002 code has its own Beta1 rule. The others share a line with two flat ends: constant up to
// the first corner, constant from the last corner on, and in between falling by kBeta1Step for
// each kBeta1StepStrength of fc above the first corner.
double codeBeta1(DesignCode code, double fc)
{
    if (code == DesignCode::Sni2847_2002)
        return Beta1(fc);
    if (fc <= kCodeBeta1FirstCorner)
        return kBeta1Largest;
    if (fc >= kCodeBeta1LastCorner)
        return kBeta1Smallest;
    return kBeta1Largest - kBeta1Step * (fc - kCodeBeta1FirstCorner) / kBeta1StepStrength;
}

// Only β1 differs between codes here; the second rule is the same for all of them. Design calls
// this once and uses the result for every trial area, which is sound because β1 depends on fc and
// not on As.
CapacityRules codeRules(DesignCode code, double fc)
{
    return {codeBeta1(code, fc), true};
}

// The words are only marked for translation and come back in English, so a caller can use them
// both as a stable value and as the source text of a translation, as designRows does.
const char *strainClassWord(StrainClass strainClass)
{
    switch (strainClass) {
    case StrainClass::TensionControlled:
        return QT_TRANSLATE_NOOP("Calculation", "tension-controlled");
    case StrainClass::Transition:
        return QT_TRANSLATE_NOOP("Calculation", "transition");
    case StrainClass::CompressionControlled:
        return QT_TRANSLATE_NOOP("Calculation", "compression-controlled");
    }
    return "";
}

// The lower edge of the tension-controlled zone. It is a fixed strain for SNI 2847:2019 but moves
// with the yield strain for ACI 318-19, so the two agree only for one value of epsTy. The 2002
// code has no such zone and gives nothing, so callers must rule that code out before they
// dereference the result.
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

// Both edges belong to the outer classes: εt equal to εty is compression-controlled, and εt equal
// to the tension-controlled strain is tension-controlled. The 2002 code uses one φ whatever the
// strain and reports no class.
StrengthReduction strengthReduction(DesignCode code, double epsT, double epsTy)
{
    if (code == DesignCode::Sni2847_2002)
        return {kPhi2002, std::nullopt};
    if (epsT <= epsTy)
        return {kPhiCompressionControlled, StrainClass::CompressionControlled};
    if (epsT >= *tensionControlledStrain(code, epsTy))
        return {kPhiTensionControlled, StrainClass::TensionControlled};
    // Linear between the two edges, gaining 0.25 over the whole zone, so halfway through it φ is
    // 0.125 above the compression-controlled value. The first divisor cannot be zero or negative
    // here: with εty at or above kTensionControlledStrain, any εt above εty has already returned
    // as tension-controlled.
    const double phi = code == DesignCode::Sni2847_2019
            ? kPhiCompressionControlled + 0.25 * (epsT - epsTy) / (kTensionControlledStrain - epsTy)
            : kPhiCompressionControlled + 0.25 * (epsT - epsTy) / kTensionControlledMargin;
    return {phi, StrainClass::Transition};
}

// Works on the gross triangle without its steel. The centroid lies h/3 from the base, and the
// tension fibre is the base for Tipe1 but the apex otherwise. With h = 600 mm, yt is 200 mm or 400
// mm, so for equal b, h and fc a Tipe1 section cracks at twice the moment.
CrackingMoment crackingMoment(const SectionData &s, SectionType type, DesignCode code)
{
    CrackingMoment cracking;
    cracking.fr = designCodeInfo(code).ruptureFactor * std::sqrt(s.fc);
    cracking.Ig = s.b * (s.h * s.h * s.h) / 36;
    cracking.yt = type == SectionType::Tipe1 ? s.h / 3 : 2 * s.h / 3;
    cracking.Mcr = cracking.fr * cracking.Ig / cracking.yt / kNmmPerKNm;
    return cracking;
}

// Force balance at the balanced neutral axis cb, with only the concrete part reduced by 0.75. With
// Ccb = 800000 N, Csb = 100000 N and fy = 400 MPa the result is (600000 + 100000) / 400 = 1750
// mm2. It never reads s.As, which is what lets Design compute it once. It can be negative when
// stretched A's outweighs the concrete, and limitArea tests for that.
double maximumTensionSteel2002(const SectionData &s, SectionType type)
{
    const double cb = kBalancedStrainConstant * s.d / (kBalancedStrainConstant + s.fy);
    const double ab = Beta1(s.fc) * cb;
    const double Ccb = kBlockStressFactor * s.fc * compressionBlock(s, type, ab).area;
    double Csb = 0;
    if (cb > s.dPrime) {
        // The stress follows from the strain at depth dPrime, on a straight line from
        // kConcreteStrain at the top to zero at cb, and is capped at fy because the steel yields.
        // The same cap applies to the stretched case below, where the force takes a minus sign.
        const double fsb = std::min(Es * kConcreteStrain * (cb - s.dPrime) / cb, s.fy);
        // Inside the block A's displaces concrete of 0.85·fc, which Cc,b counts.
        Csb = s.dPrime < ab ? s.AsPrime * (fsb - kBlockStressFactor * s.fc) : s.AsPrime * fsb;
    } else { // A's stretched at c_b
        Csb = -s.AsPrime * std::min(Es * kConcreteStrain * (s.dPrime - cb) / cb, s.fy);
    }
    return (0.75 * Ccb + Csb) / s.fy;
}

// Zero is accepted, so a section without stirrups can be described. NaN, infinities and negative
// sizes are refused, and checkDesign then uses the default for that one size.
bool isDetailingSize(double mm)
{
    return std::isfinite(mm) && mm >= 0;
}

// The largest of three demands governs. A thick bar therefore raises its own spacing once db
// exceeds the fixed minimum, and coarse aggregate can override both.
double clearSpacing(double db, const BarDetailing &detailing)
{
    return std::max({kLeastClearSpacing, db, kAggregateSpacingFactor * detailing.aggregate});
}

// Length of the line at depth y, measured from the top, on which bar centres may lie when each
// must stay r away from every face. With b = 900, h = 600, r = 60 and y = 500 in Tipe1, tan α is
// 0.75, each side loses 60 · 1.25 = 75, and 750 − 150 = 600 mm remain. Near the apex the result
// can be negative, which callers must read as no room.
std::optional<double> insetChord(const SectionData &s, SectionType type, double y, double r)
{
    // 1/cos α = √(1 + tan² α): a face at α to the upright moved in by r moves r/cos α across.
    const double tanAlpha = s.b / (2 * s.h);
    const double acrossFace = r * std::sqrt(1 + tanAlpha * tanAlpha);
    if (type == SectionType::Tipe1) {
        // Keeps the centres r clear of the horizontal base, which is at the bottom for Tipe1 and
        // at the top otherwise. The negated comparison also turns a NaN depth into no chord.
        if (!(y <= s.h - r))
            return std::nullopt;
        return s.b * y / s.h - 2 * acrossFace;
    }
    if (!(y >= r))
        return std::nullopt;
    return s.b * (s.h - y) / s.h - 2 * acrossFace;
}

// Gives one set per diameter in the order of kBarDiameters, including those that do not fit, so
// that the caller can show why. A zero, negative or non-finite area gives an empty list.
std::vector<BarSet> barSets(const SectionData &section, SectionType type, double AsRequired,
                            const BarDetailing &detailing)
{
    std::vector<BarSet> sets;
    if (!(AsRequired > 0) || !std::isfinite(AsRequired))
        return sets;
    for (const int db : kBarDiameters) {
        // For As = 1000 mm2 and db = 16 a bar has 201.06 mm2, the quotient 4.97 rounds up to 5,
        // and the set provides 1005.3 mm2, provided kLeastBars asks for no more.
        const double barArea = std::numbers::pi * (db * db) / 4;
        // The quotient rounded up, made exact against the products it stands for, and no
        // fewer than the least number of bars.
        double n = std::max(std::ceil(AsRequired / barArea), double(kLeastBars));
        // The division can round to the wrong side of a whole number. These two loops compare the
        // products themselves, so the count neither falls short of the area nor holds a bar too
        // many.
        while (n * barArea < AsRequired)
            ++n;
        while (n > kLeastBars && (n - 1) * barArea >= AsRequired)
            --n;
        BarSet set;
        set.db = db;
        set.count = std::int64_t(n);
        set.area = n * barArea;
        // Distance from the concrete face to the bar's centre, hence half a diameter and not a
        // whole one: 40 + 10 + 16 / 2 = 58 mm. Dividing by 2.0 keeps the half millimetre of odd
        // diameters.
        set.inset = detailing.cover + detailing.stirrup + db / 2.0;
        // Measured between the centres of the outermost bars, to match insetChord: n bars have n −
        // 1 steps of one diameter plus one clear gap. Five bars of 16 mm with gaps of 25 mm need 4
        // · 41 = 164 mm.
        set.chordNeeded = (n - 1) * (db + clearSpacing(db, detailing));
        set.chord = insetChord(section, type, section.d, set.inset);
        set.fitsOneLayer = set.count >= kLeastBars && set.chord && *set.chord >= set.chordNeeded;
        set.text = std::to_string(set.count) + " D" + std::to_string(db) + " = "
                + formatFixed(set.area, 0) + " mm2";
        sets.push_back(std::move(set));
    }
    return sets;
}

// Fewest bars first, then the smaller area; on a full tie the earlier set stays. The pointer leads
// into the caller's vector, so it is valid only while that vector is neither changed nor
// destroyed. It is null when no set fits.
const BarSet *proposedBarSet(const std::vector<BarSet> &sets)
{
    const BarSet *proposed = nullptr;
    for (const BarSet &set : sets) {
        if (!set.fitsOneLayer)
            continue;
        if (!proposed || set.count < proposed->count
            || (set.count == proposed->count && set.area < proposed->area))
            proposed = &set;
    }
    return proposed;
}

bool isDesignMoment(double MuKNm)
{
    return std::isfinite(MuKNm) && MuKNm >= 0;
}

namespace {

// What a code adds to the calculation of one tension steel area.
struct AreaCheck
{
    // When the capacity has no result, the fields below keep their defaults and mean nothing. Test
    // hasResult() before reading them, as carries() does.
    CapacityResult capacity;
    double epsT = 0;
    double epsTy = 0;
    StrengthReduction reduction;
    double phiMn = 0; // kN-m
    bool limitOk = false;

    bool hasResult() const { return capacity.hasResult; }
    bool carries(double Mu) const { return hasResult() && limitOk && phiMn >= Mu; }
};

// The inputs of a check that every trial area shares.
struct Design
{
    // A reference, not a copy: the section must outlive the Design and stay unchanged, since rules
    // and AsMax were computed from it in the constructor.
    const SectionData &section;
    SectionType type;
    DesignCode code;
    CapacityRules rules;
    double AsMax; // SNI 03-2847-2002 only: it does not depend on As

    Design(const SectionData &s, SectionType t, DesignCode c)
        : section(s),
          type(t),
          code(c),
          rules(codeRules(c, s.fc)),
          AsMax(c == DesignCode::Sni2847_2002 ? maximumTensionSteel2002(s, t) : 0)
    {
    }

    // The one check of a tension steel area: the calculation under the code's rules, then εt,
    // φ, φMn and the beam limit from it.
    AreaCheck at(const SectionData &s) const
    {
        // Everything below divides by or depends on c, so a capacity without a result returns at
        // once, with limitOk still false.
        AreaCheck check;
        check.capacity = computeCapacity(s, type, rules);
        if (!check.capacity.hasResult)
            return check;
        const double c = check.capacity.c;
        // Similar triangles from the compressed edge to the steel: d = 500 mm, c = 200 mm and a
        // concrete strain of 0.003 give 0.003 · 300 / 200 = 0.0045. A deeper neutral axis lowers
        // the value.
        check.epsT = kConcreteStrain * (s.d - c) / c;
        check.epsTy = s.fy / Es;
        check.reduction = strengthReduction(code, check.epsT, check.epsTy);
        check.phiMn = check.reduction.phi * check.capacity.Mn;
        // The 2002 code limits the area itself, the others limit the strain. This is why limitArea
        // can use a formula for the first and has to search for the others.
        check.limitOk
                = code == DesignCode::Sni2847_2002 ? s.As <= AsMax : check.epsT >= kCodeStrainLimit;
        return check;
    }

    // Changes only As and leaves the other inputs, compression steel included, as they are.
    // Searches go through here and not through at(), because only this path adds to the pass
    // counter that stops them.
    AreaCheck atArea(double As) const
    {
        SectionData s = section;
        s.As = As;
        AreaCheck check = at(s);
        passes += check.capacity.passes;
        return check;
    }

    // The passes of the calculation over every area atArea has checked.
    mutable std::int64_t passes = 0;
    // The counter is never reset, so the limit covers limitArea and LeastCarryingArea together
    // when they share a Design.
    bool searchedTooLong() const { return passes > kRequiredAreaPassLimit; }
};

// The shortest digits that read back as the same double, with a point as decimal sign in every
// locale. 32 characters are enough for any double in this form.
std::string shortest(double value)
{
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc())
        return {};
    return std::string(buffer.data(), end);
}

// The number a text of formatFixed reads, whatever the locale.
double readBack(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Texts of lower < upper with the given decimals, or as many more as it takes for the texts
// to read lower < upper too.
std::pair<std::string, std::string> apart(double lower, double upper, int decimals)
{
    for (int places = decimals; places <= 17; ++places) {
        std::string low = formatFixed(lower, places);
        std::string up = formatFixed(upper, places);
        if (readBack(low) < readBack(up))
            return {std::move(low), std::move(up)};
    }
    return {shortest(lower), shortest(upper)};
}

// A value rounded down to the given decimals, so that a text saying it is less than something
// never shows it larger.
std::string floorFixed(double value, int decimals)
{
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return formatFixed(std::floor(value * scale) / scale, decimals);
}

// The notes of the search for As,req.
const char *requiredAreaText(RequiredAreaKind kind)
{
    switch (kind) {
    case RequiredAreaKind::Found:
        return QT_TRANSLATE_NOOP(
                "Calculation",
                "the least whole area of tension steel, the other inputs as they are, for which "
                "φMn ≥ Mu and the beam limit holds");
    case RequiredAreaKind::NoDesignMoment:
        return QT_TRANSLATE_NOOP("Calculation", "As,req needs a design moment Mu");
    case RequiredAreaKind::NoResult:
        return QT_TRANSLATE_NOOP("Calculation", "no As,req: the section has no result");
    case RequiredAreaKind::NoAreaMeetsLimit:
        return QT_TRANSLATE_NOOP("Calculation",
                                 "no area of tension steel meets the beam limit, not even As = 0");
    case RequiredAreaKind::BeyondLimit:
        return QT_TRANSLATE_NOOP(
                "Calculation",
                "Mu is more than φMn at the beam limit, %1 kN-m: add compression steel or deepen "
                "the section");
    case RequiredAreaKind::BeyondLargestArea:
        return QT_TRANSLATE_NOOP("Calculation", "Mu is more than φMn for every As up to %1 mm2");
    case RequiredAreaKind::AreaWithoutResult:
        return QT_TRANSLATE_NOOP(
                "Calculation",
                "no As,req: some tension steel areas up to the beam limit give no result");
    case RequiredAreaKind::SearchTooLong:
        return QT_TRANSLATE_NOOP("Calculation",
                                 "no As,req: not found within %1 passes of the calculation");
    }
    return "";
}

// The argument is passed along for every kind, and those whose text has no %1 leave it unused.
// That lets findRequiredArea hand over the pass limit without first asking which failure occurred.
RequiredArea requiredArea(RequiredAreaKind kind, const std::string &argument = {})
{
    RequiredArea found;
    found.kind = kind;
    found.words = {requiredAreaText(kind), {argument}};
    found.note = englishText(found.words);
    return found;
}

// The least whole area in [first, last] that carries Mu, given the checks at both ends (both
// with a result). Sets failure when an area on the way has no result, or the search has taken
// more passes than it may.
//
// Why it is the least. Over the areas that meet the beam limit, a larger As gives a deeper
// neutral axis, so εt does not rise and φ (which rises with εt) does not rise; and Mn does not
// fall. Hence for every A in [first, last], φ(A) lies between φ(last) and φ(first), and
// Mn(A) ≤ Mn(last), so φ(A)·Mn(A) ≤ max(φ(first), φ(last))·Mn(last). When that bound is below
// Mu, no area of the interval carries Mu and it is passed over whole; otherwise it is split and
// its lower half searched first. Every area returned is checked itself, and an interval is
// passed over only on the bound, so the first area found is the least. φMn may fall as As
// grows (φ falls through the transition zone), and the bound does not need it to rise. The
// bound is taken with a margin of a millionth, far beyond the rounding of the search, so a
// near tie is split down to single areas instead of being passed over; and an interval whose
// ends themselves go against the two premises (sections far from any beam) is split, never
// passed over.
class LeastCarryingArea
{
public:
    LeastCarryingArea(const Design &design, double Mu) : design_(design), Mu_(Mu) { }

    // Once set, it stays set and outranks the returned value: an empty result of search() means
    // that no area carries Mu only while this is empty.
    std::optional<RequiredAreaKind> failure;

    std::optional<std::int64_t> search(std::int64_t first, std::int64_t last,
                                       const AreaCheck &atFirst, const AreaCheck &atLast)
    {
        // The interval's first area is the least candidate, so success here ends the search. From
        // this point on, first is known to fail.
        if (atFirst.carries(Mu_))
            return first;
        if (first == last)
            return std::nullopt;
        const double phiFirst = atFirst.reduction.phi;
        const double phiLast = atLast.reduction.phi;
        const double MnLast = atLast.capacity.Mn;
        const bool premisesHold = phiFirst >= phiLast && atFirst.capacity.Mn <= MnLast;
        // With φ of 0.90 and 0.65 at the ends and Mn = 100 kN-m at last, the bound is 90. For Mu =
        // 95 the interval is dropped, while for Mu = 80 it is split, even though last itself only
        // reaches 65.
        const double bound = std::max(phiFirst, phiLast) * MnLast;
        if (premisesHold && bound + 1e-6 * std::abs(bound) < Mu_)
            return std::nullopt;
        if (last == first + 1)
            return atLast.carries(Mu_) ? std::optional(last) : std::nullopt;

        // Splits into [first, middle] and [middle + 1, last], for instance [0, 8] into [0, 4] and
        // [5, 8]. Both halves are shorter than the whole and share no area, so the recursion ends
        // and tests each candidate in rising order.
        const std::int64_t middle = first + (last - first) / 2;
        const AreaCheck atMiddle = check(middle);
        if (failure)
            return std::nullopt;
        // The lower half must be finished before the upper one is tried, otherwise the area found
        // need not be the least. A failure in it also ends the search, because a smaller area
        // might have been missed.
        if (const auto found = search(first, middle, atFirst, atMiddle); found || failure)
            return found;
        const AreaCheck afterMiddle = check(middle + 1);
        if (failure)
            return std::nullopt;
        return search(middle + 1, last, afterMiddle, atLast);
    }

    // Reports through failure and still returns the check. Callers must look at failure before
    // they use the result, since an area without a result has no valid φ or Mn.
    AreaCheck check(std::int64_t As)
    {
        AreaCheck at = design_.atArea(double(As));
        if (!at.hasResult())
            failure = RequiredAreaKind::AreaWithoutResult;
        else if (design_.searchedTooLong())
            failure = RequiredAreaKind::SearchTooLong;
        return at;
    }

private:
    const Design &design_;
    double Mu_;
};

// The largest whole area that meets the beam limit, found with the whole calculation at every
// trial area: εt falls as As grows, so the areas that meet it run from 0 up to this one.
struct LimitArea
{
    // Any value other than Found means that area and largest must not be used.
    RequiredAreaKind failure = RequiredAreaKind::Found; // Found: area holds the result
    std::int64_t area = 0;
    bool largest = false; // the limit still holds at kLargestArea
};

LimitArea limitArea(const Design &design)
{
    LimitArea limit;
    const auto give = [&limit](RequiredAreaKind kind) {
        limit.failure = kind;
        return limit;
    };
    const auto largest = std::int64_t(kLargestArea);
    if (design.code == DesignCode::Sni2847_2002) {
        // Written as a negation so that NaN is refused together with negative values. An AsMax of
        // exactly 0 is allowed and gives a range that holds only As = 0.
        if (!(design.AsMax >= 0))
            return give(RequiredAreaKind::NoAreaMeetsLimit);
        limit.largest = design.AsMax >= kLargestArea;
        // Rounded down so the whole area still meets the limit: 1750.6 becomes 1750. The
        // comparison with kLargestArea comes first and keeps a huge or infinite AsMax out of the
        // integer conversion.
        limit.area = limit.largest ? largest : std::int64_t(std::floor(design.AsMax));
        return limit;
    }

    // Zero steel gives the largest strain, so if the limit fails here it fails for every area. The
    // check also establishes that lo = 0 meets the limit before the doubling starts.
    const AreaCheck atZero = design.atArea(0);
    if (!atZero.hasResult())
        return give(RequiredAreaKind::AreaWithoutResult);
    if (!atZero.limitOk)
        return give(RequiredAreaKind::NoAreaMeetsLimit);
    // An area beyond the limit: the first of the doublings from 1 mm2.
    std::int64_t lo = 0;
    // With the limit at 1750 mm2 the trials run 1, 2, 4 and so on; 1024 holds and 2048 does not,
    // which leaves 1024 and 2048 as the bracket. The last trial is capped at kLargestArea, and if
    // the limit holds even there, no upper end exists and that area is the answer.
    std::int64_t hi = 1;
    for (;;) {
        const AreaCheck at = design.atArea(double(hi));
        if (!at.hasResult())
            return give(RequiredAreaKind::AreaWithoutResult);
        if (design.searchedTooLong())
            return give(RequiredAreaKind::SearchTooLong);
        if (!at.limitOk)
            break;
        lo = hi;
        if (hi >= largest) {
            limit.largest = true;
            limit.area = largest;
            return limit;
        }
        hi = std::min(2 * hi, largest);
    }
    // lo meets the limit, hi does not.
    Bracket<std::int64_t> bracket{lo, hi};
    const auto midpoint
            = [](std::int64_t meets, std::int64_t fails) { return meets + (fails - meets) / 2; };
    // Abandon stands for two different causes. They are told apart afterwards by asking
    // searchedTooLong() again, which works because the counter only grows.
    const auto probe = [&design](const Bracket<std::int64_t> &, std::int64_t area) {
        const AreaCheck at = design.atArea(double(area));
        if (!at.hasResult() || design.searchedTooLong())
            return BisectionStep::Abandon;
        return at.limitOk ? BisectionStep::TowardHi : BisectionStep::TowardLo;
    };
    if (bisect(bracket, midpoint, probe, untilNothingInside) == BisectionEnd::Abandoned) {
        return give(design.searchedTooLong() ? RequiredAreaKind::SearchTooLong
                                             : RequiredAreaKind::AreaWithoutResult);
    }
    // The lower end is the side on which the limit holds, and nothing whole is left between the
    // ends, so this is the largest such area.
    limit.area = bracket.lo;
    return limit;
}

RequiredArea findRequiredArea(const Design &design, double Mu)
{
    const LimitArea limit = limitArea(design);
    if (limit.failure != RequiredAreaKind::Found)
        return requiredArea(limit.failure, formatFixed(double(kRequiredAreaPassLimit), 0));

    // Both ends are checked through least, not through design, so that a missing result or a spent
    // pass limit is recorded before search() relies on them. The limit area may be 0; the search
    // then looks at that single area.
    LeastCarryingArea least(design, Mu);
    const AreaCheck atZero = least.check(0);
    const AreaCheck atLimit = least.check(limit.area);
    std::optional<std::int64_t> found;
    if (!least.failure)
        found = least.search(0, limit.area, atZero, atLimit);
    if (least.failure)
        return requiredArea(*least.failure, formatFixed(double(kRequiredAreaPassLimit), 0));

    RequiredArea required;
    // An area of 0 counts as found, for instance when Mu is 0. If nothing was found, limit.largest
    // decides the wording: the beam limit was never reached, so the note names the largest area
    // tried and not the limit.
    if (found) {
        required = requiredArea(RequiredAreaKind::Found);
        required.As = found;
    } else if (limit.largest) {
        required = requiredArea(RequiredAreaKind::BeyondLargestArea, formatFixed(kLargestArea, 0));
    } else {
        // Rounded down because the sentence says Mu is more than this number. The unrounded value
        // is kept in phiMnAtLimit.
        required = requiredArea(RequiredAreaKind::BeyondLimit, floorFixed(atLimit.phiMn, 1));
        required.phiMnAtLimit = atLimit.phiMn;
    }
    required.limitArea = limit.area;
    return required;
}

} // namespace

std::string beamLimitWords(DesignCode code)
{
    return englishText(beamLimitText(code));
}

CalcText beamLimitText(DesignCode code)
{
    if (code == DesignCode::Sni2847_2002)
        return {kLimit2002Words, {}};
    return {kLimitStrainWords, {shortest(kCodeStrainLimit)}};
}

std::string barSetNote(const BarDetailing &detailing)
{
    return englishText(barSetNoteText(detailing));
}

CalcText barSetNoteText(const BarDetailing &detailing)
{
    // The arguments fill %1 to %5 of kBarSetNote in this order, so the order here and the
    // numbering in the text have to change together.
    return {kBarSetNote,
            {std::to_string(kLeastBars), shortest(kLeastClearSpacing), shortest(detailing.cover),
             shortest(detailing.stirrup), shortest(detailing.aggregate)}};
}

CalcText noBarSetFitsText(const SectionData &section)
{
    return {kNoBarSetFits, {shortest(section.d)}};
}

// Gives an empty text when there is no cracking moment. The last value of the returned text is a
// bit mask over the arguments counted from zero, so bit 3 marks the fourth, the clause. Moving an
// argument means moving that bit as well.
CalcText crackingMomentText(const DesignCheck &check, const SectionData &section)
{
    if (!check.cracking)
        return {};
    const CrackingMoment &m = *check.cracking;
    const DesignCodeInfo &code = designCodeInfo(check.code);
    // %4, the clause, is a marked text.
    return {QT_TRANSLATE_NOOP("Calculation",
                              "fr = %1·√%2 = %3 MPa (%4), Ig = b·h³/36 = %5 mm4, yt = %6 mm, "
                              "Mcr = fr·Ig/yt = %7 kN-m"),
            {shortest(code.ruptureFactor), shortest(section.fc), formatFixed(m.fr, 2),
             code.clauses.modulusOfRupture, formatPowerOfTen(m.Ig, 4), trimmedFixed(m.yt, 2),
             formatFixed(m.Mcr, 2)},
            1u << 3};
}

// Runs the given As first and only then searches for As,req, so the section's own figures are
// filled in even when the search fails. Each bad detailing size is replaced on its own, and
// check.detailing records the sizes actually used.
DesignCheck checkDesign(const SectionData &section, SectionType type, DesignCode code,
                        std::optional<double> MuKNm, const BarDetailing &detailing)
{
    DesignCheck check;
    check.code = code;
    const BarDetailing defaults;
    check.detailing.cover = isDetailingSize(detailing.cover) ? detailing.cover : defaults.cover;
    check.detailing.stirrup
            = isDetailingSize(detailing.stirrup) ? detailing.stirrup : defaults.stirrup;
    check.detailing.aggregate
            = isDetailingSize(detailing.aggregate) ? detailing.aggregate : defaults.aggregate;
    check.limitWords = beamLimitText(code);
    check.limit = englishText(check.limitWords);
    // A negative or non-finite moment is treated as if none had been given: Mu stays empty and the
    // note says that one is needed.
    if (MuKNm && isDesignMoment(*MuKNm))
        check.Mu = MuKNm;

    const Design design(section, type, code);
    AreaCheck own = design.at(section);
    check.capacity = std::move(own.capacity);
    // Without a result the check counts as failed even when no moment was asked for. The note
    // still puts a missing Mu first.
    if (!check.capacity.hasResult) {
        check.ok = false;
        check.required = requiredArea(check.Mu ? RequiredAreaKind::NoResult
                                               : RequiredAreaKind::NoDesignMoment);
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
    check.limitOk = own.limitOk;
    // A non-finite limit is left out and not stored. designFailureTexts relies on this: it takes
    // an empty AsMax under the 2002 code as the sign for its separate sentence.
    if (code == DesignCode::Sni2847_2002 && std::isfinite(design.AsMax))
        check.AsMax = design.AsMax;
    if (const CrackingMoment cracking = crackingMoment(section, type, code);
        std::isfinite(cracking.Mcr)) {
        check.cracking = cracking;
        check.Mcr = cracking.Mcr;
        check.McrFactored = kCrackingFactor * cracking.Mcr;
        check.belowCracking = own.phiMn < *check.McrFactored;
    }

    // The strength, limit and cracking figures are complete at this point; only ratio, ok and the
    // bars depend on a moment, so they are left unassigned.
    if (!check.Mu) {
        check.required = requiredArea(RequiredAreaKind::NoDesignMoment);
        return check;
    }
    const double Mu = *check.Mu;
    // If φMn is 0 the quotient is infinite or NaN, and the ratio is then left empty instead of
    // being stored.
    if (const double ratio = Mu / own.phiMn; std::isfinite(ratio))
        check.ratio = ratio;
    check.ok = own.carries(Mu);
    check.required = findRequiredArea(design, Mu);
    // As = 0 is a valid answer that needs no bars, hence the test of the value as well as its
    // presence. The bars are chosen for the required area, not for section.As.
    if (check.required.As && *check.required.As > 0)
        check.barSets = barSets(section, type, double(*check.required.As), check.detailing);
    return check;
}

std::vector<std::string> designFailures(const DesignCheck &check)
{
    std::vector<std::string> failures;
    for (const CalcText &failure : designFailureTexts(check))
        failures.push_back(englishText(failure));
    return failures;
}

// An empty list means that nothing failed. The limit and the strength are judged separately, so
// one check can yield two sentences; without a result there is just the one that says so.
std::vector<CalcText> designFailureTexts(const DesignCheck &check)
{
    std::vector<CalcText> failures;
    // Each sentence begins with the code's short name, %1.
    const std::string code = designCodeInfo(check.code).shortName;
    if (!check.capacity.hasResult) {
        failures.push_back(
                {QT_TRANSLATE_NOOP("Calculation", "%1: no design check, the section has no result"),
                 {code}});
        return failures;
    }
    if (check.limitOk == false) {
        if (check.code == DesignCode::Sni2847_2002 && !check.AsMax) {
            failures.push_back(
                    {QT_TRANSLATE_NOOP("Calculation",
                                       "%1: As,max is no finite number, not allowed for a beam"),
                     {code}});
        } else if (check.code == DesignCode::Sni2847_2002) {
            // apart wants the smaller value first, so AsMax leads here although the sentence names
            // As first. The order is turned back when the arguments are listed.
            const auto [AsMax, As] = apart(*check.AsMax, check.capacity.working.tension.area, 1);
            failures.push_back(
                    {QT_TRANSLATE_NOOP("Calculation",
                                       "%1: As = %2 mm2 > As,max = %3 mm2, not allowed for a beam"),
                     {code, As, AsMax}});
        } else {
            // Only the lower text is taken, since the limit is shown in its shortest form. The
            // strain still gets as many decimals as it needs to read below the limit.
            const std::string strain = apart(*check.epsT, kCodeStrainLimit, 4).first;
            failures.push_back(
                    {QT_TRANSLATE_NOOP("Calculation", "%1: εt = %2 < %3, not allowed for a beam"),
                     {code, strain, shortest(kCodeStrainLimit)}});
        }
    }
    // A stored Mu comes with a stored φMn once the section has a result, so both can be read.
    // Equal values are no failure, in line with carries().
    if (check.Mu && *check.phiMn < *check.Mu) {
        const auto [phiMn, Mu] = apart(*check.phiMn, *check.Mu, 2);
        failures.push_back({QT_TRANSLATE_NOOP("Calculation", "%1: φMn = %2 kN-m < Mu = %3 kN-m"),
                            {code, phiMn, Mu}});
    }
    return failures;
}

// Rows appear in the order of the calls below, and the set of rows is the same for every code and
// outcome: a missing value becomes a Null row instead of being dropped.
std::vector<DesignRow> designRows(const DesignCheck &check)
{
    using Kind = DesignRow::Kind;
    std::vector<DesignRow> rows;
    // A row without a value: kNoValue, in every language.
    const auto none
            = [&rows](const char *key, const char *symbol, const char *meaning, const char *unit) {
                  rows.push_back({key,
                                  symbol,
                                  meaning,
                                  unit,
                                  Kind::Null,
                                  0,
                                  false,
                                  {},
                                  kNoValue,
                                  true,
                                  {kNoValue, {}}});
              };
    const auto number
            = [&rows, &none](const char *key, const char *symbol, const char *meaning,
                             const char *unit, std::optional<double> value, int decimals) {
                  if (!value) {
                      none(key, symbol, meaning, unit);
                      return;
                  }
                  rows.push_back({key,
                                  symbol,
                                  meaning,
                                  unit,
                                  Kind::Number,
                                  *value,
                                  false,
                                  {},
                                  formatFixed(*value, decimals)});
              };
    // Keeps two forms of a value: the fixed one in English or as a key, and the shown text with
    // its translatable source. For the design code these are code.key and code.name.
    const auto word = [&rows, &none](const char *key, const char *symbol, const char *meaning,
                                     std::optional<std::string> value, CalcText shown) {
        if (!value) {
            none(key, symbol, meaning, "");
            return;
        }
        std::string text = englishText(shown);
        rows.push_back({key, symbol, meaning, "", Kind::Word, 0, false, *value, std::move(text),
                        true, std::move(shown)});
    };
    const auto flag = [&rows, &none](const char *key, const char *symbol, const char *meaning,
                                     std::optional<bool> value, const char *yes, const char *no) {
        if (!value) {
            none(key, symbol, meaning, "");
            return;
        }
        rows.push_back({key,
                        symbol,
                        meaning,
                        "",
                        Kind::Flag,
                        0,
                        *value,
                        {},
                        *value ? yes : no,
                        true,
                        {*value ? yes : no, {}}});
    };

    // The clause of the row just added.
    const auto cite = [&rows](const char *clause) { rows.back().clause = clause; };

    const DesignCodeInfo &code = designCodeInfo(check.code);
    const CodeClauses &clauses = code.clauses;
    const bool old = check.code == DesignCode::Sni2847_2002;
    word("code", "", QT_TRANSLATE_NOOP("Calculation", "design code"), code.key, {code.name, {}});
    number("beta1", "β1", QT_TRANSLATE_NOOP("Calculation", "depth factor of the stress block"), "",
           check.beta1, 4);
    cite(clauses.beta1);
    number("Mn", "Mn", QT_TRANSLATE_NOOP("Calculation", "nominal moment"), "kN-m", check.Mn, 2);
    cite(clauses.stressBlock);
    number("c", "c", QT_TRANSLATE_NOOP("Calculation", "neutral-axis depth"), "mm", check.c, 2);
    number("eps_t", "εt",
           QT_TRANSLATE_NOOP("Calculation", "net tensile strain of As, 0.003·(d − c)/c"), "",
           check.epsT, 6);
    cite(clauses.concreteStrain);
    number("eps_ty", "εty", QT_TRANSLATE_NOOP("Calculation", "yield strain of the steel, fy / Es"),
           "", check.epsTy, 6);
    cite(clauses.steelModulus);
    number("phi", "φ", QT_TRANSLATE_NOOP("Calculation", "strength reduction factor"), "", check.phi,
           3);
    cite(clauses.phi);
    number("phiMn", "φMn", QT_TRANSLATE_NOOP("Calculation", "design strength φ·Mn"), "kN-m",
           check.phiMn, 2);
    std::optional<std::string> strainClass;
    if (check.strainClass)
        strainClass = strainClassWord(*check.strainClass);
    word("class", "", QT_TRANSLATE_NOOP("Calculation", "strain class"), strainClass,
         {check.strainClass ? strainClassWord(*check.strainClass) : "", {}});
    // The 2002 code has no strain classes, so its row has neither a word nor a clause.
    cite(old ? nullptr : clauses.phi);
    const char *limitClause = old ? clauses.maximumSteel : clauses.strainLimit;
    word("limit", "", QT_TRANSLATE_NOOP("Calculation", "the beam limit"), check.limit,
         check.limitWords);
    cite(limitClause);
    flag("limit_ok", "", QT_TRANSLATE_NOOP("Calculation", "whether the beam limit holds"),
         check.limitOk, QT_TRANSLATE_NOOP("Calculation", "holds"),
         QT_TRANSLATE_NOOP("Calculation", "does not hold"));
    cite(limitClause);
    number("As_max", "As,max",
           QT_TRANSLATE_NOOP("Calculation", "largest tension steel, (0.75·Cc,b + Cs,b)/fy"), "mm2",
           check.AsMax, 1);
    cite(clauses.maximumSteel);
    // Picks one field of the cracking result by member pointer, so that fr, Ig and yt all turn
    // into Null rows together when that result is absent.
    const auto cracking = [&check](double CrackingMoment::*value) -> std::optional<double> {
        if (!check.cracking)
            return std::nullopt;
        return (*check.cracking).*value;
    };
    number("fr", "fr", QT_TRANSLATE_NOOP("Calculation", "modulus of rupture"), "MPa",
           cracking(&CrackingMoment::fr), 2);
    cite(clauses.modulusOfRupture);
    number("Ig", "Ig",
           QT_TRANSLATE_NOOP("Calculation", "moment of inertia of the gross section, b·h³/36"),
           "mm4", cracking(&CrackingMoment::Ig), 0);
    // Replaces the text that number() has just written, as mm4 values are too long in plain
    // digits. The numeric value stays unchanged. Without a cracking result the row must keep its
    // kNoValue text, hence the test.
    if (check.cracking)
        rows.back().text = formatScientific(check.cracking->Ig, 4);
    number("yt", "yt", QT_TRANSLATE_NOOP("Calculation", "from the centroid to the tension fibre"),
           "mm", cracking(&CrackingMoment::yt), 2);
    number("Mcr", "Mcr", QT_TRANSLATE_NOOP("Calculation", "cracking moment, fr·Ig/yt"), "kN-m",
           check.Mcr, 2);
    cite(clauses.modulusOfRupture);
    number("Mcr_1_2", "1.2·Mcr",
           QT_TRANSLATE_NOOP("Calculation", "least φMn for the minimum steel"), "kN-m",
           check.McrFactored, 2);
    // Affects only the row just added, so it has to stay directly behind that call.
    rows.back().inJson = false;
    number("Mu", "Mu", QT_TRANSLATE_NOOP("Calculation", "design moment"), "kN-m", check.Mu, 2);
    number("ratio", "Mu/φMn",
           QT_TRANSLATE_NOOP("Calculation", "design moment over design strength"), "", check.ratio,
           3);
    flag("ok", "", QT_TRANSLATE_NOOP("Calculation", "φMn ≥ Mu and the beam limit holds"), check.ok,
         kDesignOk, kDesignNotOk);
    std::optional<double> AsRequired;
    if (check.required.As)
        AsRequired = double(*check.required.As);
    number("As_required", "As,req", QT_TRANSLATE_NOOP("Calculation", "least tension steel for Mu"),
           "mm2", AsRequired, 0);
    word("As_required_note", "", QT_TRANSLATE_NOOP("Calculation", "about As,req"),
         check.required.note, check.required.words);
    return rows;
}

namespace {

// The largest area (mm2) at which εt is still at least strain, to a relative billionth, or
// none where εt is below it already without tension steel, or no area up to kLargestArea
// brings it below, or an area on the way has no result.
std::optional<double> areaAtStrain(const Design &design, double strain)
{
    const auto meets = [&](double As) -> std::optional<bool> {
        const AreaCheck at = design.atArea(As);
        if (!at.hasResult())
            return std::nullopt;
        return at.epsT >= strain;
    };
    // The comparison with an optional covers two cases at once: no result at As = 0, and a strain
    // that is already too small there.
    if (meets(0) != true)
        return std::nullopt;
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
    // Ends when the bracket is a billionth of its upper end, about 0.000002 mm2 at 2000 mm2, or
    // when rounding puts the midpoint on an end and no further step could narrow it.
    const auto stop = [](const Bracket<double> &at, double next) {
        return !at.inside(next) || at.hi - at.lo <= 1e-9 * at.hi;
    };
    if (bisect(bracket, midpoint, probe, stop) == BisectionEnd::Abandoned)
        return std::nullopt;
    return bracket.lo;
}

} // namespace

// Marks the areas where the strain class or the limit changes, then samples φMn from 0 to past the
// last of them. A search that finds no such area leaves its mark empty, and the curve is still
// drawn.
DesignCurve designCurve(const SectionData &section, SectionType type, DesignCode code, int samples)
{
    DesignCurve curve;
    const Design design(section, type, code);
    const double epsTy = section.fy / Es;
    // Needed for every code, because it sets how far the curve runs. Under the 2002 code it is
    // used for that alone and not reported as a class boundary.
    const std::optional<double> balanced = areaAtStrain(design, epsTy);
    if (code == DesignCode::Sni2847_2002) {
        if (std::isfinite(design.AsMax))
            curve.AsBeamLimit = design.AsMax;
    } else {
        curve.AsCompressionControlled = balanced;
        curve.AsTensionControlled = areaAtStrain(design, *tensionControlledStrain(code, epsTy));
        curve.AsBeamLimit = areaAtStrain(design, kCodeStrainLimit);
    }
    double end = std::max(section.As, 0.0);
    if (balanced)
        end = std::max(end, *balanced);
    if (curve.AsBeamLimit)
        end = std::max(end, *curve.AsBeamLimit);
    // Leaves a quarter of the range beyond the farthest mark: with As = 1200, a balanced area of
    // 3000 and a limit of 2000, the curve ends at 3750 mm2. If all are 0 or missing it ends at
    // 1000 mm2, so the range is never empty.
    curve.AsEnd = end > 0 ? 1.25 * end : 1000;

    std::vector<double> areas;
    // At least one interval, which avoids a division by zero and gives both ends. There are n + 1
    // even samples: 50 intervals over 3750 mm2 are 75 mm2 apart.
    const int n = std::max(samples, 1);
    for (int i = 0; i <= n; ++i)
        areas.push_back(curve.AsEnd * i / n);
    // The marks are added as points of their own, since even samples would usually step over them
    // and cut the corners of the curve. The test against 0 matters for the 2002 limit, which can
    // be negative.
    for (const std::optional<double> &at :
         {curve.AsTensionControlled, curve.AsCompressionControlled, curve.AsBeamLimit}) {
        if (at && *at >= 0 && *at <= curve.AsEnd)
            areas.push_back(*at);
    }
    // Sorting comes first because std::unique removes only neighbours. A mark that falls exactly
    // on a sample is then kept once.
    std::sort(areas.begin(), areas.end());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());

    for (const double As : areas) {
        const AreaCheck at = design.atArea(As);
        DesignCurvePoint point;
        point.As = As;
        // An area without a result still gets a point, so a reader of the curve can leave a gap
        // there instead of joining its neighbours.
        point.hasResult = at.hasResult();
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
