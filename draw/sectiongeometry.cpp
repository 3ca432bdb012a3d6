#include "draw/sectiongeometry.h"

#include "draw/drawingstyle.h"
#include "data/numbertext.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Depths up to this many section heights above the fibre, or below it, are drawn to scale;
// further ones at the edge of the drawing.
constexpr double kReachAbove = 0.5;
constexpr double kReachBelow = 2.0;

// The share of the drawing's width of the section's panel and of the strain diagram's; the
// forces have the rest.
constexpr double kSectionShare = 0.46;
constexpr double kStrainShare = 0.31;

// Room on the right of the triangle, in units: the names of the bars and of the neutral axis.
constexpr double kRightRoom = 9;

// The standard scales of a drawing, as paper mm per mm of the section: m · 10^k for the
// mantissas below, with their text "1:N" or "N:1".
struct StandardScale
{
    double paperPerMm = 0;
    double numerator = 0;
    double denominator = 0;
};

StandardScale standardScaleOf(double mmOnPaper)
{
    if (!(mmOnPaper > 0) || !std::isfinite(mmOnPaper))
        return {};
    // The largest m · 10^k not above mmOnPaper, with m of 1, 2 and 5; the decade is taken one
    // lower where log10 rounded up to a power of ten above mmOnPaper.
    double exponent = std::floor(std::log10(mmOnPaper));
    double power = std::pow(10.0, exponent);
    if (power > mmOnPaper) {
        exponent -= 1;
        power = std::pow(10.0, exponent);
    }
    if (!(power > 0) || !std::isfinite(power))
        return {};
    double mantissa = 1;
    for (const double m : {5.0, 2.0}) {
        if (m * power <= mmOnPaper) {
            mantissa = m;
            break;
        }
    }
    StandardScale scale;
    scale.paperPerMm = mantissa * power;
    if (exponent >= 0) {
        scale.numerator = scale.paperPerMm;
        scale.denominator = 1;
    } else {
        // 1:N with N = (10 / m) · 10^(-k-1), a whole number.
        scale.numerator = 1;
        scale.denominator = (10 / mantissa) * std::pow(10.0, -exponent - 1);
    }
    return scale;
}

} // namespace

std::vector<DepthDimension> depthDimensions(const Calculation &calculation)
{
    const SectionData &s = calculation.section;
    std::vector<DepthDimension> dims;
    if (!(std::isfinite(s.h) && std::abs(s.h) > 0))
        return dims;
    dims.push_back({RowId::H, std::abs(s.h)});
    const auto add = [&dims](RowId row, double depth) {
        if (std::isfinite(depth))
            dims.push_back({row, depth});
    };
    add(RowId::D, s.d);
    if (calculation.result.passes > 0) {
        add(RowId::C, calculation.result.c);
        add(RowId::A, calculation.result.a);
    }
    add(RowId::DPrime, s.dPrime);
    std::stable_sort(dims.begin(), dims.end(),
                     [](const DepthDimension &x, const DepthDimension &y) {
                         return std::abs(x.depth) > std::abs(y.depth);
                     });
    return dims;
}

bool SectionDrawingGeometry::shows(double depth) const
{
    return depth >= shownFrom && depth <= shownTo;
}

double SectionDrawingGeometry::yOfDepth(double depth) const
{
    if (!(height > 0) || std::isnan(depth))
        return fibreY;
    // In section heights, so that no product overflows.
    const double from = shownFrom / height;
    const double to = shownTo / height;
    return fibreY + std::clamp(depth / height, from, to) * heightDrawn;
}

double SectionDrawingGeometry::halfWidthAt(double depth, SectionType type) const
{
    if (!(height > 0) || !(depth >= 0 && depth <= height))
        return 0;
    const double t = depth / height;
    return (type == SectionType::Tipe1 ? t : 1 - t) * baseDrawn / 2;
}

