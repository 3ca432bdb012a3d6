// The eight inputs with their meanings and units, and beside them the method: the window's own,
// or the code's rules with their clauses.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"
#include "data/numbertext.h"

#include <algorithm>

namespace tarvo::sheet {

namespace {

// The stress block of the orientation, its area and the depth of its force, with the values of
// the last pass where the sheet has them.
QString blockLine(const Contents &contents)
{
    const Report &report = contents.report;
    const bool apex = contents.calculation.type == SectionType::Tipe1;
    const QString area
            = apex ? QStringLiteral("Ac = b·a²/(2h)") : QStringLiteral("Ac = a·b·(2h − a)/(2h)");
    const QString depth
            = apex ? QStringLiteral("y0 = 2a/3") : QStringLiteral("y0 = a·(3h − 2a)/(3·(2h − a))");
    const QString Ac = sheetStatement(report, RowId::BlockArea);
    if (Ac.isEmpty()) {
        return Words::tr("Stress block of %1: %2, %3, Cc = %4 fc·Ac.")
                .arg(text(typeCaption(contents.calculation.type)), area, depth,
                     constant(kBlockStressFactor));
    }
    return Words::tr("Stress block of %1: %2 = %3, %4 = %5, Cc = %6 fc·Ac = %7.")
            .arg(text(typeCaption(contents.calculation.type)), area, Ac, depth,
                 sheetStatement(report, RowId::Y0), constant(kBlockStressFactor),
                 sheetStatement(report, RowId::Cc));
}

// The moment of the forces as the search takes it, with the values of the last pass: about As
// where A's is compressed, about the line of Cc where it is stretched; empty without a result.
QString momentLine(const Contents &contents)
{
    const Report &report = contents.report;
    if (report.moment.empty())
        return {};
    const QString Mn = QStringLiteral("%1 kN·m").arg(shownNumber(report.moment));
    if (rowWithValue(report.working, RowId::Cs)) {
        return Words::tr("Mn = Cc·zc + Cs·z's, moments about As: %1 · %2 + %3 · %4 = %5.")
                .arg(sheetStatement(report, RowId::Cc), sheetStatement(report, RowId::ArmC),
                     sheetStatement(report, RowId::Cs), sheetStatement(report, RowId::ArmSPrime),
                     Mn);
    }
    return Words::tr("Mn = Ts·zs + T's·z's, moments about the line of Cc: %1 · %2 + %3 · %4 = %5.")
            .arg(sheetStatement(report, RowId::Ts), sheetStatement(report, RowId::ArmS),
                 sheetStatement(report, RowId::TsPrime), sheetStatement(report, RowId::ArmSPrime),
                 Mn);
}

// The method in a few sentences, with the constants the calculation uses: the window's own.
QStringList methodLines(const Contents &contents)
{
    QStringList lines{
            Words::tr("Strain compatibility: the concrete strain is %1 at the compression "
                      "fibre and varies linearly with depth; every depth is measured down from "
                      "the compression fibre.")
                    .arg(constant(kConcreteStrain)),
            Words::tr("Concrete: the equivalent stress block of %1 fc over the depth a = β1 c, "
                      "with β1 = %2 up to fc = %3 MPa, falling by %4 per %5 MPa to %6 above "
                      "%7 MPa.")
                    .arg(constant(kBlockStressFactor), constant(kBeta1Largest),
                         constant(kBeta1FirstCorner), constant(kBeta1Step),
                         constant(kBeta1StepStrength), constant(kBeta1Smallest),
                         constant(kBeta1LastCorner)),
            blockLine(contents),
            Words::tr("Steel: elastic-perfectly-plastic, fs = Es εs below the yield strain fy / Es "
                      "and fy from it on, Es = %1 MPa.")
                    .arg(constant(Es)),
            Words::tr("Balance: the neutral-axis depth c between 0 and d found by bisection until "
                      "the net force ΣT − ΣC is below %1 N.")
                    .arg(constant(kForceTolerance)),
            Words::tr("Failure mode: a_bal = d · %1 β1 / (%1 + fy); under-reinforced when "
                      "a ≤ a_bal, otherwise over-reinforced.")
                    .arg(constant(kBalancedStrainConstant)),
    };
    const QString moment = momentLine(contents);
    if (!moment.isEmpty())
        lines << moment;
    return lines;
}

// The code's rule for φ in the transition between the strain classes, as a formula.
QString transitionPhi(DesignCode code)
{
    if (code == DesignCode::Sni2847_2019) {
        return QStringLiteral("φ = %1 + %2·(εt − εty)/(%3 − εty)")
                .arg(constant(kPhiCompressionControlled),
                     constant(kPhiTensionControlled - kPhiCompressionControlled),
                     constant(kTensionControlledStrain));
    }
    return QStringLiteral("φ = %1 + %2·(εt − εty)/%3")
            .arg(constant(kPhiCompressionControlled),
                 constant(kPhiTensionControlled - kPhiCompressionControlled),
                 constant(kTensionControlledMargin));
}

// The net tensile strain and φ of the check to the code, with their values.
QString strainLine(const Contents &contents, DesignCode code)
{
    const CodeClauses &clauses = designCodeInfo(code).clauses;
    const DesignReport &design = *contents.report.design;
    const Row *epsT = rowWithValue(design.rows, RowId::EpsT);
    const Row *phi = rowWithValue(design.rows, RowId::Phi);
    if (!epsT || !phi)
        return {};
    const QString strain = rule(Words::tr("Net tensile strain εt = %1·(d − c)/c = %2")
                                        .arg(constant(kConcreteStrain), shownRowText(*epsT)),
                                clauses.concreteStrain);
    if (code == DesignCode::Sni2847_2002)
        return strain + QLatin1Char(' ')
                + rule(Words::tr("φ = %1").arg(shownRowText(*phi)), clauses.phi);
    return strain + QLatin1Char(' ')
            + rule(Words::tr("In the transition %1; here φ = %2")
                           .arg(transitionPhi(code), shownRowText(*phi)),
                   clauses.phi);
}

// The method to a code: its rules, each with its clause, and the search and the failure mode as
// the window's method has them, in short.
QStringList methodLines(const Contents &contents, DesignCode code)
{
    const CodeClauses &clauses = designCodeInfo(code).clauses;
    const QString beta1 = code == DesignCode::Sni2847_2002
            ? Words::tr("β1 = %1 up to fc = %2 MPa, less %3 per %4 MPa, %5 above %6 MPa")
                      .arg(constant(kBeta1Largest), constant(kBeta1FirstCorner),
                           constant(kBeta1Step), constant(kBeta1StepStrength),
                           constant(kBeta1Smallest), constant(kBeta1LastCorner))
            : Words::tr("β1 = %1 up to fc = %2 MPa, less %3 per %4 MPa, %5 from %6 MPa")
                      .arg(constant(kBeta1Largest), constant(kCodeBeta1FirstCorner),
                           constant(kBeta1Step), constant(kBeta1StepStrength),
                           constant(kBeta1Smallest), constant(kCodeBeta1LastCorner));
    QStringList lines{
            rule(Words::tr("Strain: plane sections remain plane; εcu = %1 at the compression "
                           "fibre, linear with depth")
                         .arg(constant(kConcreteStrain)),
                 {clauses.planeSections, clauses.concreteStrain}),
            rule(Words::tr("Concrete: a stress block of %1 fc over a = β1 c")
                         .arg(constant(kBlockStressFactor)),
                 clauses.stressBlock)
                    + QLatin1Char(' ') + rule(beta1, clauses.beta1) + QLatin1Char(' ')
                    + Words::tr("Normal-weight concrete: λ = 1."),
            blockLine(contents),
            calcText(kDisplacedConcreteRule),
            rule(Words::tr("Steel: fs = Es εs up to fy, Es = %1 MPa").arg(constant(Es)),
                 {clauses.steelStress, clauses.steelModulus}),
            Words::tr("Balance: c between 0 and d by bisection until |ΣT − ΣC| < %1 N; "
                      "under-reinforced when a ≤ a_bal = d · %2 β1 / (%2 + fy).")
                    .arg(constant(kForceTolerance), constant(kBalancedStrainConstant)),
    };
    for (const QString &line : {strainLine(contents, code), momentLine(contents)}) {
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace

double InputsBlock::layOut(Page &page, bool paint, double top)
{
    const double half = page.rect.width() / 2;
    const double left = page.rect.left();
    double inputs = top;
    const QString inputsHeading = Words::tr("Inputs");
    inputs += paint ? paintHeading(page, inputs, inputsHeading)
                    : headingHeight(page, inputsHeading);
    QList<QStringList> rows;
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        const InputInfo &info = kInputInfo[i];
        rows.append({text(info.symbol), calcText(info.meaning),
                     shownNumber(numberToText(m_contents.calculation.section.*kInputFields[i])),
                     text(info.unit)});
    }
    inputs += page.table(left, inputs, {9, 55, 18, 10}, rows, page.font(8.5), kRowMm, paint);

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
    const QStringList lines = c.rulesOf && m_contents.report.design
            ? methodLines(m_contents, *c.rulesOf)
            : methodLines(m_contents);
    for (const QString &shown : lines) {
        const QString line = engineersText(shown);
        method += paint ? page.paragraph(x, method, width, line, page.font(7.5))
                        : page.textHeight(width, line, page.font(7.5));
        method += page.mm(0.8);
    }
    return std::max(inputs, method) - top;
}

} // namespace tarvo::sheet
