// Prose on the sheet: one line, and paragraphs under a heading, the warnings among them.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"

#include <utility>

namespace tarvo::sheet {

LineBlock::LineBlock(const QString &line) : m_line(engineersText(line)) { }

// The line is a single piece, so the range is ignored here and in paint. Both must use the same
// width and font, or the room kept would not match the text.
double LineBlock::height(Page &page, int, int)
{
    return page.textHeight(page.rect.width(), m_line, page.font(8.5));
}

void LineBlock::paint(Page &page, double top, int, int)
{
    page.paragraph(page.rect.left(), top, page.rect.width(), m_line, page.font(8.5));
}

ParagraphsBlock::ParagraphsBlock(QString heading, QStringList paragraphs, double points)
    : m_heading(std::move(heading)), m_paragraphs(std::move(paragraphs)), m_points(points)
{
}

// Pieces are paragraphs, and first + count must not pass their number: first 2 and count 3 add up
// the heights at 2, 3 and 4. The kept heights hold for one page width and font scale, so a block
// must not be measured again for another page.
double ParagraphsBlock::height(Page &page, int first, int count)
{
    // Measured once a paragraph, for the pagination asks for many parts of the block.
    if (m_heights.empty()) {
        for (const QString &paragraph : std::as_const(m_paragraphs))
            m_heights.push_back(page.textHeight(page.rect.width(), paragraph, page.font(m_points))
                                + page.mm(0.5));
    }
    // Measured on each call, unlike the paragraphs, because its text depends on first.
    double h = m_heading.isEmpty() ? 0 : headingHeight(page, continued(m_heading, first));
    for (int i = first; i < first + count; ++i)
        h += m_heights[std::size_t(i)];
    return h;
}

// Moves down by the same heading, paragraphs and 0.5 mm gaps that height adds up; a change to one
// needs the other.
void ParagraphsBlock::paint(Page &page, double top, int first, int count)
{
    double y = top;
    if (!m_heading.isEmpty())
        y += paintHeading(page, y, continued(m_heading, first));
    for (int i = first; i < first + count; ++i)
        y += page.paragraph(page.rect.left(), y, page.rect.width(), m_paragraphs[i],
                            page.font(m_points))
                + page.mm(0.5);
}

std::unique_ptr<ParagraphsBlock> warningsBlock(const Contents &contents)
{
    QStringList warnings;
    std::vector<CalcText> all = contents.report.warnings;
    // The design's cautions go after the report's warnings, into a copy that leaves the report
    // unchanged.
    if (contents.report.design)
        all.insert(all.end(), contents.report.design->cautions.cbegin(),
                   contents.report.design->cautions.cend());
    for (const CalcText &warning : all)
        warnings << engineersText(QStringLiteral("• %1").arg(calcText(warning)));
    return std::make_unique<ParagraphsBlock>(Words::tr("Warnings"), warnings, 8.5);
}

} // namespace tarvo::sheet
