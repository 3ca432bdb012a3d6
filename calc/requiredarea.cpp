#include "calc/requiredarea.h"

#include "calc/balanced.h"
#include "calc/bisection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace tarvo {

// How the search finds the least area, and why it is the least.
//
// Every trial area is checked by the one check of an area (CodeCheck::atArea); an area is
// returned only once its own check carries the moment, and the areas below it are passed over
// only where it is proven that none of them carries it. The proof rests on five facts of the
// calculation, for a section whose tension steel never pulls with a negative stress (fy > 0)
// and whose moment rises with the neutral axis (sectionKeepsItsOrder below):
//
// 1. A larger As never gives a shallower neutral axis. At every trial depth the net force
//    Ts + T's − Cc − Cs does not fall as As grows (Ts = fs·As with fs ≥ 0, every operation
//    rounded monotonically), and the search's steps go down, stop, or go up as that force is
//    below −tolerance, within it, or above it; so where two areas' searches first part, the
//    larger area's goes up: its depth c is at least the smaller's. This holds to the last bit.
// 2. So εt, which falls as c grows, never rises with As, nor does φ, and the areas that meet a
//    strain limit run from 0 up to the largest that does.
// 3. The moment of a depth, Mn(c), rises with c as long as A's stays on one side of the edge of
//    the stress block: with A's compressed it is Cc·(d − y0) + Cs·(d − d′), a function of c
//    alone; with A's stretched it is the same, less T's·(d − d′), up to the force left over when
//    the search stops (kForceTolerance times a lever arm, allowed for in the margin). Where A's
//    enters the block (a > d′) its force drops by 0.85·fc·A's, and the moment with it: over a
//    window of areas the forces balance at two depths, one on either side of the edge, and the
//    search takes one or the other. Which side an area's depth lies on is in its check.
// 4. An area whose depth lies short of the edge has the very depth the calculation gives with
//    A's displacing no concrete (BlockSteel::DisplacesNone): the two searches take the same
//    steps until one of them tries a depth past the edge, where the code's force is the larger,
//    so had they parted there the code's search would end past the edge. So every such area up
//    to A lies no deeper than that calculation's depth for A.
// 5. On one side of the edge the net force falls as the depth grows. So where an area's net
//    force at a depth is below −tolerance, and, short of the edge, just past the edge too, its
//    search ends shallower (it steps down from every trial depth at or past it), and by fact 1
//    so does every smaller area's.
//
// Hence every area from x up to y lies between the depth of x and that of y (checked), or a
// depth that y's net force stays below −tolerance from (fact 5), on one side of the edge or the
// other, and its φMn is below φ(p)·Mn(q) for any depths p ≤ its c ≤ q on its side. The search
// covers those depths with such pieces, halving a piece where one bound is not enough (Proof
// below); every φ and Mn at a depth comes from the calculation's own pass there
// (CodeCheck::atDepth), so the formulas are the check's. Where it cannot prove a stretch of
// areas, it splits it and checks its areas, down to single ones; where the section does not
// keep its order, it proves nothing and checks every area up to the answer. Where the work
// exceeds its bound (kRequiredAreaPassLimit, kRequiredAreaTrialLimit) it stops and says so.
//
// Where to look first: the depth at which φMn(c), from the pass at each depth, first reaches
// the moment, refined by the false-position method (Illinois) until one whole area lies between
// the areas that balance at the two ends; that area is checked, and the areas below it are
// proven from the end short of the crossing (fact 5), which takes no trial area. The beam
// limit's largest area is found only where the answer needs it (no area short of it carries the
// moment): from the depth of the code's strain, c = 0.003·d/(0.003 + εt), the area that
// balances there, checked together with the next area up.

namespace {

// What the search keeps of the check of one whole area. Its fields have no defaults, so that
// the search's store of them costs nothing until they are filled.
struct Trial
{
    std::int64_t As;
    bool hasResult;
    bool limitOk;
    bool pastEdge; // A's compressed inside the block, displacing concrete
    double c;      // mm
    double Mn;     // kN-m
    double phiMn;  // kN-m
    double phi;
    double fs;       // MPa, the tension steel's stress at c
    double residual; // N, the net force left at c, |ΔF|