double SectionDrawingGeometry::dimensionX(int column) const
{
    return axisX - halfBase() - kDimensionOffset * unit - column * kDimensionPitch * unit;
}

double SectionDrawingGeometry::neededHeight() const
{
    if (!hasOutline)
        return rect.height();
    const double spare = bandBottom - yOfDepth(shownTo);
    return rect.height() - std::max(spare, 0.0);
}

QString SectionDrawingGeometry::scaleText() const
{
    const StandardScale standard = standardScaleOf(paperScale);
    if (!(standard.paperPerMm > 0))
        return {};
    return numberToQString(standard.numerator) + QLatin1Char(':')
            + numberToQString(standard.denominator);
}

double standardScale(double mmOnPaper)
{
    return standardScaleOf(mmOnPaper).paperPerMm;
}

namespace {

// The depths drawn: the section, and the bars, the neutral axis, the block and its force where
// they lie near it; whether anything lies beyond them, and the notes at the foot.
void showDepths(SectionDrawingGeometry &g, const Calculation &calculation)
{
    const SectionData &s = calculation.section;
    const CapacityResult &r = calculation.result;
    const bool searched = r.passes > 0;
    double from = 0;
    double to = g.height;
    const auto include = [&](double depth) {
        if (!std::isfinite(depth))
            return;
        if (depth < from && depth >= -kReachAbove * g.height)
            from = depth;
        if (depth > to && depth <= kReachBelow * g.height)
            to = depth;
    };
    include(s.dPrime);
    include(s.d);
    if (searched) {
        include(r.c);
        include(r.a);
        include(r.working.block.y0);
    }
    g.shownFrom = from;
    g.shownTo = to;

    // What lies beyond the drawn range is marked, and a note says so.
    g.offScale = g.hasOutline && (!g.shows(s.dPrime) || !g.shows(s.d));
    if (searched && g.hasOutline)
        g.offScale = g.offScale || !g.shows(r.c) || !g.shows(r.a) || !g.shows(r.working.block.y0);
    g.noteLines = (g.hasOutline ? 0 : 1) + (r.hasResult ? 0 : 1) + (g.offScale ? 1 : 0);
}

// The band of the drawn depths, between the room above and below them, the depth dimensions
// and the triangle's axis; gives the width the section has between the dimensions and the
// names on its right.
double makeRoom(SectionDrawingGeometry &g, const Calculation &calculation)
{
    // The room above the drawn depths: the headings, the fibre strain, and in Tipe2 the base's
    // dimension; below them: the base's dimension in Tipe1, the yield strain, and the notes.
    // A bar beyond the drawing has a mark beyond it.
    const SectionData &s = calculation.section;
    const double u = g.unit;
    const bool baseOnTop = calculation.type == SectionType::Tipe2;
    const bool barAbove = !(s.dPrime >= g.shownFrom && s.d >= g.shownFrom);
    const bool barBelow = !(s.dPrime <= g.shownTo && s.d <= g.shownTo);
    const bool barBeyondBase
            = baseOnTop ? !(s.dPrime >= 0 && s.d >= 0) : !(s.dPrime <= g.height && s.d <= g.height);
    const double baseRoom = baseDimensionOffset(barBeyondBase) + kBaseTextRoom;
    double topRoom = kHeadingRoom + std::max(kFibreStrainRoom, barAbove ? kOffScaleMarkRoom : 0.0);
    double bottomRoom = std::max(kYieldStrainRoom, barBelow ? kOffScaleMarkRoom : 0.0);
    if (baseOnTop)
        topRoom = std::max(topRoom, kHeadingRoom + baseRoom);
    else
        bottomRoom = std::max(bottomRoom, baseRoom);
    bottomRoom += g.noteLines * kNoteLineRoom + kNoteMargin;
    g.bandTop = g.rect.top() + topRoom * u;
    g.bandBottom = g.rect.bottom() - bottomRoom * u;
    g.fibreY = g.bandTop;

    g.dimensionColumns = int(depthDimensions(calculation).size());
    const double leftRoom = kDimensionOffset + (g.dimensionColumns - 1) * kDimensionPitch
            + kDimensionTextRoom + kEdgeMargin;
    const double roomWidth = g.sectionPanel.width() - (leftRoom + kRightRoom) * u;
    g.axisX = g.sectionPanel.left() + leftRoom * u + roomWidth / 2;
    return roomWidth;
}

// The triangle to scale within roomWidth and the band: its width over its height as b over h,
// and on paper at the largest standard scale that fits.
void drawToScale(SectionDrawingGeometry &g, double roomWidth, const SectionDrawingOptions &options)
{
    // Worked out in logarithms so that no ratio of extreme inputs overflows.
    const double heightRoom = (g.bandBottom - g.bandTop) / ((g.shownTo - g.shownFrom) / g.height);
    const double logRatio = std::log(g.width) - std::log(g.height);
    if (logRatio > std::log(roomWidth / heightRoom)) {
        g.baseDrawn = roomWidth;
        g.heightDrawn = roomWidth / std::exp(logRatio);
    } else {
        g.heightDrawn = heightRoom;
        g.baseDrawn = heightRoom * std::exp(logRatio);
    }
    if (!std::isfinite(g.heightDrawn))
        g.heightDrawn = 0;
    if (!std::isfinite(g.baseDrawn))
        g.baseDrawn = 0;
    g.scale = g.heightDrawn / g.height;

    // On paper, the largest standard scale that fits.
    if (options.unitsPerPaperMm > 0 && std::isfinite(options.unitsPerPaperMm)) {
        // A rectangle made just high enough for a scale keeps that scale, whatever rounding
        // its position brings.
        const double fitted = g.scale / options.unitsPerPaperMm * (1 + 1e-9);
        const double standard = standardScale(fitted);
        if (standard > 0 && fitted > 0) {
            g.paperScale = standard;
            g.scale = standard * options.unitsPerPaperMm;
            g.heightDrawn = g.height * g.scale;
            g.baseDrawn = g.width * g.scale;
        }
    }
    g.fibreY = g.bandTop - (g.shownFrom / g.height) * g.heightDrawn;
}

} // namespace

