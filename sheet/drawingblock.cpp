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

} // namespace

namespace sheet {

double DrawingBlock::height(Page &page, int, int)
{
    layOut(page);
    return headingHeight(page, m_heading) + m_layout.geometry.rect.height();
}

void DrawingBlock::paint(Page &page, double top, int, int)
{
    layOut(page);
    const double below = top + paintHeading(page, top, m_heading);
    page.p.save();
    page.p.translate(page.rect.left(), below);
    paintSectionLayout(page.p, m_layout);
    page.p.restore();
}

void DrawingBlock::layOut(Page &page)
{
    if (m_laidOut)
        return;
    m_laidOut = true;
    const Calculation &c = m_contents.calculation;
    m_layout = sheetDrawingLayout(c, *page.p.device(), page.rect.width(), page.mm(m_mostMm));
    // A non-breaking space is as wide as a space, so the texts keep their places.
    for (DrawnLabel &label : m_layout.labels)
        label.text = engineersText(label.text);
    const QString depth = statement(m_contents.report, RowId::C);
    const QString scale = m_layout.geometry.scaleText();
    m_heading = engineersText(
            scale.isEmpty() ? Words::tr("Section at equilibrium, %1").arg(depth)
                            : Words::tr("Section at equilibrium, %1 (scale %2)").arg(depth, scale));
}

} // namespace sheet

SectionDrawingLayout sheetDrawingLayout(const Calculation &calculation, const QPaintDevice &device,
                                        double width, double mostHeight)
{
    const double mm = device.logicalDpiY() / 25.4;
    SectionDrawingOptions options;
    options.unit = kDrawingUnitMm * mm;
    options.unitsPerPaperMm = mm;
    options.sectionHeading = false;
    // As high as the scale needs, and higher where the texts need the room to stand clear of
    // each other and of the lines.
    const double most = mostHeight > 0 ? mostHeight : sheet::kDrawingMostMm * mm;
    QRectF rect(0, 0, width, most);
    const double needed = sectionDrawingGeometry(rect, calculation, options).neededHeight();
    const double growths = std::ceil((most - needed) / (kDrawingGrowthMm * mm));
    const int growthsAtMost = growths > 0 ? int(std::min(growths, 100.0)) : 0;
    for (int grown = 0;; ++grown) {
        rect.setHeight(grown < growthsAtMost ? needed + grown * kDrawingGrowthMm * mm : most);
        SectionDrawingLayout layout = sectionDrawingLayout(rect, calculation, options, &device);
        const bool clear = std::all_of(layout.labels.begin(), layout.labels.end(),
                                       [](const DrawnLabel &label) { return label.clear; });
        if (clear || grown >= growthsAtMost)
            return layout;
    }
}

} // namespace tarvo
