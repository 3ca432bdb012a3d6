#include "calc/requiredarea.h"

#include "calc/balanced.h"
#include "calc/bisection.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Whether the search has taken more passes of the calculation than it may.
bool searchedTooLong(const CodeCheck &check)
{
    return check.passes > kRequiredAreaPassLimit;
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
    LeastCarryingArea(const CodeCheck &design, double Mu) : design_(design), Mu_(Mu) { }

    std::optional<RequiredAreaKind> failure;

    std::optional<std::int64_t> search(std::int64_t first, std::int64_t last,
                                       const AreaCheck &atFirst, const AreaCheck &atLast)
    {
        if (atFirst.carries(Mu_))
            return first;
        if (first == last)
            return std::nullopt;
        const double phiFirst = atFirst.reduction.phi;
        const double phiLast = atLast.reduction.phi;
        const double MnLast = atLast.capacity.Mn;
        const bool premisesHold = phiFirst >= phiLast && atFirst.capacity.Mn <= MnLast;
        const double bound = std::max(phiFirst, phiLast) * MnLast;
        if (premisesHold && bound + 1e-6 * std::abs(bound) < Mu_)
            return std::nullopt;
        if (last == first + 1)
            return atLast.carries(Mu_) ? std::optional(last) : std::nullopt;

        const std::int64_t middle = first + (last - first) / 2;
        const AreaCheck atMiddle = check(middle);
        if (failure)
            return std::nullopt;
        if (const auto found = search(first, middle, atFirst, atMiddle); found || failure)
            return found;
        const AreaCheck afterMiddle = check(middle + 1);
        if (failure)
            return std::nullopt;
        return search(middle + 1, last, afterMiddle, atLast);
    }

    AreaCheck check(std::int64_t As)
    {
        AreaCheck at = design_.atArea(double(As));
        if (!at.hasResult())
            failure = RequiredAreaKind::AreaWithoutResult;
        else if (searchedTooLong(design_))
            failure = RequiredAreaKind::SearchTooLong;
        return at;
    }

private:
    const CodeCheck &design_;
    double Mu_;
};

// The largest whole area that meets the beam limit, found with the whole calculation at every
// trial area: εt falls as As grows, so the areas that meet it run from 0 up to this one.
struct LimitArea
{
    RequiredAreaKind failure = RequiredAreaKind::Found; // Found: area holds the result
    std::int64_t area = 0;
    bool largest = false; // the limit still holds at kLargestArea
};

LimitArea limitArea(const CodeCheck &design)
{
    LimitArea limit;
    const auto give = [&limit](RequiredAreaKind kind) {
        limit.failure = kind;
        return limit;
    };
    const auto largest = std::int64_t(kLargestArea);
    if (limitedByMaximumSteel(design.code)) {
        if (!(design.AsMax >= 0))
            return give(RequiredAreaKind::NoAreaMeetsLimit);
        limit.largest = design.AsMax >= kLargestArea;
        limit.area = limit.largest ? largest : std::int64_t(std::floor(design.AsMax));
        return limit;
    }

    const AreaCheck atZero = design.atArea(0);
    if (!atZero.hasResult())
        return give(RequiredAreaKind::AreaWithoutResult);
    if (!atZero.limitOk)
        return give(RequiredAreaKind::NoAreaMeetsLimit);
    // An area beyond the limit: the first of the doublings from 1 mm2.
    std::int64_t lo = 0;
    std::int64_t hi = 1;
    for (;;) {
        const AreaCheck at = design.atArea(double(hi));
        if (!at.hasResult())
            return give(RequiredAreaKind::AreaWithoutResult);
        if (searchedTooLong(design))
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
    const auto probe = [&design](const Bracket<std::int64_t> &, std::int64_t area) {
        const AreaCheck at = design.atArea(double(area));
        if (!at.hasResult() || searchedTooLong(design))
            return BisectionStep::Abandon;
        return at.limitOk ? BisectionStep::TowardHi : BisectionStep::TowardLo;
    };
    if (bisect(bracket, midpoint, probe, untilNothingInside) == BisectionEnd::Abandoned) {
        return give(searchedTooLong(design) ? RequiredAreaKind::SearchTooLong
                                            : RequiredAreaKind::AreaWithoutResult);
    }
    limit.area = bracket.lo;
    return limit;
}

} // namespace

RequiredArea findRequiredArea(const CodeCheck &design, double Mu, std::optional<double> leastPhiMn)
{
    const auto failed = [](RequiredAreaKind kind) {
        RequiredArea none;
        none.kind = kind;
        return none;
    };
    const LimitArea limit = limitArea(design);
    if (limit.failure != RequiredAreaKind::Found)
        return failed(limit.failure);
    // As,s: the least area that carries Mu within the beam limit.
    LeastCarryingArea strength(design, Mu);
    const AreaCheck atZero = strength.check(0);
    const AreaCheck atLimit = strength.check(limit.area);
    std::optional<std::int64_t> AsStrength;
    if (!strength.failure)
        AsStrength = strength.search(0, limit.area, atZero, atLimit);
    if (strength.failure)
        return failed(*strength.failure);

    RequiredArea required;
    required.limitArea = limit.area;
    if (!AsStrength) {
        if (limit.largest) {
            required.kind = RequiredAreaKind::BeyondLargestArea;
        } else {
            required.kind = RequiredAreaKind::BeyondLimit;
            required.phiMnAtLimit = atLimit.phiMn;
        }
        return required;
    }
    required.strengthAs = AsStrength;
    required.exemptAs = leastExemptArea(*AsStrength);
    if (!leastPhiMn) {
        required.kind = RequiredAreaKind::Found;
        required.As = AsStrength;
        return required;
    }

    // The minimum steel holds at an area that carries Mu where φMn ≥ 1.2·Mcr there, or where the
    // area is exempt. So As,req is the lesser of the least area from As,s on that carries both
    // Mu and 1.2·Mcr, and the least exempt area that carries Mu.
    LeastCarryingArea cracking(design, std::max(Mu, *leastPhiMn));
    const AreaCheck atStrength = cracking.check(*AsStrength);
    std::optional<std::int64_t> byCracking;
    if (!cracking.failure)
        byCracking = cracking.search(*AsStrength, limit.area, atStrength, atLimit);
    if (cracking.failure)
        return failed(*cracking.failure);
    std::optional<std::int64_t> byExemption;
    if (const std::int64_t exempt = *required.exemptAs; exempt <= limit.area) {
        const AreaCheck atExempt = strength.check(exempt);
        if (!strength.failure)
            byExemption = strength.search(exempt, limit.area, atExempt, atLimit);
        if (strength.failure)
            return failed(*strength.failure);
    }
    if (byCracking && byExemption)
        required.As = std::min(*byCracking, *byExemption);
    else
        required.As = byCracking ? byCracking : byExemption;
    required.kind
            = required.As ? RequiredAreaKind::Found : RequiredAreaKind::MinimumSteelBeyondLimit;
    return required;
}

} // namespace tarvo