SectionDrawingGeometry sectionDrawingGeometry(const QRectF &rectIn, const Calculation &calculation,
                                              const SectionDrawingOptions &options)
{
    SectionDrawingGeometry g;
    const QRectF rect = rectIn.normalized();
    if (!std::isfinite(rect.left()) || !std::isfinite(rect.top()) || !std::isfinite(rect.width())
        || !std::isfinite(rect.height()) || !(rect.width() > 0) || !(rect.height() > 0))
        return g;
    g.rect = rect;
    const double u = options.unit > 0 && std::isfinite(options.unit)
            ? options.unit
            : std::min(rect.height() / 100, rect.width() / 150);
    g.unit = u;
    const double w = rect.width();
    g.sectionPanel = QRectF(rect.left(), rect.top(), w * kSectionShare, rect.height());
    g.strainPanel = QRectF(g.sectionPanel.right(), rect.top(), w * kStrainShare, rect.height());
    g.forcePanel = QRectF(g.strainPanel.right(), rect.top(), rect.right() - g.strainPanel.right(),
                          rect.height());

    const SectionData &s = calculation.section;
    g.width = std::isfinite(s.b) ? std::abs(s.b) : 0;
    g.height = std::isfinite(s.h) ? std::abs(s.h) : 0;
    g.shownTo = g.height;
    g.hasOutline = g.width > 0 && g.height > 0;

    showDepths(g, calculation);
    const double roomWidth = makeRoom(g, calculation);
    if (!g.hasOutline || !(g.bandBottom > g.bandTop) || !(roomWidth > 0)) {
        g.hasOutline = false;
        return g;
    }
    drawToScale(g, roomWidth, options);
    return g;
}

} // namespace tarvo