    bool carries(double T) const { return hasResult && limitOk && phiMn >= T; }
};

// What the pass at one depth gives: the area whose forces balance there and φ, Mn and φMn.
struct DepthPoint
{
    bool ok = false;
    bool pastEdge = false; // A's displaces concrete at the depth
    double As = 0;         // mm2, the forces balance at the depth with this tension steel
    double fs = 0;         // MPa, the stress of the tension steel there
    double residual = 0;   // N, the net force left there with As (a checked area's search's)
    double phi = 0;
    double Mn = 0;    // kN-m
    double phiMn = 0; // kN-m
};

// What a proof that no area of a stretch carries the moment found.
enum class Proof {
    Holds,   // none of them carries it
    Reached, // a depth in the stretch reaches it, so some area may
    Unknown, // neither, within the depths the proof may try
};

// Where the search looks first: the area, and the depth just short of where φMn reaches the
// moment, found on the way, on one side of the edge (below), with its pass.
struct Guess
{
    std::int64_t area = 0;
    std::optional<DepthPoint> shallower; // at depth, φMn below the moment
    double depth = 0;                    // mm
    BlockSteel steel = BlockSteel::AsTheCodeSays;
};

// A guess of the area alone.
Guess lookAt(std::int64_t area)
{
    Guess guess;
    guess.area = area;
    return guess;
}

// The depths a proof may try, each a pass or two: enough for a φMn flat to a millionth across
// the transition zone.
constexpr int kProofDepths = 4096;
// A piece of depths that spans less than this much area (mm2) holds one whole area or two at
// most: where its bound is not enough, their own checks settle it, for φMn may reach the moment
// between the depths of two areas, where halving the depths would never end.
constexpr double kSpanChecked = 0.02;
// The trial areas the search remembers.
constexpr std::size_t kKnownAreas = 48;
// The margins of a bound, against the rounding of the formulas (relative) and the force the
// search leaves over (an absolute one, per mm of the section, below).
constexpr double kBoundMargin = 1e-9;

// Whether a section keeps the order the proofs rest on (facts 1 to 3 above): the steel pulls
// with a stress of 0 or more, the block and its lever arms are positive, and A's lies above As;
// base up, As lies within the section, so that the block never passes the base (where the
// width would be negative).
bool sectionKeepsItsOrder(const SectionData &s, SectionType type)
{
    return s.fy > 0 && s.fc > 0 && s.b > 0 && s.h > 0 && s.d > 0 && s.AsPrime >= 0
            && (s.AsPrime == 0 || s.dPrime < s.d) && (type == SectionType::Tipe1 || s.d <= s.h);
}

class Search
{
public:
    // own: the check of the section at its own As, where there is one, a depth point for free.
    Search(const CodeCheck &design, const AreaCheck *own)
        : design_(design),
          ordered_(sectionKeepsItsOrder(design.section, design.type)),
          edgeSplits_(design.section.AsPrime > 0 && design.rules.compressionSteelDisplacesConcrete),
          edge_(std::max(design.section.dPrime, 0.0) / design.rules.beta1),
          phiLargest_(strengthReduction(design.code, std::numeric_limits<double>::infinity(),
                                        design.section.fy / Es)
                              .phi),
          forceMargin_(4 * kForceTolerance
                       * (std::abs(design.section.d)
                          + (design.section.AsPrime != 0 ? std::abs(design.section.dPrime) : 0))
                       / kNmmPerKNm),
          limitDepth_(limitDepth(design))
    {
        if (own && own->hasResult()) {
            const WorkingValues &w = own->capacity.working;
            own_.emplace(own->capacity.c,
                         DepthPoint{.ok = std::isfinite(own->phiMn),
                                    .pastEdge = w.compression.displacesConcrete,
                                    .As = design.section.As,
                                    .fs = w.tension.stress,
                                    .residual = std::abs(w.deltaF),
                                    .phi = own->reduction.phi,
                                    .Mn = own->capacity.Mn,
                                    .phiMn = own->phiMn});
        }
    }

    std::optional<RequiredAreaKind> failure;

    // The check of the area As, remembered; sets failure where it has no result or the search
    // has taken more passes than it may.
    Trial check(std::int64_t As)
    {
        for (std::size_t i = 0; i < count_; ++i) {
            if (known_[i].As == As)
                return known_[i];
        }
        const AreaCheck at = design_.atArea(double(As));
        Trial trial{.As = As,
                    .hasResult = at.hasResult(),
                    .limitOk = at.limitOk,
                    .pastEdge = at.capacity.working.compression.displacesConcrete,
                    .c = at.capacity.c,
                    .Mn = at.capacity.Mn,
                    .phiMn = at.phiMn,
                    .phi = at.reduction.phi,
                    .fs = at.capacity.working.tension.stress,
                    .residual = std::abs(at.capacity.working.deltaF)};
        if (!trial.hasResult)
            failure = RequiredAreaKind::AreaWithoutResult;
        else
            overBudget();
        known_[next_] = trial;
        next_ = (next_ + 1) % kKnownAreas;
        count_ = std::max(count_, next_ == 0 ? kKnownAreas : next_);
        return trial;
    }

