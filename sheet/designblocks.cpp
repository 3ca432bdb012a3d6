// The design check to a code: its verdict set apart, its values in a grid, and its notes (the
// code's rules, As,req and the bars proposed for it, the minimum steel).
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"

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

// The rule of the minimum tension steel with its clauses and, where the check has it, whether it
// holds, with As,s and 4/3·As,s where Mu gives them.
QString minimumSteelLine(const DesignCheck &check, const DesignReport &design)
{
    // The program's rule, and the code's clauses of the minimum steel (the exemption among them).
    const CodeClauses &clauses = designCodeInfo(check.code).clauses;
    const QString cited = calcText(clauses.minimumSteel);
    const QString exemption = calcText(clauses.minimumSteelClauses);
    const Row *holds = rowWithValue(design.rows, RowId::MinSteelOk);
    if (!holds) {
        return Words::tr("Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ "
                         "4/3·As,s.")
                .arg(cited, exemption);
    }
    const bool ok = holds->value.flag;
    const QString strength = statementOf(design, RowId::AsStrength);
    if (strength.isEmpty()) {
        return (ok ? Words::tr("Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ "
                               "4/3·As,s; here it holds.")
                   : Words::tr("Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ "
                               "4/3·As,s; here it does not hold."))
                .arg(cited, exemption);
    }
    return (ok ? Words::tr("Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ "
                           "4/3·As,s; here %3 and %4: it holds.")
               : Words::tr("Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ "
                           "4/3·As,s; here %3 and %4: it does not hold."))
            .arg(cited, exemption, strength, statementOf(design, RowId::AsExempt));
}

// The bars of As and of A's as given, in one line: "Bars as given, one layer each: As, 2 D25 =
// 982 mm2; A's, no set fits." Empty where neither area needs bars.
QString givenBarsLine(const DesignReport &design)
{
    QStringList layers;
    for (const auto &[id, symbol] : {std::pair{RowId::AsFits, "As"}, {RowId::AsPrimeFits, "A's"}}) {
        if (const Row *row = rowWithValue(design.rows, id))
            layers << Words::tr("%1, %2").arg(text(symbol), shownRowText(*row));
    }
    if (layers.isEmpty())
        return {};
    return Words::tr("Bars as given, one layer each: %1.").arg(layers.join(QStringLiteral("; ")));
}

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
    // The note on the bar sets with the clauses of the cover and the spacing it uses.
    const CodeClauses &clauses = designCodeInfo(check.code).clauses;
    QString barSets = shownNoteText(design, Kind::BarSets);
    if (barSets.endsWith(QLatin1Char('.')))
        barSets.chop(1);
    barSets = rule(barSets, {clauses.cover, clauses.spacing});
    if (check.required.As) {
        // What As,req is, said short: the required note says it at length.
        QString line = Words::tr("As,req = %1 mm2, the least for which strength, the beam limit "
                                 "and the minimum steel hold")
                               .arg(*check.required.As);
        if (!findNote(design.notes, Kind::BarSets)) {
            notes << line + QLatin1Char('.');
        } else {
            line += findNote(design.notes, Kind::ProposedBars)
                    ? Words::tr("; bars: %1 in one layer.")
                              .arg(shownNoteText(design, Kind::ProposedBars))
                    : QStringLiteral(". ") + asSentence(shownNoteText(design, Kind::NoBarSetFits));
            notes << line + QLatin1Char(' ') + barSets;
        }
    } else if (check.Mu) {
        // Why there is none, as a sentence of its own.
        notes << asSentence(shownNoteText(design, Kind::RequiredArea));
    }
    // The bars as given, the minimum steel with what it holds here, and what the check leaves
    // out, in one paragraph. The minimum steel is said short, with its clauses: the Design page
    // gives its note whole.
    QStringList last{givenBarsLine(design), minimumSteelLine(check, design),
                     shownNoteText(design, Kind::Scope)};
    last.removeAll(QString());
    notes << last.join(QLatin1Char(' '));
    for (QString &note : notes)
        note = engineersText(note);
    return notes;
}

} // namespace tarvo::sheet
