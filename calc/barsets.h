// Bar sets that give a steel area at its depth: for each main bar size the fewest bars that
// reach it, whether they fit in one layer there as the bars are detailed, the set to take of
// them, and, where none fits, the depth at which the set to take would.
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
// The most bars a set may count, exclusive: 2^53, where a double stops holding every count.
inline constexpr double kMostBars = 9007199254740992.0;
inline constexpr double kLeastClearSpacing = 25;           // mm; db, or 4/3·dagg, when larger
inline constexpr double kAggregateSpacingFactor = 4.0 / 3; // the clear spacing is ≥ 4/3·dagg

// The side of the section a layer of bars lies on. A stirrup bent round the triangle has a
// corner at the apex, which holds one bar; along the base a beam is detailed with two at least.
enum class BarSide {
    Apex, // A's apex compressed (Tipe1), As base compressed (Tipe2)
    Base, // As apex compressed (Tipe1), A's base compressed (Tipe2)
};

inline constexpr int kLeastBarsAtApex = 1;
inline constexpr int kLeastBarsAtBase = 2;

// The least number of bars of a layer on side.
int leastBars(BarSide side);

// The side of the tension steel As and of the compression steel A's in the orientation.
BarSide tensionSide(SectionType type);
BarSide compressionSide(SectionType type);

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
// (Tipe2, for y ≥ r); none for a depth outside that range. It may be negative. It is 0 at the
// inset section's apex corner, r/sin α from the apex, sin α = (b/2)/√(h² + b²/4).
std::optional<double> insetChord(const SectionData &section, SectionType type, double y, double r);

// n bars of one size in one layer at a depth.
struct BarSet
{
    int db = 0;                  // mm
    std::int64_t count = 0;      // the fewest bars, at least leastBars, whose area reaches it
    double area = 0;             // count·π·db²/4, mm2
    double inset = 0;            // r = cc + ds + db/2: from each face to the bars' centres, mm
    double chordNeeded = 0;      // (count − 1)·(db + s), between the outer bars' centres, mm
    std::optional<double> chord; // insetChord at the depth, by r; none outside its range
    bool fitsOneLayer = false;   // chord ≥ chordNeeded

    friend bool operator==(const BarSet &, const BarSet &) = default;
};

// For every size of kBarDiameters, the fewest bars (at least leastBars(side)) whose area
// reaches area (mm2, > 0), and whether they fit in one layer at depth (mm) as detailing places
// them. None for an area that is not more than 0, nor for a size that would take kMostBars or
// more.
std::vector<BarSet> barSets(const SectionData &section, SectionType type, double area, double depth,
                            BarSide side, const BarDetailing &detailing = {});

// The set to take: of those that fit in one layer, the fewest bars, then the least area. Null
// where none fits.
const BarSet *proposedBarSet(const std::vector<BarSet> &sets);

// The whole depths (mm) at which set fits in one layer, its size and count as they are: from
// least to greatest. None where it fits at no whole depth.
struct WholeDepths
{
    double least = 0;
    double greatest = 0;
};
std::optional<WholeDepths> wholeDepthsThatFit(const SectionData &section, SectionType type,
                                              const BarSet &set);

// Where the layer's set would fit, where none fits at its depth.
enum class BarsElsewhere {
    Deeper,            // from a greater depth on
    Shallower,         // up to a lesser depth, the cover below the bars allowing it
    ShallowerAndWider, // up to a lesser depth, where the narrowing section is wide enough
    Nowhere,           // at no whole depth of the section
};

// One layer of bars for a steel area at its depth: every size's fewest bars, the set to take of
// those that fit, and, where none fits, the first set by the same order (fewest bars, then least
// area) that fits at some whole depth, with that depth nearest the layer's.
struct BarLayer
{
    double area = 0;  // mm2
    double depth = 0; // mm
    BarSide side = BarSide::Base;
    std::vector<BarSet> sets;
    std::optional<BarSet> proposed; // none where no set fits in one layer at the depth
    // Where none fits: the set and the whole depth (mm) it would fit at, and which way that is.
    std::optional<BarSet> elsewhere;
    std::optional<double> elsewhereDepth;
    std::optional<BarsElsewhere> elsewhereIs;

    bool fits() const { return proposed.has_value(); }
};

// The layer of bars for area (mm2, > 0) at depth (mm) on side.
BarLayer barLayer(const SectionData &section, SectionType type, double area, double depth,
                  BarSide side, const BarDetailing &detailing = {});

} // namespace tarvo