    // Whether the search has taken more passes than it may; sets failure then.
    bool overBudget()
    {
        if (design_.passes <= kRequiredAreaPassLimit
            && design_.calculations <= kRequiredAreaTrialLimit)
            return false;
        failure = RequiredAreaKind::SearchTooLong;
        return true;
    }

    // The check of As when it is remembered.
    const Trial *known(std::int64_t As) const
    {
        for (std::size_t i = 0; i < count_; ++i) {
            if (known_[i].As == As)
                return &known_[i];
        }
        return nullptr;
    }

    // The least whole area from lo up to upTo (or to the beam limit's largest area) that carries
    // T (kN-m); none where none does or failure is set. The limit's area is found only where
    // the search needs it: where no depth short of the limit reaches T, or a trial area lies
    // past it.
    std::optional<std::int64_t> least(std::int64_t lo, double T,
                                      std::optional<std::int64_t> upTo = std::nullopt)
    {
        const auto bound = [&] {
            const std::int64_t hi = upTo.value_or(std::int64_t(kLargestArea));
            return limit_ && !limit_->failure ? std::min(hi, limit_->area) : hi;
        };
        // Finds the limit's area once; false where that fails.
        const auto limitFound = [&] {
            if (!limit_)
                limit_ = findLimit();
            if (limit_->failure && !failure)
                failure = limit_->failure;
            return !failure;
        };
        std::int64_t a = lo;
        int misses = 0;
        while (a <= bound() && !failure) {
            const std::int64_t hi = bound();
            if (const Trial *at = known(a); at && at->carries(T))
                return a;
            const Guess guess = firstGuess(a, hi, T);
            const std::int64_t g = guess.area;
            if (g > hi && !limit_ && !upTo) {
                // No depth short of the limit reaches T: look again up to the limit's area.
                if (!limitFound())
                    return std::nullopt;
                continue;
            }
            // A guess that is not the area itself twice over: look area by area no longer.
            if (g == a && misses >= 2)
                return find(a, hi, T);
            if (g > a && !proveShallower(a, g - 1, guess, T)) {
                const Trial below = check(g - 1);
                if (failure)
                    return std::nullopt;
                if (below.carries(T))
                    return leastUpTo(a, g - 1, T);
                if (!below.limitOk && !limit_) {
                    if (!limitFound())
                        return std::nullopt;
                    continue;
                }
                if (!proveNone(a, below, T)) {
                    if (const auto found = find(a, std::min(g - 1, bound()), T); found || failure)
                        return found;
                }
            }
            if (g > hi)
                return std::nullopt;
            const Trial at = check(g);
            if (failure)
                return std::nullopt;
            if (at.carries(T))
                return g;
            if (!at.limitOk && !limit_ && !limitFound())
                return std::nullopt;
            misses = g == a ? misses + 1 : 0;
            a = g + 1;
        }
        return std::nullopt;
    }

    // The largest whole area that meets the beam limit, and whether that is kLargestArea.
    struct Limit
    {
        std::optional<RequiredAreaKind> failure; // none: area holds the result
        std::int64_t area = 0;
        bool largest = false;
    };

    // The limit's area, found the first time it is asked for.
    const Limit &limit()
    {
        if (!limit_)
            limit_ = findLimit();
        return *limit_;
    }

private:
    Limit findLimit();

    // The depth of the code's strain limit, εt = 0.003·(d − c)/c, c = 0.003·d/(0.003 + εt): no
    // area that meets the limit lies deeper. SNI 03-2847-2002 limits the area instead: just
    // short of d, where the steel's stress and the balancing area run out.
    static double limitDepth(const CodeCheck &design)
    {
        const SectionData &s = design.section;
        if (limitedByMaximumSteel(design.code))
            return s.d * (1 - 1e-9);
        const double strain = *beamLimitStrain(design.code, s.fy / Es);
        return kConcreteStrain * s.d / (kConcreteStrain + strain);
    }

    // The depth of A's entering the block, a little short of it or a little past it: no area
    // whose A's displaces concrete lies shallower than edgeFrom(), none whose A's does not
    // deeper than edgeTo().
    double edgeFrom() const { return edge_ * (1 - 1e-12); }
    double edgeTo() const { return edge_ * (1 + 1e-12); }

    // The pass at edgeTo() with steel, which the guesses and the proofs ask for again and again.
    const DepthPoint &atEdge(BlockSteel steel)
    {
        std::optional<DepthPoint> &point
                = steel == BlockSteel::AsTheCodeSays ? pastEdge_ : shortOfEdge_;
        if (!point)
            point = depthAt(edgeTo(), steel);
        return *point;
    }

