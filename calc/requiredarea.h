// The least tension steel As,req that carries a design moment Mu to a code, the other inputs as
// they are, or why there is none.
//
// Units: areas mm2, moments kN-m.
#pragma once

#include "calc/areacheck.h"

#include <cstdint>
#include <optional>

namespace tarvo {

// What the search for As,req found.
enum class RequiredAreaKind {
    Found,             // As is the least whole area for which the section is OK
    NoDesignMoment,    // no Mu given
    NoResult,          // the section itself has no result
    NoAreaMeetsLimit,  // the beam limit fails already without tension steel
    BeyondLimit,       // no area up to the beam limit carries Mu
    BeyondLargestArea, // no area up to kLargestArea carries Mu (the limit never failed)
    AreaWithoutResult, // some tension steel area on the way has no result
    SearchTooLong,     // not found within kRequiredAreaPassLimit passes
};

// The most passes of the calculation, over all its trial areas, that the search for As,req
// takes before it gives up. The worked section takes about 1,200; the hardest of 12,000 random
// realistic sections, with a Mu near a tie, about 96,000. Inputs far from any beam can take
// many more, and this bounds their time.
inline constexpr std::int64_t kRequiredAreaPassLimit = 1000000;

struct RequiredArea
{
    RequiredAreaKind kind = RequiredAreaKind::NoDesignMoment;
    std::optional<std::int64_t> As;        // mm2, Found only
    std::optional<std::int64_t> limitArea; // the largest whole area that meets the beam limit
    std::optional<double> phiMnAtLimit;    // kN-m, at limitArea (BeyondLimit)
};

// The least whole area from 0 up to the beam limit's for which the section of check carries
// Mu (kN-m), every trial area checked by check.atArea. The section itself has a result.
RequiredArea findRequiredArea(const CodeCheck &check, double Mu);

} // namespace tarvo
