// The design check to a code: its verdict set apart, its values in a grid, and its notes (the
// code's rules, As,req and the bars proposed for it, the minimum steel).
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>
#include <string_view>

namespace tarvo::sheet {

namespace {

// A design value as the sheet states it: "φMn = 119.09 kN-m"; words (the strain class) speak
// for themselves.
QString designStatement(const Row &row)
{
    const RowInfo &info = row.info();
    QString value = shownRowText(row);
    if (*info.unit && !row.value.isBlank())
        value += QLatin1Char(' ') + text(info.unit);
    return row.value.kind == RowValue::Kind::Number
            ? QStringLiteral("%1 = %2").arg(text(info.symbol), value)
            : value;
}

// The statement of a design row, or nothing where the check has no value for it.
QString statementOf(const DesignReport &design, RowId id)
{
    const Row *row = rowWithValue(design.rows, id);
    return row ? designStatement(*row) : QString();
}

// The rows the values' grid leaves out: those the sheet shows around it.
constexpr RowId kShownAround[] = {
        RowId::Code,       RowId::Limit, RowId::LimitOk, RowId::Ok,
        RowId::AsRequired, RowId::PhiMn, RowId::Mu,      RowId::AsRequiredNote,
        RowId::Fr,         RowId::Ig,    RowId::Yt,      RowId::Mcr,
};

// The code's rule for φ with its clause.
QString phiRule(DesignCode code)
{
    const char *clause = designCodeInfo(code).clauses.phi;
    if (code == DesignCode::Sni2847_2002)
        return rule(Words::tr("φ = %1 for flexure").arg(constant(kPhi2002)), clause);
    const QString tensionControlled = code == DesignCode::Aci318_19
            ? Words::tr("εty + %1").arg(constant(kTensionControlledMargin))
            : constant(kTensionControlledStrain);
    return rule(Words::tr("φ = %1 where tension-controlled, εt ≥ %2; %3 where "
                          "compression-controlled, εt ≤ εty; in a line between")
                        .arg(constant(kPhiTensionControlled), tensionControlled,
                             constant(kPhiCompressionControlled)),
                clause);
}

} // namespace

DesignVerdictBlock::DesignVerdictBlock(const DesignCheck &check, const DesignReport &design)
{
    m_heading = Words::tr("Design check: %1").arg(calcText(designCodeInfo(check.code).name));
    m_strength = check.phiMn ? statementOf(design, RowId::PhiMn) : shownStatusText(check.capacity);
    if (check.Mu)
        m_strength += QStringLiteral(", ") + statementOf(design, RowId::Mu);
    m_verdict = design.verdict ? calcText(*design.verdict) : Words::tr("No Mu given");
    for (const CalcText &failure : design.failures)
        m_failures << QStringLiteral("• %1").arg(calcText(failure));
    if (const DesignNote *below = findNote(design.notes, DesignNote::Kind::BelowCracking))
        m_failures << QStringLiteral("• %1").arg(calcText(below->text));
    m_strength = engineersText(m_strength);
    for (QString &failure : m_failures)
        failure = engineersText(failure);
}

double DesignVerdictBlock::height(Page &page, int, int)
{
    double h = headingHeight(page, m_heading) + page.framedHeight(framed(page));
    for (const QString &failure : m_failures)
        h += page.mm(0.5) + page.textHeight(page.rect.width(), failure, page.font(8));
    return h;
}

void DesignVerdictBlock::paint(Page &page, double top, int, int)
{
    const double y = top + paintHeading(page, top, m_heading);
    double below = page.framedLine(y, framed(page)).bottom();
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
            && std::find(std::begin(kShownAround), std::end(kShownAround), row.id)
                    == std::end(kShownAround))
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
    using Kind = DesignNote::Kind;
    QStringList notes;
    const QString code = text(designCodeInfo(check.code).shortName);
    const Row *limit = findRow(design.rows, RowId::Limit);
    // The code's rules in one paragraph. A limit that fails is said so above, with the numbers.
    QString rules = phiRule(check.code) + QLatin1Char(' ')
            + (check.limitOk == true ? Words::tr("Beam limit of %1 (%3): %2; it holds.")
                                     : Words::tr("Beam limit of %1 (%3): %2."))
                      .arg(code, shownRowText(*limit), calcText(limit->clause));
    if (findNote(design.notes, Kind::CrackingMoment))
        rules += QLatin1Char(' ') + shownNoteText(design, Kind::CrackingMoment) + QLatin1Char('.');
    notes << rules;
    // The notes on the minimum steel and on the bar sets with the clauses of the rules they use.
    const CodeClauses &clauses = designCodeInfo(check.code).clauses;
    const auto withClauses = [](QString note, std::initializer_list<const char *> named) {
        if (note.endsWith(QLatin1Char('.')))
            note.chop(1);
        return rule(note, named);
    };
    const QString minimumSteel
            = withClauses(shownNoteText(design, Kind::MinimumSteel), {clauses.minimumSteel});
    const QString barSets
            = withClauses(shownNoteText(design, Kind::BarSets), {clauses.cover, clauses.spacing});
    if (check.required.As) {
        // What As,req is, said short: the required note says it at length.
        QString line = Words::tr("As,req = %1 mm2, the least for which the section is OK")
                               .arg(*check.required.As);
        if (!findNote(design.notes, Kind::BarSets)) {
            notes << line + QLatin1Char('.') << minimumSteel;
        } else {
            line += findNote(design.notes, Kind::ProposedBars)
                    ? Words::tr("; bars: %1 in one layer.")
                              .arg(shownNoteText(design, Kind::ProposedBars))
                    : QStringLiteral(". ") + shownNoteText(design, Kind::NoBarSetFits);
            notes << line + QLatin1Char(' ') + barSets + QLatin1Char(' ') + minimumSteel;
        }
    } else {
        if (check.Mu) {
            // Why there is none, as a sentence of its own.
            QString why = shownNoteText(design, Kind::RequiredArea);
            if (!why.isEmpty())
                why[0] = why[0].toUpper();
            notes << why + QLatin1Char('.');
        }
        notes << minimumSteel;
    }
    for (QString &note : notes)
        note = engineersText(note);
    return notes;
}

} // namespace tarvo::sheet