    // The pass at the depth c (mm): the area that balances there, φ and the moment.
    DepthPoint depthAt(double c, BlockSteel steel) const
    {
        DepthPoint point;
        if (!(c > 0))
            return point;
        const AreaCheck bare = design_.atDepth(0, c, steel);
        if (!bare.hasResult())
            return point;
        const WorkingValues &w = bare.capacity.working;
        point.fs = w.tension.stress;
        point.As = -w.deltaF / point.fs;
        if (!std::isfinite(point.As))
            return point;
        point.phi = bare.reduction.phi;
        point.pastEdge = w.compression.displacesConcrete;
        if (w.compression.compressed) {
            // The moment about the tension steel takes no Ts.
            point.Mn = bare.capacity.Mn;
            point.phiMn = bare.phiMn;
        } else {
            const AreaCheck balanced = design_.atDepth(point.As, c, steel);
            if (!balanced.hasResult())
                return point;
            point.Mn = balanced.capacity.Mn;
            point.phiMn = balanced.phiMn;
        }
        point.ok = std::isfinite(point.phiMn);
        return point;
    }

    // A checked area as a depth point: its depth, where the forces balance with it but for its
    // residual.
    static DepthPoint depthOf(const Trial &t)
    {
        return {.ok = t.hasResult,
                .pastEdge = t.pastEdge,
                .As = double(t.As),
                .fs = t.fs,
                .residual = t.residual,
                .phi = t.phi,
                .Mn = t.Mn,
                .phiMn = t.phiMn};
    }

    // The largest remembered area up to As with a result: no area from As on lies shallower,
    // nor short of the edge where it lies past it. Null where none is remembered.
    const Trial *deepestUpTo(std::int64_t As) const
    {
        const Trial *deepest = nullptr;
        for (std::size_t i = 0; i < count_; ++i) {
            const Trial &t = known_[i];
            if (t.hasResult && t.As <= As && (!deepest || t.As > deepest->As))
                deepest = &t;
        }
        return deepest;
    }

    // Whether a bound of φMn is below T by the margins.
    bool boundBelow(double bound, double T) const
    {
        return bound + kBoundMargin * std::abs(bound) + forceMargin_ < T;
    }

    // Whether the depth of a point lies on the side of the edge that the piece with steel is
    // on: its φMn there is one that an area may have.
    bool onSide(const DepthPoint &point, BlockSteel steel) const
    {
        return !edgeSplits_ || point.pastEdge == (steel == BlockSteel::AsTheCodeSays);
    }

    // The top of a piece of depths: its depth (mm), the moment there (kN-m), the greatest of the
    // piece, and the tension steel's stress there (MPa), the least of the piece.
    struct PieceTop
    {
        double depth;
        double Mn;
        double fs;
    };

    // Whether no area of the stretch from stretchFirst_ to stretchLast_ whose depth lies from p
    // up to top.depth on one side of the edge carries T: φMn stays below T at every such depth.
    // The areas there lie from AsP up to AsQ (mm2), but for the force the search leaves over;
    // phiP is φ at p where it is known (φ is the code's largest at p = 0). Halves the piece where
    // one bound is not enough, within depthsLeft_, down to kSpanChecked of area, which the checks
    // of its areas settle.
    Proof below(double p, const PieceTop &top, BlockSteel steel, double T, double AsP, double AsQ,
                std::optional<double> phiP = std::nullopt)
    {
        const double q = top.depth;
        const double Mq = top.Mn;
        if (boundBelow(phiLargest_ * Mq, T))
            return Proof::Holds;
        if (!phiP && !(p > 0))
            phiP = phiLargest_;
        if (!phiP) {
            const DepthPoint atP = depthAt(p, steel);
            if (!atP.ok)
                return Proof::Unknown;
            if (atP.phiMn >= T && onSide(atP, steel))
                return Proof::Reached;
            phiP = atP.phi;
        }
        if (boundBelow(*phiP * Mq, T))
            return Proof::Holds;
        if (AsQ - AsP < kSpanChecked)
            return checkAreas(AsP, AsQ, top.fs, T);
        const double m = p + (q - p) / 2;
        if (!(m > p && m < q) || --depthsLeft_ < 0 || overBudget())
            return Proof::Unknown;
        const DepthPoint atM = depthAt(m, steel);
        if (!atM.ok)
            return Proof::Unknown;
        if (atM.phiMn >= T && onSide(atM, steel))
            return Proof::Reached;
        const Proof lower
                = below(p, {m, atM.Mn, atM.fs}, steel, T, AsP, std::min(AsQ, atM.As), phiP);
        if (lower != Proof::Holds)
            return lower;
        return below(m, top, steel, T, std::max(AsP, atM.As), AsQ, atM.phi);
    }

