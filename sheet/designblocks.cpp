// The design check to a code: its verdict set apart, its values in a grid, and its notes (the
// code's rules, As,req and the bars proposed for it, the minimum steel), as the report composes
// them for every sheet.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"
#include "report/sheettexts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

namespace tarvo::sheet {

namespace {

// A design value as the sheet states it: "φMn = 119.09 kN-m"; words (the strain class) speak
// for themselves.
QString designStatement(const Row &row)
{
    return text(shownStatement(row, shownRowText(row).toStdString(), {.wordsAlone = true}));
}

// The statement of a design row, or nothing where the check has no value for it.
QString statementOf(const DesignReport &design, RowId id)
{
    const Row *row = rowWithValue(design.rows, id);
    return row ? designStatement(*row) : QString();
}

} // namespace

DesignVerdictBlock::DesignVerdictBlock(const Calculation &calculation, const DesignReport &design)
{
    const DesignCheck &check = *calculation.design;
    m_heading = Words::tr("Design check: %1").arg(calcText(designCodeInfo(check.code).name));
    m_strength = check.phiMn ? statementOf(design, RowId::PhiMn) : shownStatusText(check.capacity);
    if (check.Mu)
        m_strength += QStringLiteral(", ") + statementOf(design, RowId::Mu);
    m_verdict = design.verdict ? calcText(*design.verdict) : Words::tr("No Mu given");
    for (const CalcText &failure : design.failures)
        m_failures << QStringLiteral("• %1").arg(calcText(failure));
    if (const std::optional<CalcText> limits = sheetLimitLine(calculation, design))
        m_limits = engineersText(calcText(*limits));
    m_strength = engineersText(m_strength);
    for (QString &failure : m_failures)
        failure = engineersText(failure);
}

double DesignVerdictBlock::height(Page &page, int, int)
{
    double h = headingHeight(page, m_heading) + page.framedHeight(framed(page));
    if (!m_limits.isEmpty())
        h += page.mm(0.8) + page.textHeight(page.rect.width(), m_limits, page.font(9, true));
    for (const QString &failure : m_failures)
        h += page.mm(0.5) + page.textHeight(page.rect.width(), failure, page.font(8));
    return h;
}

void DesignVerdictBlock::paint(Page &page, double top, int, int)
{
    const double y = top + paintHeading(page, top, m_heading);
    double below = page.framedLine(y, framed(page)).bottom();
    if (!m_limits.isEmpty()) {
        below += page.mm(0.8);
        below += page.paragraph(page.rect.left(), below, page.rect.width(), m_limits,
                                page.font(9, true));
    }
    for (const QString &failure : m_failures) {
        below += page.mm(0.5);
        below += page.paragraph(page.rect.left(), below, page.rect.width(), failure, page.font(8));
    }
}

// φMn against Mu on the left, OK or NOT OK on the right.
FramedLine DesignVerdictBlock::framed(const Page &page) const
{
    const QFont strength = page.font(10, true);
    const QFont verdict = page.font(12, true);
    return {m_strength, strength, m_verdict, verdict, kStrengthShare, kPadMm};
}

DesignValuesBlock::DesignValuesBlock(const DesignReport &design)
{
    for (const Row &row : design.rows) {
        if (row.hasValue()
            && std::find(kSheetDesignRowsApart.begin(), kSheetDesignRowsApart.end(), row.id)
                    == kSheetDesignRowsApart.end())
            m_values << engineersText(designStatement(row));
    }
}

double DesignValuesBlock::height(Page &page, int first, int count)
{
    // Measured once a line, for the pagination asks for many parts of the block.
    if (m_heights.empty()) {
        for (int line = 0; line < pieces(); ++line)
            m_heights.push_back(lines(page, 0, line, 1, false));
    }
    return std::accumulate(m_heights.begin() + first, m_heights.begin() + first + count, 0.0)
            + page.mm(0.5);
}

void DesignValuesBlock::paint(Page &page, double top, int first, int count)
{
    lines(page, top, first, count, true);
}

double DesignValuesBlock::lines(Page &page, double top, int first, int count, bool paint) const
{
    const QFont f = page.font(7.5);
    const double width = page.rect.width() / kColumns;
    double y = top;
    for (int line = first; line < first + count; ++line) {
        // A statement wider than its cell wraps, and its line of the grid is as high as it.
        double height = page.mm(kRowMm);
        for (qsizetype column = 0; column < kColumns; ++column) {
            const qsizetype i = qsizetype(line) * kColumns + column;
            if (i >= m_values.size())
                break;
            height = std::max(height,
                              page.wrapped(page.rect.left() + double(column) * width, y,
                                           width - page.mm(1), m_values[i], f, paint));
        }
        y += height;
    }
    return y - top;
}

QStringList designNotes(const DesignCheck &check, const DesignReport &design)
{
    QStringList notes;
    for (const CalcText &note : sheetDesignNotes(check, design))
        notes << engineersText(calcText(note));
    return notes;
}

} // namespace tarvo::sheet
