// The working values of the last pass, as the report's rows give them: forces in kN.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "report/format.h"
#include "report/report.h"
#include "data/calctext.h"
#include "data/numbertext.h"

#include <string_view>

namespace tarvo::sheet {

WorkingBlock::WorkingBlock(const Contents &contents)
{
    for (const Row &row : contents.report.working) {
        if (!row.hasValue())
            continue;
        const RowInfo &info = row.info();
        // Forces in kN, as the drawing gives them; the net force, the search's residual, in N.
        if (row.value.isBlank()) {
            m_rows.append({text(info.symbol), calcText(row.meaning), shownRowText(row), QString()});
            continue;
        }
        if (std::string_view(info.unit) == "N" && row.id != RowId::DeltaF) {
            m_rows.append({text(info.symbol), calcText(row.meaning), text(forceInKN(row, 2)),
                           QStringLiteral("kN")});
            continue;
        }
        m_rows.append(
                {text(info.symbol), calcText(row.meaning), shownRowText(row), text(info.unit)});
    }
}

double WorkingBlock::height(Page &page, int first, int count)
{
    return headingHeight(page, heading(first)) + page.mm(kRowMm) * double((count + 1) / 2);
}

void WorkingBlock::paint(Page &page, double top, int first, int count)
{
    const double y = top + paintHeading(page, top, heading(first));
    const QList<QStringList> rows = m_rows.sliced(first, count);
    const qsizetype perColumn = (rows.size() + 1) / 2;
    const QList<double> columns{10, 45, 23, 9};
    const QFont f = page.font(7.5);
    page.table(page.rect.left(), y, columns, rows.first(perColumn), f, kRowMm);
    page.table(page.rect.left() + page.rect.width() / 2 + page.mm(3), y, columns,
               rows.sliced(perColumn), f, kRowMm);
}

QString WorkingBlock::heading(int first)
{
    return continued(Words::tr("Working values of the last pass"), first);
}

} // namespace tarvo::sheet