    // The areas of the stretch from AsP up to AsQ (mm2), widened by the force the search leaves
    // over (kForceTolerance, at the least stress fs, MPa): whether one of them carries T, by its
    // own check.
    Proof checkAreas(double AsP, double AsQ, double fs, double T)
    {
        if (!(fs > 0))
            return Proof::Unknown;
        const double slack = kForceTolerance / fs + kBoundMargin * std::abs(AsQ) + 1e-9;
        const double from = std::max(double(stretchFirst_), std::ceil(AsP - slack));
        const double to = std::min(double(stretchLast_), std::floor(AsQ + slack));
        for (double As = from; As <= to; ++As) {
            const Trial t = check(std::int64_t(As));
            if (failure)
                return Proof::Unknown;
            if (t.carries(T))
                return Proof::Reached;
        }
        return Proof::Holds;
    }

    // Whether no area from a up to the area of top (checked, not carrying T) carries T.
    bool proveNone(std::int64_t a, const Trial &top, double T)
    {
        if (!ordered_)
            return false;
        depthsLeft_ = kProofDepths;
        const Trial *deepest = deepestUpTo(a);
        const double from = deepest ? deepest->c : 0;
        const double first = double(a);
        const double last = double(top.As);
        stretchFirst_ = a;
        stretchLast_ = top.As;
        if (!edgeSplits_ || !top.pastEdge)
            return below(from, {top.c, top.Mn, top.fs}, BlockSteel::AsTheCodeSays, T, first, last)
                    == Proof::Holds;
        // Past the edge, from it (or from a's depth) up to top's.
        if (below(std::max(from, edgeFrom()), {top.c, top.Mn, top.fs}, BlockSteel::AsTheCodeSays, T,
                  first, last)
            != Proof::Holds)
            return false;
        if (deepest && deepest->pastEdge)
            return true;
        // Short of it: up to the edge, with the moment there as A's displaces no concrete; or up to
        // the depth top's area has without the displaced concrete (fact 4), where the moment can
        // rise past T only nearer the edge than any area comes.
        const DepthPoint &edge = atEdge(BlockSteel::DisplacesNone);
        if (edge.ok
            && below(from, {edgeTo(), edge.Mn, edge.fs}, BlockSteel::DisplacesNone, T, first, last)
                    == Proof::Holds)
            return true;
        depthsLeft_ = kProofDepths;
        const AreaCheck shortOfEdge = design_.atArea(double(top.As), BlockSteel::DisplacesNone);
        if (!shortOfEdge.hasResult() || overBudget())
            return false;
        const double to = shortOfEdge.capacity.c;
        if (to > edgeTo())
            return false;
        return to < from
                || below(from,
                         {to, shortOfEdge.capacity.Mn, shortOfEdge.capacity.working.tension.stress},
                         BlockSteel::DisplacesNone, T, first, last)
                == Proof::Holds;
    }

    // The least area carrying T in [x, y], y carrying it: down from y by doubling steps, then
    // split.
    std::optional<std::int64_t> leastUpTo(std::int64_t x, std::int64_t y, double T)
    {
        std::int64_t top = y;
        std::int64_t step = 1;
        while (top > x) {
            const std::int64_t z = std::max(x, top - step);
            const Trial at = check(z);
            if (failure)
                return std::nullopt;
            if (at.carries(T)) {
                top = z;
                step *= 2;
                continue;
            }
            if (z == x || proveNone(x, at, T))
                return find(z + 1, top, T);
            return find(x, top, T);
        }
        return top;
    }

    // The least area carrying T in [x, y], by halving: a half is passed over where it is proven
    // to carry nothing, and split again where not.
    std::optional<std::int64_t> find(std::int64_t x, std::int64_t y, double T)
    {
        if (x > y || failure)
            return std::nullopt;
        const Trial top = check(y);
        if (failure)
            return std::nullopt;
        if (!top.carries(T)) {
            if (x == y || proveNone(x, top, T))
                return std::nullopt;
        } else if (x == y) {
            return y;
        }
        const std::int64_t middle = x + (y - x) / 2;
        if (const auto found = find(x, middle, T); found || failure)
            return found;
        return find(middle + 1, y, T);
    }

