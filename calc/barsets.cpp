#include "calc/barsets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

// 1/cos α = √(1 + tan² α), of the faces at α to the upright; taken once for a layer's sets.
double faceSecant(const SectionData &s)
{
    const double tanAlpha = s.b / (2 * s.h);
    return std::sqrt(1 + tanAlpha * tanAlpha);
}

// r/cos α: how far across a face at α to the upright moves when it moves in by r (mm), with
// secant = 1/cos α.
double acrossFace(double r, double secant)
{
    return r * secant;
}

// insetChord with secant = faceSecant(s).
std::optional<double> chordWith(const SectionData &s, SectionType type, double y, double r,
                                double secant)
{
    if (type == SectionType::Tipe1) {
        if (!(y <= s.h - r))
            return std::nullopt;
        return s.b * y / s.h - 2 * acrossFace(r, secant);
    }
    if (!(y >= r))
        return std::nullopt;
    return s.b * (s.h - y) / s.h - 2 * acrossFace(r, secant);
}

bool fitsAt(const SectionData &s, SectionType type, const BarSet &set, double y, double secant)
{
    const std::optional<double> chord = chordWith(s, type, y, set.inset, secant);
    return chord && *chord >= set.chordNeeded;
}

// Whether a comes before b in the order sets are taken: the fewest bars, then the least area.
bool takenBefore(const BarSet &a, const BarSet &b)
{
    return a.count < b.count || (a.count == b.count && a.area < b.area);
}

} // namespace

int leastBars(BarSide side)
{
    return side == BarSide::Apex ? kLeastBarsAtApex : kLeastBarsAtBase;
}

BarSide tensionSide(SectionType type)
{
    return type == SectionType::Tipe1 ? BarSide::Base : BarSide::Apex;
}

BarSide compressionSide(SectionType type)
{
    return type == SectionType::Tipe1 ? BarSide::Apex : BarSide::Base;
}

bool isDetailingSize(double mm)
{
    return std::isfinite(mm) && mm >= 0;
}

double clearSpacing(double db, const BarDetailing &detailing)
{
    return std::max({kLeastClearSpacing, db, kAggregateSpacingFactor * detailing.aggregate});
}

std::optional<double> insetChord(const SectionData &s, SectionType type, double y, double r)
{
    return chordWith(s, type, y, r, faceSecant(s));
}

std::vector<BarSet> barSets(const SectionData &section, SectionType type, double area, double depth,
                            BarSide side, const BarDetailing &detailing)
{
    std::vector<BarSet> sets;
    if (!(area > 0) || !std::isfinite(area))
        return sets;
    sets.reserve(kBarDiameters.size());
    const double least = leastBars(side);
    const double secant = faceSecant(section);
    for (const int db : kBarDiameters) {
        const double barArea = std::numbers::pi * (db * db) / 4;
        // The quotient rounded up, made exact against the products it stands for, and no
        // fewer than the least number of bars.
        double n = std::max(std::ceil(area / barArea), least);
        // From 2^53 on, a double no longer holds every whole number, and no count is one a
        // beam is detailed with: no set of this size.
        if (!(n < kMostBars))
            continue;
        while (n * barArea < area)
            ++n;
        while (n > least && (n - 1) * barArea >= area)
            --n;
        BarSet set;
        set.db = db;
        set.count = std::int64_t(n);
        set.area = n * barArea;
        set.inset = detailing.cover + detailing.stirrup + db / 2.0;
        set.chordNeeded = (n - 1) * (db + clearSpacing(db, detailing));
        set.chord = chordWith(section, type, depth, set.inset, secant);
        set.fitsOneLayer = set.chord && *set.chord >= set.chordNeeded;
        sets.push_back(set);
    }
    return sets;
}

const BarSet *proposedBarSet(const std::vector<BarSet> &sets)
{
    const BarSet *proposed = nullptr;
    for (const BarSet &set : sets) {
        if (set.fitsOneLayer && (!proposed || takenBefore(set, *proposed)))
            proposed = &set;
    }
    return proposed;
}

std::optional<WholeDepths> wholeDepthsThatFit(const SectionData &s, SectionType type,
                                              const BarSet &set)
{
    if (!(s.b > 0 && s.h > 0 && std::isfinite(s.b) && std::isfinite(s.h)))
        return std::nullopt;
    // The chord reaches the width the bars need at the depth where b·y/h (apex up) or
    // b·(h − y)/h (base up) is chordNeeded + 2r/cos α; the inset section ends r from the base.
    const double secant = faceSecant(s);
    const double reach = (set.chordNeeded + 2 * acrossFace(set.inset, secant)) * s.h / s.b;
    const double from = type == SectionType::Tipe1 ? reach : set.inset;
    const double to = type == SectionType::Tipe1 ? s.h - set.inset : s.h - reach;
    if (!std::isfinite(from) || !std::isfinite(to))
        return std::nullopt;
    WholeDepths whole{std::ceil(from), std::floor(to)};
    // The closed form may differ from the chord itself in its last bits: a whole depth beside
    // an end is settled by the chord.
    if (fitsAt(s, type, set, whole.least - 1, secant))
        --whole.least;
    else if (!fitsAt(s, type, set, whole.least, secant))
        ++whole.least;
    if (fitsAt(s, type, set, whole.greatest + 1, secant))
        ++whole.greatest;
    else if (!fitsAt(s, type, set, whole.greatest, secant))
        --whole.greatest;
    if (!(whole.least <= whole.greatest) || !fitsAt(s, type, set, whole.least, secant)
        || !fitsAt(s, type, set, whole.greatest, secant))
        return std::nullopt;
    return whole;
}

BarLayer barLayer(const SectionData &section, SectionType type, double area, double depth,
                  BarSide side, const BarDetailing &detailing)
{
    BarLayer layer;
    layer.area = area;
    layer.depth = depth;
    layer.side = side;
    layer.sets = barSets(section, type, area, depth, side, detailing);
    if (const BarSet *proposed = proposedBarSet(layer.sets)) {
        layer.proposed = *proposed;
        return layer;
    }
    if (layer.sets.empty())
        return layer;
    // The sets in the order they are taken, the first of equals first: by insertion.
    std::array<const BarSet *, kBarDiameters.size()> ordered{};
    std::size_t count = 0;
    for (const BarSet &set : layer.sets) {
        std::size_t at = count++;
        for (; at > 0 && takenBefore(set, *ordered[at - 1]); --at)
            ordered[at] = ordered[at - 1];
        ordered[at] = &set;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const BarSet &set = *ordered[i];
        const std::optional<WholeDepths> whole = wholeDepthsThatFit(section, type, set);
        if (!whole)
            continue;
        if (depth < whole->least) {
            layer.elsewhereDepth = whole->least;
            layer.elsewhereIs = BarsElsewhere::Deeper;
        } else if (depth > whole->greatest) {
            // Base up the section narrows with depth, and the greatest depth is where it is
            // still wide enough; apex up it is where the cover below the bars ends.
            layer.elsewhereDepth = whole->greatest;
            layer.elsewhereIs = type == SectionType::Tipe2 ? BarsElsewhere::ShallowerAndWider
                                                           : BarsElsewhere::Shallower;
        } else {
            continue; // only a depth that is no number (NaN) is neither
        }
        layer.elsewhere = set;
        return layer;
    }
    layer.elsewhereIs = BarsElsewhere::Nowhere;
    return layer;
}

} // namespace tarvo
