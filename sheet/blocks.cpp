// The blocks' headings, and the blocks of a sheet in their order.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"

namespace tarvo::sheet {

// Measures what paintHeading draws: the two must keep the same font, width and 1 mm gap, or a
// block would outgrow the height it reported.
double Block::headingHeight(Page &page, const QString &heading)
{
    return page.textHeight(page.rect.width(), heading, page.font(10, true)) + page.mm(1);
}

// Gives the height used, not a y position, so callers add it to top.
double Block::paintHeading(Page &page, double top, const QString &heading)
{
    return page.paragraph(page.rect.left(), top, page.rect.width(), heading, page.font(10, true))
            + page.mm(1);
}

// first is the index of the part's first piece: 0 leaves the heading as it is, 3 marks it as
// continued.
QString Block::continued(const QString &heading, int first)
{
    return first > 0 ? Words::tr("%1 (continued)").arg(heading) : heading;
}

// Blocks such as the drawing keep a reference to contents, so contents must outlive them; drawing
// points into the returned blocks and does not own its block.
Blocks blocksOf(const Contents &contents, DrawingBlock *&drawing)
{
    const Calculation &c = contents.calculation;
    Blocks blocks;
    blocks.push_back(std::make_unique<InputsBlock>(contents));
    drawing = nullptr;
    if (c.result.hasResult) {
        auto drawn = std::make_unique<DrawingBlock>(contents);
        // Taken before the move empties drawn; the block itself stays at the same address.
        drawing = drawn.get();
        blocks.push_back(std::move(drawn));
        blocks.push_back(std::make_unique<WorkingBlock>(contents));
        const QString search = searchLine(contents.report);
        if (!search.isEmpty())
            blocks.push_back(std::make_unique<ParagraphsBlock>(QString(), QStringList{search}, 7));
        blocks.push_back(
                std::make_unique<LineBlock>(Words::tr("Balanced steel area As,b: %1.")
                                                    .arg(calcText(contents.report.balancedArea))));
    }
    if (!contents.report.warnings.empty()
        || (contents.report.design && !contents.report.design->cautions.empty()))
        blocks.push_back(warningsBlock(contents));
    blocks.push_back(std::make_unique<ResultBlock>(contents));
    if (c.design) {
        // Relies on the report being of this same calculation: a check there without its report
        // here would dereference an empty optional.
        const DesignReport &design = *contents.report.design;
        blocks.push_back(std::make_unique<DesignVerdictBlock>(c, design));
        // Without a result the verdict and notes still appear.
        if (c.result.hasResult)
            blocks.push_back(std::make_unique<DesignValuesBlock>(design));
        blocks.push_back(
                std::make_unique<ParagraphsBlock>(QString(), designNotes(*c.design, design), 7.5));
        if (c.result.hasResult)
            blocks.push_back(std::make_unique<DesignChartBlock>(c, contents.curve));
    }
    return blocks;
}

} // namespace tarvo::sheet