    // Where the depths first reach T, from the depth of the area a up to the depth of hi (where
    // it is known): the least area that balances from there on, at least a; hi + 1 where φMn at
    // the ends of the depths on each side of the edge stays below T.
    Guess firstGuess(std::int64_t a, std::int64_t hi, double T)
    {
        if (!ordered_)
            return lookAt(a);
        const Trial *deepest = deepestUpTo(a - 1);
        const double from = deepest ? deepest->c : 0;
        const Trial *atHi = known(hi);
        const double to = atHi && atHi->hasResult ? atHi->c : limitDepth_;
        if (!edgeSplits_)
            return crossing(a, hi, from, to, BlockSteel::AsTheCodeSays, T);
        if (!(deepest && deepest->pastEdge) && from < edge_) {
            const Guess shortOf
                    = crossing(a, hi, from, std::min(to, edgeTo()), BlockSteel::DisplacesNone, T);
            if (shortOf.area <= hi || to <= edge_)
                return shortOf;
        }
        return crossing(a, hi, std::max(from, edgeTo()), to, BlockSteel::AsTheCodeSays, T);
    }

    // The least area from a whose forces balance where φMn first reaches T between the depths
    // p and q (mm) on one side of the edge, when it reaches it at q; hi + 1 where it does not.
    Guess crossing(std::int64_t a, std::int64_t hi, double p, double q, BlockSteel steel, double T)
    {
        const Guess none = lookAt(hi + 1);
        const Guess first = lookAt(a);
        if (!(q > p))
            return none;
        const Trial *atTo = nullptr;
        for (std::size_t i = 0; i < count_ && !atTo; ++i) {
            if (known_[i].hasResult && known_[i].c == q && onSide(depthOf(known_[i]), steel))
                atTo = &known_[i];
        }
        const DepthPoint atQ = atTo            ? depthOf(*atTo)
                : edgeSplits_ && q == edgeTo() ? atEdge(steel)
                                               : depthAt(q, steel);
        if (!atQ.ok)
            return first;
        if (atQ.phiMn < T)
            return none;
        DepthPoint hiPoint = atQ;
        double h = q;
        double fh = atQ.phiMn - T;
        double l = p;
        std::optional<DepthPoint> loPoint;
        double fl = 0;
        if (p > 0) {
            loPoint = edgeSplits_ && p == edgeTo() ? atEdge(steel) : depthAt(p, steel);
            if (!loPoint->ok || loPoint->phiMn >= T)
                return first; // T is reached at the depth of a, or shallower
            fl = loPoint->phiMn - T;
        } else {
            // Below every area's depth: from the compression fibre, taken as a depth of no
            // moment and of no area.
            if (!(T > 0))
                return first;
            fl = -T;
        }
        // The checked areas whose depths lie between, on this side, close the ends in for free.
        const auto closeIn = [&](double c, const DepthPoint &point) {
            if (!(c > l && c < h) || !onSide(point, steel))
                return;
            if (point.phiMn >= T) {
                h = c;
                hiPoint = point;
                fh = point.phiMn - T;
            } else {
                l = c;
                loPoint = point;
                fl = point.phiMn - T;
            }
        };
        for (std::size_t i = 0; i < count_; ++i) {
            if (known_[i].hasResult)
                closeIn(known_[i].c, depthOf(known_[i]));
        }
        if (own_)
            closeIn(own_->first, own_->second);
        // False position (Illinois) on φMn(c) − T, until one whole area lies between the areas
        // of the two ends.
        int side = 0;
        for (int i = 0; i < 60 && (!loPoint || std::floor(loPoint->As) + 1 < hiPoint.As); ++i) {
            if (hiPoint.As < double(a))
                return first;
            double m = h - fh * (h - l) / (fh - fl);
            if (!(m > l && m < h))
                m = l + (h - l) / 2;
            if (!(m > l && m < h))
                break;
            const DepthPoint atM = depthAt(m, steel);
            if (!atM.ok)
                break;
            const double fm = atM.phiMn - T;
            if (fm >= 0) {
                h = m;
                fh = fm;
                hiPoint = atM;
                if (side == 1)
                    fl /= 2;
                side = 1;
            } else {
                l = m;
                fl = fm;
                loPoint = atM;
                if (side == -1)
                    fh /= 2;
                side = -1;
            }
        }
        if (!loPoint || !(loPoint->As >= double(a)))
            return first;
        if (!(loPoint->As < double(hi)))
            return none;
        Guess guess{.area = std::int64_t(std::floor(loPoint->As)) + 1,
                    .shallower = loPoint,
                    .depth = l,
                    .steel = steel};
        // The false position may end as near the crossing as the rounding allows, with no room
        // left for a bound there: the proof takes a depth whose area lies nearer the last area
        // short of the guess, found in a line between the two ends.
        const double y = double(guess.area - 1);
        if (T - loPoint->phiMn < 1e-6 * std::abs(T) && hiPoint.As > loPoint->As) {
            const double target = y + std::min(std::max(1e-3, 1e-6 * y), (loPoint->As - y) / 2);
            const double c = l - (loPoint->As - target) * (h - l) / (hiPoint.As - loPoint->As);
            if (c > p && c < l) {
                const DepthPoint nearer = depthAt(c, steel);
                if (nearer.ok && nearer.As > y && nearer.phiMn < T) {
                    guess.shallower = nearer;
                    guess.depth = c;
                }
            }
        }
        return guess;
    }

