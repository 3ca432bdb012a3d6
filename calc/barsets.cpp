#include "calc/barsets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo {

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
    // 1/cos α = √(1 + tan² α): a face at α to the upright moved in by r moves r/cos α across.
    const double tanAlpha = s.b / (2 * s.h);
    const double acrossFace = r * std::sqrt(1 + tanAlpha * tanAlpha);
    if (type == SectionType::Tipe1) {
        if (!(y <= s.h - r))
            return std::nullopt;
        return s.b * y / s.h - 2 * acrossFace;
    }
    if (!(y >= r))
        return std::nullopt;
    return s.b * (s.h - y) / s.h - 2 * acrossFace;
}

std::vector<BarSet> barSets(const SectionData &section, SectionType type, double AsRequired,
                            const BarDetailing &detailing)
{
    std::vector<BarSet> sets;
    if (!(AsRequired > 0) || !std::isfinite(AsRequired))
        return sets;
    for (const int db : kBarDiameters) {
        const double barArea = std::numbers::pi * (db * db) / 4;
        // The quotient rounded up, made exact against the products it stands for, and no
        // fewer than the least number of bars.
        double n = std::max(std::ceil(AsRequired / barArea), double(kLeastBars));
        while (n * barArea < AsRequired)
            ++n;
        while (n > kLeastBars && (n - 1) * barArea >= AsRequired)
            --n;
        BarSet set;
        set.db = db;
        set.count = std::int64_t(n);
        set.area = n * barArea;
        set.inset = detailing.cover + detailing.stirrup + db / 2.0;
        set.chordNeeded = (n - 1) * (db + clearSpacing(db, detailing));
        set.chord = insetChord(section, type, section.d, set.inset);
        set.fitsOneLayer = set.count >= kLeastBars && set.chord && *set.chord >= set.chordNeeded;
        sets.push_back(set);
    }
    return sets;
}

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

} // namespace tarvo
