// The result: the moment and the verdict set apart, and the window's own result where it differs.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"
#include "data/language.h"
#include "data/numbertext.h"
#include "report/sheettexts.h"

#include <optional>

namespace tarvo::sheet {

namespace {

// The verdict as the sheet states it: the stored text, and in another language the verdict in
// its words.
QString sheetVerdict(const CapacityResult &result)
{
    return calcText(sheetVerdictText(result, currentLanguage() != Language::English));
}

// The window's own result in one line, where it differs from the sheet's in what it shows (the
// moment, c or the verdict); empty where it does not, or the sheet has no code.
QString windowResultLine(const Contents &contents)
{
    if (!contents.window)
        return {};
    const std::optional<CalcText> line = windowResultText(contents.calculation, *contents.window);
    return line ? calcText(*line) : QString();
}

} // namespace

ResultBlock::ResultBlock(const Contents &contents)
{
    const CapacityResult &r = contents.calculation.result;
    if (r.hasResult)
        m_moment = engineersText(
                QStringLiteral("Mn = %1 kN-m").arg(shownNumber(contents.report.moment)));
    m_verdict = sheetVerdict(r);
    m_window = engineersText(windowResultLine(contents));
}

double ResultBlock::height(Page &page, int, int)
{
    return headingHeight(page, Words::tr("Result")) + page.framedHeight(framed(page))
            + windowHeight(page);
}

void ResultBlock::paint(Page &page, double top, int, int)
{
    const double y = top + paintHeading(page, top, Words::tr("Result"));
    const QRectF box = page.framedLine(y, framed(page));
    if (!m_window.isEmpty())
        page.paragraph(page.rect.left(), box.bottom() + page.mm(kWindowGapMm), page.rect.width(),
                       m_window, page.font(kWindowPoints));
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

double ResultBlock::windowHeight(Page &page) const
{
    if (m_window.isEmpty())
        return 0;
    return page.mm(kWindowGapMm)
            + page.textHeight(page.rect.width(), m_window, page.font(kWindowPoints));
}

} // namespace tarvo::sheet
