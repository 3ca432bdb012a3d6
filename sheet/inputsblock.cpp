// The eight inputs with their meanings and units, and beside them the method (report/method.h):
// the window's own, or the code's rules with their clauses.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "report/method.h"
#include "data/calctext.h"
#include "data/numbertext.h"

#include <algorithm>

namespace tarvo::sheet {

// One pass serves measuring and painting: each step moves down by the same height whether paint is
// set or not, so the height returned holds for what is painted. Two columns run down from top
// independently, each with its own position.
double InputsBlock::layOut(Page &page, bool paint, double top)
{
    const double half = page.rect.width() / 2;
    const double left = page.rect.left();
    double inputs = top;
    const QString inputsHeading = Words::tr("Inputs");
    inputs += paint ? paintHeading(page, inputs, inputsHeading)
                    : headingHeight(page, inputsHeading);
    QList<QStringList> rows;
    // The same index picks the description and the section's member, so kInputInfo and
    // kInputFields must keep one order; otherwise a value would stand beside another input's
    // symbol and unit.
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        const InputInfo &info = kInputInfo[i];
        rows.append({text(info.symbol), calcText(info.meaning),
                     shownNumber(numberToText(m_contents.calculation.section.*kInputFields[i])),
                     text(info.unit)});
    }
    // The columns take 92 mm (9 + 55 + 18 + 10) whatever the page's width, while the method's
    // column follows that width.
    inputs += page.table(left, inputs, {9, 55, 18, 10}, rows, page.font(8.5), kRowMm, paint);

    // The 3 mm between the columns comes off the method's width too, so its right edge stays on
    // the page's.
    const double x = left + half + page.mm(3);
    const double width = half - page.mm(3);
    double method = top;
    const Calculation &c = m_contents.calculation;
    const QString methodHeading = c.rulesOf
            ? Words::tr("Method to %1").arg(text(designCodeInfo(*c.rulesOf).shortName))
            : Words::tr("Method");
    method += paint ? page.paragraph(x, method, width, methodHeading, page.font(10, true))
                    : page.textHeight(width, methodHeading, page.font(10, true));
    method += page.mm(1);
    for (const MethodLine &pieces : c.rulesOf ? methodLines(*c.rulesOf, c.type, m_contents.report)
                                              : methodLines(c.type, m_contents.report)) {
        QString shown;
        for (const CalcText &piece : pieces)
            shown += calcText(piece);
        // The pieces are joined first, so that engineersText sees the whole line.
        const QString line = engineersText(shown);
        method += paint ? page.paragraph(x, method, width, line, page.font(7.5))
                        : page.textHeight(width, line, page.font(7.5));
        method += page.mm(0.8);
    }
    return std::max(inputs, method) - top;
}

} // namespace tarvo::sheet
