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
    SearchTooLong,     // not found within kRequiredAreaPassLimit passes
    // Some area carries Mu, but none up to the beam limit meets the minimum steel and carries Mu
    MinimumSteelBeyondLimit,
};

// The most passes of the calculation, over all its trial areas, that the search for As,req
// takes before it gives up. The worked section takes about 1,200; the hardest of 12,000 random
// realistic sections, with a Mu near a tie, about 96,000. Inputs far from any beam can take
// many more, and this bounds their time.
inline constexpr std::int64_t kRequiredAreaPassLimit = 1000000;

struct RequiredArea
{
    RequiredAreaKind kind = RequiredAreaKind::NoDesignMoment;
    std::optional<std::int64_t> As;        // As,req, mm2, Found only
    std::optional<std::int64_t> limitArea; // the largest whole area that meets the beam limit
    std::optional<double> phiMnAtLimit;    // kN-m, at limitArea (BeyondLimit)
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
RequiredArea findRequiredArea(const CodeCheck &check, double Mu, std::optional<double> leastPhiMn);

} // namespace tarvo
