// The least tension steel As,req for a design moment Mu to a code, the other inputs as they are:
// the least whole area for which φMn ≥ Mu, the beam limit holds and the minimum tension steel
// holds; or why there is none.
//
// Units: areas mm2, moments kN-m.
#pragma once

#include "calc/areacheck.h"

#include <cstdint>
#include <optional>

namespace tarvo {

// What the search for As,req found.
enum class RequiredAreaKind {
    Found,             // As is the least whole area for which strength, limit and minimum hold
    NoDesignMoment,    // no Mu given
    NoResult,          // the section itself has no result
    NoAreaMeetsLimit,  // the beam limit fails already without tension steel
    BeyondLimit,       // no area up to the beam limit carries Mu
    BeyondLargestArea, // no area up to kLargestArea carries Mu (the limit never failed)
    AreaWithoutResult, // some tension steel area on the way has no result
    SearchTooLong,     // stopped at its bound (kRequiredAreaPassLimit, kRequiredAreaTrialLimit)
    // Some area carries Mu, but none up to the beam limit meets the minimum steel and carries Mu
    MinimumSteelBeyondLimit,
};

// The bound of the search for As,req: it stops, and says so, once it has taken more passes of
// the calculation than kRequiredAreaPassLimit over all its trial areas and the depths it reads,
// or checked more trial areas than kRequiredAreaTrialLimit. A realistic section takes 1 to 4
// trial areas and about 60 passes; the hardest of 90,000 random realistic ones, with a Mu
// within a thousandth of the φMn of some area, 21 trial areas and about 4,000 passes. Inputs
// far from any beam can take many more, and the bound keeps each of them to a millisecond or so
// (bench/requiredarea_bench.cpp).
inline constexpr std::int64_t kRequiredAreaPassLimit = 20000;
inline constexpr std::int64_t kRequiredAreaTrialLimit = 1000;

struct RequiredArea
{
    RequiredAreaKind kind = RequiredAreaKind::NoDesignMoment;
    std::optional<std::int64_t> As; // As,req, mm2, Found only
    // The largest whole area that meets the beam limit, where no area up to it will do
    // (BeyondLimit, BeyondLargestArea, MinimumSteelBeyondLimit)
    std::optional<std::int64_t> limitArea;
    std::optional<double> phiMnAtLimit; // kN-m, at limitArea (BeyondLimit)
    // As,s: the least whole area for which φMn ≥ Mu and the beam limit hold (Found and
    // MinimumSteelBeyondLimit), mm2; and from ⌈4/3·As,s⌉ on an area is exempt from the minimum
    // steel.
    std::optional<std::int64_t> strengthAs;
    std::optional<std::int64_t> exemptAs;
};

// The least whole area from 0 up to the beam limit's for which the section of check carries
// Mu (kN-m) and meets the minimum steel: φMn ≥ leastPhiMn (1.2·Mcr, kN-m; none where there is no
// cracking moment, and then the minimum is not asked for) or As ≥ 4/3·As,s. Every trial area
// is checked by check.atArea. The section itself has a result.
// own, where given, is check.at(check.section), which the search may start from.
RequiredArea findRequiredArea(const CodeCheck &check, double Mu, std::optional<double> leastPhiMn,
                              const AreaCheck *own = nullptr);

// The largest whole area from 0 on that meets the beam limit of check, kLargestArea where it
// holds up to there; none where no area does, an area on the way has no result, or the search
// stops at its bound.
std::optional<std::int64_t> beamLimitArea(const CodeCheck &check);

} // namespace tarvo
