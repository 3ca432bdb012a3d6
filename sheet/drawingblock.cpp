// The section at equilibrium as the sheet draws it: at the largest standard scale that fits, as
// high as the drawing and its texts need.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "report/format.h"
#include "report/report.h"
#include "data/calctext.h"
#include "draw/sectiondrawing.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace tarvo {

namespace {

// The drawing's base length on paper, mm.
constexpr double kDrawingUnitMm = 1;
// The step by which the drawing grows where its texts need more room, mm.
constexpr double kDrawingGrowthMm = 3;

// "c = 236.56 mm": a row of the working as the drawing states it, or nothing without its value.
QString statement(const Report &report, RowId id)
{
    const Row *row = rowWithValue(report.working, id);
    return row ? shownStatement(*row) : QString();
}

// The options of the drawing on the sheet: drawn to its standard scales in paper millimetres.
SectionDrawingOptions sheetDrawingOptions(const QPaintDevice &device)
{
    const double mm = device.logicalDpiY() / 25.4;
    SectionDrawingOptions options;
    options.unit = kDrawingUnitMm * mm;
    options.unitsPerPaperMm = mm;
    options.sectionHeading = false;
    return options;
}

// The heights the sheet tries for the drawing at most mostHeight high (0 for 100 mm), in the
// device's units, in their order: as high as the scale needs, then higher by steps where the
// texts need the room to stand clear of each other and of the lines, and the most last.
std::vector<double> drawingHeights(const Calculation &calculation, const QPaintDevice &device,
                                   double width, double mostHeight)
{
    const double mm = device.logicalDpiY() / 25.4;
    const double most = mostHeight > 0 ? mostHeight : sheet::kDrawingMostMm * mm;
    const double needed = sectionDrawingGeometry(QRectF(0, 0, width, most), calculation,
                                                 sheetDrawingOptions(device))
                                  .neededHeight();
    const double growths = std::ceil((most - needed) / (kDrawingGrowthMm * mm));
    const int growthsAtMost = growths > 0 ? int(std::min(growths, 100.0)) : 0;
    std::vector<double> heights;
    for (int grown = 0; grown < growthsAtMost; ++grown)
        heights.push_back(needed + grown * kDrawingGrowthMm * mm);
    heights.push_back(most);
    return heights;
}

bool textsClear(const SectionDrawingLayout &layout)
{
    return std::all_of(layout.labels.begin(), layout.labels.end(),
                       [](const DrawnLabel &label) { return label.clear; });
}

} // namespace

namespace sheet {

double DrawingBlock::height(Page &page, int, int)
{
    if (m_trialHeight >= 0)
        return m_trialHeight;
    layOut(page);
    return headingHeight(page, m_heading) + m_layout->geometry.rect.height();
}

void DrawingBlock::paint(Page &page, double top, int, int)
{
    layOut(page);
    const double below = top + paintHeading(page, top, m_heading);
    page.p.save();
    page.p.translate(page.rect.left(), below);
    paintSectionLayout(page.p, *m_layout);
    page.p.restore();
}

bool DrawingBlock::fitsWithin(Page &page, double mostMm, const std::function<bool()> &fits)
{
    const QPaintDevice &device = *page.p.device();
    const std::vector<double> heights
            = drawingHeights(m_contents.calculation, device, page.rect.width(), page.mm(mostMm));
    bool passes = false;
    for (const double height : heights) {
        // The block as high as the drawing is at this height, with its heading.
        const SectionDrawingGeometry geometry
                = sectionDrawingGeometry(QRectF(0, 0, page.rect.width(), height),
                                         m_contents.calculation, sheetDrawingOptions(device));
        m_trialHeight = headingHeight(page, heading(geometry)) + geometry.rect.height();
        passes = fits();
        // The heights after it are greater, and so is the drawing where its texts are not
        // clear at this one.
        if (!passes || &height == &heights.back() || textsClear(layoutAt(page, height)))
            break;
    }
    m_trialHeight = -1;
    return passes;
}

const SectionDrawingLayout &DrawingBlock::layoutAt(Page &page, double height)
{
    auto found = m_layouts.find(height);
    if (found == m_layouts.end()) {
        SectionDrawingLayout layout = sectionDrawingLayout(
                QRectF(0, 0, page.rect.width(), height), m_contents.calculation,
                sheetDrawingOptions(*page.p.device()), page.p.device());
        // A non-breaking space is as wide as a space, so the texts keep their places.
        for (DrawnLabel &label : layout.labels)
            label.text = engineersText(label.text);
        found = m_layouts.emplace(height, std::move(layout)).first;
    }
    return found->second;
}

QString DrawingBlock::heading(const SectionDrawingGeometry &geometry) const
{
    const QString depth = statement(m_contents.report, RowId::C);
    const QString scale = geometry.scaleText();
    return engineersText(
            scale.isEmpty() ? Words::tr("Section at equilibrium, %1").arg(depth)
                            : Words::tr("Section at equilibrium, %1 (scale %2)").arg(depth, scale));
}

void DrawingBlock::layOut(Page &page)
{
    if (m_layout)
        return;
    const std::vector<double> heights = drawingHeights(m_contents.calculation, *page.p.device(),
                                                       page.rect.width(), page.mm(m_mostMm));
    for (const double height : heights) {
        m_layout = &layoutAt(page, height);
        if (textsClear(*m_layout))
            break;
    }
    m_heading = heading(m_layout->geometry);
}

} // namespace sheet

SectionDrawingLayout sheetDrawingLayout(const Calculation &calculation, const QPaintDevice &device,
                                        double width, double mostHeight)
{
    const std::vector<double> heights = drawingHeights(calculation, device, width, mostHeight);
    for (const double height : heights) {
        SectionDrawingLayout layout = sectionDrawingLayout(QRectF(0, 0, width, height), calculation,
                                                           sheetDrawingOptions(device), &device);
        if (textsClear(layout) || &height == &heights.back())
            return layout;
    }
    return {};
}

} // namespace tarvo
