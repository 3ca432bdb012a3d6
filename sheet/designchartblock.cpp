// The chart of the design check on the sheet, as the working window's Design page shows it.
#include "sheet/blocks.h"

#include "draw/chartlayout.h"
#include "draw/designchart.h"

namespace tarvo::sheet {

DesignChartBlock::DesignChartBlock(const Calculation &calculation, const DesignCurve &curve)
    : m_chart(designChart(&calculation, curve))
{
    // The heading names it, as the sheet's blocks are named.
    m_heading = m_chart.title;
    m_chart.title.clear();
}

double DesignChartBlock::height(Page &page, int, int)
{
    return headingHeight(page, m_heading) + page.mm(kChartMm);
}

void DesignChartBlock::paint(Page &page, double top, int, int)
{
    const double below = top + paintHeading(page, top, m_heading);
    const QRectF rect(page.rect.left(), below, page.rect.width(), page.mm(kChartMm));
    paintChart(page.p, rect, m_chart, {page.font(kTextPoints), page.mm(kLineUnitMm)});
}

} // namespace tarvo::sheet
