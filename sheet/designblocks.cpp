// The design check to a code: its verdict set apart, its values in a grid, and its notes (the
// code's rules, As,req and the bars proposed for it, the minimum steel).
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"

#include <QFontMetricsF>

#include <algorithm>
#include <string_view>

namespace tarvo::sheet {

namespace {

// A design value as the sheet states it: "φMn = 119.09 kN-m"; a word (the strain class) speaks
// for itself.
QString designStatement(const DesignRow &row)
{
    // A word (the strain class, the limit, the note) is one of calc's texts, translated.
    QString value = row.kind == DesignRow::Kind::Word ? calcText(row.words) : text(row.text);
    if (*row.unit)
        value += QLatin1Char(' ') + text(row.unit);
    return row.kind == DesignRow::Kind::Number
            ? QStringLiteral("%1 = %2").arg(text(row.symbol), value)
            : value;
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

DesignVerdictBlock::DesignVerdictBlock(const DesignCheck &check)
{
    m_heading = Words::tr("Design check: %1").arg(calcText(designCodeInfo(check.code).name));
    const std::vector<DesignRow> rows = designRows(check);
    const auto statementOf = [&rows](std::string_view key) {
        const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                      [key](const DesignRow &r) { return r.key == key; });
        return row == rows.cend() || row->kind == DesignRow::Kind::Null ? QString()
                                                                        : designStatement(*row);
    };
    m_strength = check.phiMn ? statementOf("phiMn") : shownStatusText(check.capacity);
    if (check.Mu)
        m_strength += QStringLiteral(", ") + statementOf("Mu");
    if (check.ok)
        m_verdict = calcText(*check.ok ? kDesignOk : kDesignNotOk);
    else
        m_verdict = Words::tr("No Mu given");
    for (const CalcText &failure : designFailureTexts(check))
        m_failures << QStringLiteral("• %1").arg(calcText(failure));
    if (check.belowCracking)
        m_failures << QStringLiteral("• %1").arg(calcText(kBelowCrackingWarning));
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

DesignValuesBlock::DesignValuesBlock(const DesignCheck &check)
{
    for (const DesignRow &row : designRows(check)) {
        const std::string_view key = row.key;
        if (row.kind == DesignRow::Kind::Null || key == "code" || key == "limit"
            || key == "limit_ok" || key == "ok" || key == "As_required" || key == "phiMn"
            || key == "Mu" || key == "As_required_note" || key == "fr" || key == "Ig" || key == "yt"
            || key == "Mcr")
            continue;
        m_values << engineersText(designStatement(row));
    }
}

double DesignValuesBlock::height(Page &page, int, int count)
{
    return page.mm(kRowMm) * double(count) + page.mm(0.5);
}

void DesignValuesBlock::paint(Page &page, double top, int first, int count)
{
    const QFont f = page.font(7.5);
    page.p.setFont(f);
    const QFontMetricsF metrics(f, page.p.device());
    const double width = page.rect.width() / kColumns;
    for (int line = first; line < first + count; ++line) {
        for (qsizetype column = 0; column < kColumns; ++column) {
            const qsizetype i = qsizetype(line) * kColumns + column;
            if (i >= m_values.size())
                break;
            const QRectF cell(page.rect.left() + double(column) * width,
                              top + page.mm(kRowMm) * double(line - first), width - page.mm(1),
                              page.mm(kRowMm));
            page.p.drawText(cell, int(Qt::AlignLeft | Qt::AlignVCenter),
                            metrics.elidedText(m_values[i], Qt::ElideRight, cell.width()));
        }
    }
}

QStringList designNotes(const DesignCheck &check, const SectionData &section)
{
    QStringList notes;
    const QString code = text(designCodeInfo(check.code).shortName);
    const char *limitClause = check.code == DesignCode::Sni2847_2002
            ? designCodeInfo(check.code).clauses.maximumSteel
            : designCodeInfo(check.code).clauses.strainLimit;
    // The code's rules in one paragraph. A limit that fails is said so above, with the numbers.
    QString rules = phiRule(check.code) + QLatin1Char(' ')
            + (check.limitOk == true ? Words::tr("Beam limit of %1 (%3): %2; it holds.")
                                     : Words::tr("Beam limit of %1 (%3): %2."))
                      .arg(code, calcText(beamLimitText(check.code)), calcText(limitClause));
    if (check.cracking)
        rules += QLatin1Char(' ') + calcText(crackingMomentText(check, section)) + QLatin1Char('.');
    notes << rules;
    if (check.required.As) {
        // What As,req is, said short: the required note says it at length.
        QString line = Words::tr("As,req = %1 mm2, the least for which the section is OK")
                               .arg(*check.required.As);
        if (check.barSets.empty()) {
            notes << line + QLatin1Char('.') << calcText(kMinimumSteelNote);
        } else {
            const BarSet *proposed = proposedBarSet(check.barSets);
            line += proposed
                    ? Words::tr("; bars: %1 in one layer.").arg(calcText(barSetText(*proposed)))
                    : QStringLiteral(". ") + calcText(noBarSetFitsText(section));
            notes << line + QLatin1Char(' ') + calcText(barSetNoteText(check.detailing))
                            + QLatin1Char(' ') + calcText(kMinimumSteelNote);
        }
    } else {
        if (check.Mu) {
            // Why there is none, as a sentence of its own.
            QString why = calcText(requiredAreaText(check.required));
            if (!why.isEmpty())
                why[0] = why[0].toUpper();
            notes << why + QLatin1Char('.');
        }
        notes << calcText(kMinimumSteelNote);
    }
    for (QString &note : notes)
        note = engineersText(note);
    return notes;
}

} // namespace tarvo::sheet
