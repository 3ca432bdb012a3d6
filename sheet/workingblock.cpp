// The working values of the last pass, as the report's rows give them: forces in kN; the
// search's own figures, its passes and its residual, in a line below them.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "report/format.h"
#include "report/report.h"
#include "data/calctext.h"
#include "data/numbertext.h"

#include <algorithm>
#include <numeric>
#include <iterator>
#include <string_view>

namespace tarvo::sheet {

namespace {

// The rows the table leaves out: the search's figures, which the line below it gives, and the
// moment in N·mm and to four decimals, which the result gives as the sheet states it.
constexpr RowId kNotInTheTable[] = {RowId::DeltaF, RowId::Passes, RowId::MnNmm, RowId::Mn};

QString barState(const SteelLayer &layer)
{
    if (layer.compressed)
        return layer.yielded ? Words::tr("in compression, yielded")
                             : Words::tr("in compression, not yielded");
    return layer.yielded ? Words::tr("in tension, yielded") : Words::tr("in tension, not yielded");
}

} // namespace

std::pair<QString, QString> sheetValue(const Row &row)
{
    const RowInfo &info = row.info();
    if (row.value.isBlank())
        return {shownRowText(row), QString()};
    // Forces in kN, as the drawing gives them.
    if (std::string_view(info.unit) == "N" && row.value.kind == RowValue::Kind::Number)
        return {shownNumber(forceText(row, kWorkingForces)), text(kWorkingForces.unit)};
    return {shownRowText(row), shownUnit(info.unit)};
}

QString sheetStatement(const Report &report, RowId id)
{
    const Row *row = rowWithValue(report.working, id);
    if (!row)
        return {};
    const auto [value, unit] = sheetValue(*row);
    return unit.isEmpty() ? value : QStringLiteral("%1 %2").arg(value, unit);
}

WorkingBlock::WorkingBlock(const Contents &contents)
{
    for (const Row &row : contents.report.working) {
        if (!row.hasValue()
            || std::find(std::begin(kNotInTheTable), std::end(kNotInTheTable), row.id)
                    != std::end(kNotInTheTable))
            continue;
        const auto [value, unit] = sheetValue(row);
        const WorkingValues &w = contents.calculation.result.working;
        // A bar's state as a checker reads it: in tension or in compression, yielded or not.
        const QString shown = row.id == RowId::StateS ? barState(w.tension)
                : row.id == RowId::StateSPrime        ? barState(w.compression)
                                                      : value;
        m_rows.append({text(row.info().symbol), calcText(row.meaning), shown, unit});
    }
}

double WorkingBlock::height(Page &page, int first, int count)
{
    // Measured once a row, for the pagination asks for many parts of the block.
    if (m_heights.empty()) {
        for (const QStringList &row : std::as_const(m_rows))
            m_heights.push_back(
                    page.table(0, 0, kColumns, {row}, page.font(kPoints), kRowMm, false));
    }
    const int perColumn = (count + 1) / 2;
    const auto sum = [this](int from, int to) {
        return std::accumulate(m_heights.begin() + from, m_heights.begin() + to, 0.0);
    };
    return headingHeight(page, heading(first))
            + std::max(sum(first, first + perColumn), sum(first + perColumn, first + count));
}

void WorkingBlock::paint(Page &page, double top, int first, int count)
{
    const double y = top + paintHeading(page, top, heading(first));
    tables(page, y, first, count, true);
}

double WorkingBlock::tables(Page &page, double top, int first, int count, bool paint) const
{
    const QList<QStringList> rows = m_rows.sliced(first, count);
    const qsizetype perColumn = (rows.size() + 1) / 2;
    const QFont f = page.font(kPoints);
    return std::max(
            page.table(page.rect.left(), top, kColumns, rows.first(perColumn), f, kRowMm, paint),
            page.table(page.rect.left() + page.rect.width() / 2 + page.mm(3), top, kColumns,
                       rows.sliced(perColumn), f, kRowMm, paint));
}

QString searchLine(const Report &report)
{
    const Row *passes = rowWithValue(report.working, RowId::Passes);
    const Row *net = rowWithValue(report.working, RowId::DeltaF);
    if (!passes || !net)
        return {};
    return engineersText(Words::tr("Search by bisection: n = %1 passes; at the last, "
                                   "ΔF = ΣT − ΣC = %2 N.")
                                 .arg(shownRowText(*passes), shownRowText(*net)));
}

QString WorkingBlock::heading(int first)
{
    return continued(Words::tr("Intermediate values (last pass)"), first);
}

} // namespace tarvo::sheet
