// The result: the moment and the verdict set apart, one verdict to the one calculation the sheet
// shows (to a code, the code's).
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"
#include "report/sheettexts.h"

namespace tarvo::sheet {

ResultBlock::ResultBlock(const Contents &contents)
{
    if (const std::optional<CalcText> moment = sheetMomentText(contents.report))
        m_moment = engineersText(calcText(*moment));
    m_verdict = engineersText(calcText(sheetVerdictText(contents.calculation, contents.report)));
}

double ResultBlock::height(Page &page, int, int)
{
    return headingHeight(page, Words::tr("Result")) + page.framedHeight(framed(page));
}

void ResultBlock::paint(Page &page, double top, int, int)
{
    const double y = top + paintHeading(page, top, Words::tr("Result"));
    page.framedLine(y, framed(page));
}

// The moment on the left and the verdict on the right, or the verdict (the reason there is no
// result) alone.
FramedLine ResultBlock::framed(const Page &page) const
{
    const QFont f = page.font(13, true);
    if (m_moment.isEmpty())
        return {m_verdict, f, QString(), f, 1, kPadMm};
    return {m_moment, f, m_verdict, f, 0.5, kPadMm};
}

} // namespace tarvo::sheet