    // Whether no area from a up to y carries T, from the depth point just short of the crossing
    // that the guess found, and no trial area: y's net force there is below −kForceTolerance,
    // so (fact 1, the net force falling with depth on one side of the edge) every area up to y
    // lies shallower, where its φMn is proven below T. Short of the edge, y's net force just
    // past it must be below −kForceTolerance as well, or some of them might lie past it.
    bool proveShallower(std::int64_t a, std::int64_t y, const Guess &guess, double T)
    {
        if (!ordered_ || !guess.shallower)
            return false;
        // The net force of y at a depth where the forces balance with As: fs·(y − As), with a
        // margin for the rounding of the sums.
        const auto pullsBelow = [&](const DepthPoint &point) {
            return point.fs > 0
                    && point.fs * (point.As - double(y)) > kForceTolerance + point.residual
                            + kBoundMargin * point.fs * std::abs(point.As);
        };
        const DepthPoint &at = *guess.shallower;
        if (!pullsBelow(at))
            return false;
        depthsLeft_ = kProofDepths;
        const Trial *deepest = deepestUpTo(a);
        const double from = deepest ? deepest->c : 0;
        const double first = double(a);
        const double last = double(y);
        stretchFirst_ = a;
        stretchLast_ = y;
        if (!edgeSplits_)
            return below(from, {guess.depth, at.Mn, at.fs}, guess.steel, T, first, last)
                    == Proof::Holds;
        if (guess.steel == BlockSteel::DisplacesNone) {
            const DepthPoint &pastEdge = atEdge(BlockSteel::AsTheCodeSays);
            return pastEdge.ok && pastEdge.pastEdge && pullsBelow(pastEdge)
                    && below(from, {guess.depth, at.Mn, at.fs}, guess.steel, T, first, last)
                    == Proof::Holds;
        }
        if (below(std::max(from, edgeFrom()), {guess.depth, at.Mn, at.fs}, guess.steel, T, first,
                  last)
            != Proof::Holds)
            return false;
        if (deepest && deepest->pastEdge)
            return true;
        const DepthPoint &edge = atEdge(BlockSteel::DisplacesNone);
        return edge.ok
                && below(from, {edgeTo(), edge.Mn, edge.fs}, BlockSteel::DisplacesNone, T, first,
                         last)
                == Proof::Holds;
    }

