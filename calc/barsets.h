// Bar sets that give a tension steel area: for each main bar size the fewest bars that reach
// it, and whether they fit in one layer at the depth d as the bars are detailed.
//
// Units: lengths mm, areas mm2.
#pragma once

#include "calc/section.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvo {

// The main bar sizes, by their diameter db (mm); D10 is a stirrup size.
inline constexpr std::array<int, 7> kBarDiameters{13, 16, 19, 22, 25, 29, 32};
inline constexpr int kLeastBars = 2;             // a beam is detailed with two bars at least
inline constexpr double kLeastClearSpacing = 25; // mm; db, or 4/3·dagg, when larger
inline constexpr double kAggregateSpacingFactor = 4.0 / 3; // the clear spacing is ≥ 4/3·dagg

// How the bars are detailed: what the clear spacing and the room to the faces take.
struct BarDetailing
{
    double cover = 40;     // cc: clear cover to the stirrup, mm
    double stirrup = 10;   // ds: diameter of the stirrup, mm
    double aggregate = 20; // dagg: largest size of the aggregate, mm

    friend bool operator==(const BarDetailing &, const BarDetailing &) = default;
};

// Whether mm can be a size of the detailing: a finite number of 0 or more.
bool isDetailingSize(double mm);

// The clear spacing of bars of diameter db (mm): s = max(25, db, 4/3·dagg), mm.
double clearSpacing(double db, const BarDetailing &detailing);

// The chord at depth y (mm, from the compression fibre) of the section inset by r (mm): every
// face moved inwards by r, perpendicular to it. With tan α = b/(2h) for the half-angle at the
// apex, b·y/h − 2r/cos α apex up (Tipe1, for y ≤ h − r) and b·(h − y)/h − 2r/cos α base up
// (Tipe2, for y ≥ r); none for a depth outside that range. It may be negative.
std::optional<double> insetChord(const SectionData &section, SectionType type, double y, double r);

// n bars of one size in one layer at the depth d of As.
struct BarSet
{
    int db = 0;                  // mm
    std::int64_t count = 0;      // the fewest bars, at least kLeastBars, whose area reaches As,req
    double area = 0;             // count·π·db²/4, mm2
    double inset = 0;            // r = cc + ds + db/2: from each face to the bars' centres, mm
    double chordNeeded = 0;      // (count − 1)·(db + s), between the outer bars' centres, mm
    std::optional<double> chord; // insetChord at d, by r; none where d is outside its range
    bool fitsOneLayer = false;   // count ≥ 2 and chord ≥ chordNeeded

    friend bool operator==(const BarSet &, const BarSet &) = default;
};

// For every size of kBarDiameters, the fewest bars (at least kLeastBars) whose area reaches
// AsRequired (mm2, > 0), and whether they fit in one layer as detailing places them.
std::vector<BarSet> barSets(const SectionData &section, SectionType type, double AsRequired,
                            const BarDetailing &detailing = {});

// The set to propose for As,req: of those that fit in one layer, the fewest bars, then the
// least area. Null where none fits.
const BarSet *proposedBarSet(const std::vector<BarSet> &sets);

} // namespace tarvo