    const CodeCheck &design_;
    const bool ordered_;       // the section keeps the order the proofs rest on
    const bool edgeSplits_;    // A's entering the block changes its force
    const double edge_;        // mm, the depth at which A's enters the block, d′/β1
    const double phiLargest_;  // the largest φ of the code
    const double forceMargin_; // kN-m
    const double limitDepth_;  // mm
    std::optional<Limit> limit_;
    std::optional<DepthPoint> pastEdge_;
    std::optional<std::pair<double, DepthPoint>> own_; // its depth, mm, and its point
    std::optional<DepthPoint> shortOfEdge_;
    int depthsLeft_ = 0;
    std::int64_t stretchFirst_ = 0; // the areas a proof is of
    std::int64_t stretchLast_ = 0;
    std::array<Trial, kKnownAreas> known_; // the first count_ of them
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

Search::Limit Search::findLimit()
{
    Limit limit;
    const auto give = [&limit](RequiredAreaKind kind) {
        limit.failure = kind;
        return limit;
    };
    const auto largest = std::int64_t(kLargestArea);
    if (limitedByMaximumSteel(design_.code)) {
        if (!(design_.AsMax >= 0))
            return give(RequiredAreaKind::NoAreaMeetsLimit);
        limit.largest = design_.AsMax >= kLargestArea;
        limit.area = limit.largest ? largest : std::int64_t(std::floor(design_.AsMax));
        return limit;
    }

    // The area that balances at the depth of the strain limit, and the next one up.
    const DepthPoint atStrain = depthAt(limitDepth_, BlockSteel::AsTheCodeSays);
    std::int64_t guess = 0;
    if (atStrain.ok && atStrain.As > 0)
        guess = atStrain.As < kLargestArea ? std::int64_t(std::floor(atStrain.As)) : largest;

    // meets: an area that meets the limit; fails: one that does not, above it.
    const auto meets = [this](std::int64_t As) -> std::optional<bool> {
        const Trial t = check(As);
        if (failure)
            return std::nullopt;
        return t.limitOk;
    };
    std::optional<bool> atGuess = meets(guess);
    if (!atGuess)
        return give(*failure);
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    if (*atGuess) {
        // Up from the guess by doubling steps, to an area that fails.
        lo = guess;
        std::int64_t step = 1;
        for (;;) {
            if (lo >= largest) {
                limit.largest = true;
                limit.area = largest;
                return limit;
            }
            hi = std::min(lo + step, largest);
            const std::optional<bool> m = meets(hi);
            if (!m)
                return give(*failure);
            if (!*m)
                break;
            lo = hi;
            step *= 2;
        }
    } else {
        // Down from it, to an area that meets the limit.
        hi = guess;
        std::int64_t step = 1;
        for (;;) {
            if (hi == 0)
                return give(RequiredAreaKind::NoAreaMeetsLimit);
            lo = std::max<std::int64_t>(hi - step, 0);
            const std::optional<bool> m = meets(lo);
            if (!m)
                return give(*failure);
            if (*m)
                break;
            hi = lo;
            step *= 2;
        }
    }
    // lo meets the limit, hi does not.
    Bracket<std::int64_t> bracket{lo, hi};
    const auto midpoint = [](std::int64_t meetsAt, std::int64_t failsAt) {
        return meetsAt + (failsAt - meetsAt) / 2;
    };
    const auto probe = [&](const Bracket<std::int64_t> &, std::int64_t area) {
        const std::optional<bool> m = meets(area);
        if (!m)
            return BisectionStep::Abandon;
        return *m ? BisectionStep::TowardHi : BisectionStep::TowardLo;
    };
    if (hi - lo > 1
        && bisect(bracket, midpoint, probe, untilNothingInside) == BisectionEnd::Abandoned)
        return give(*failure);
    limit.area = bracket.lo;
    return limit;
}

} // namespace

RequiredArea findRequiredArea(const CodeCheck &design, double Mu, std::optional<double> leastPhiMn,
                              const AreaCheck *own)
{
    const auto failed = [](RequiredAreaKind kind) {
        RequiredArea none;
        none.kind = kind;
        return none;
    };
    Search search(design, own);
    // SNI 03-2847-2002's limit takes no trial area.
    if (limitedByMaximumSteel(design.code) && search.limit().failure)
        return failed(*search.limit().failure);
    // As,s: the least area that carries Mu within the beam limit.
    const std::optional<std::int64_t> AsStrength = search.least(0, Mu);
    if (search.failure)
        return failed(*search.failure);

    RequiredArea required;
    if (!AsStrength) {
        const Search::Limit &limit = search.limit();
        if (limit.failure)
            return failed(*limit.failure);
        required.limitArea = limit.area;
        if (limit.largest) {
            required.kind = RequiredAreaKind::BeyondLargestArea;
        } else {
            const Trial atLimit = search.check(limit.area);
            if (search.failure)
                return failed(*search.failure);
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
    const std::optional<std::int64_t> byCracking
            = search.least(*AsStrength, std::max(Mu, *leastPhiMn));
    if (search.failure)
        return failed(*search.failure);
    std::optional<std::int64_t> byExemption;
    if (const std::int64_t exempt = *required.exemptAs; !(byCracking && *byCracking <= exempt)) {
        const std::optional<std::int64_t> upTo
                = byCracking ? std::optional(*byCracking - 1) : std::nullopt;
        byExemption = search.least(exempt, Mu, upTo);
        if (search.failure)
            return failed(*search.failure);
    }
    if (byCracking && byExemption)
        required.As = std::min(*byCracking, *byExemption);
    else
        required.As = byCracking ? byCracking : byExemption;
    if (required.As) {
        required.kind = RequiredAreaKind::Found;
        return required;
    }
    const Search::Limit &limit = search.limit();
    if (limit.failure)
        return failed(*limit.failure);
    required.kind = RequiredAreaKind::MinimumSteelBeyondLimit;
    required.limitArea = limit.area;
    return required;
}

std::optional<std::int64_t> beamLimitArea(const CodeCheck &design)
{
    Search search(design, nullptr);
    const Search::Limit &limit = search.limit();
    if (limit.failure)
        return std::nullopt;
    return limit.area;
}

} // namespace tarvo
