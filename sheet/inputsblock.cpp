// The eight inputs with their meanings and units, and beside them the method: the window's own,
// or the code's rules with their clauses.
#include "sheet/blocks.h"

#include "sheet/words.h"

#include "data/calctext.h"
#include "data/numbertext.h"

#include <algorithm>

namespace tarvo::sheet {

namespace {

// The method in a few sentences, with the constants the calculation uses: the window's own.
QStringList methodLines()
{
    return {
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
}

// The method to a code: its rules, each with its clause, and the search and the failure mode as
// the window's method has them, in short.
QStringList methodLines(DesignCode code)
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
    return {
            rule(Words::tr("Strain: εcu = %1 at the compression fibre, linear with depth")
                         .arg(constant(kConcreteStrain)),
                 clauses.concreteStrain),
            rule(Words::tr("Concrete: a stress block of %1 fc over a = β1 c")
                         .arg(constant(kBlockStressFactor)),
                 clauses.stressBlock)
                    + QLatin1Char(' ') + rule(beta1, clauses.beta1),
            calcText(kDisplacedConcreteRule),
            rule(Words::tr("Steel: fs = Es εs up to fy, Es = %1 MPa").arg(constant(Es)),
                 clauses.steelModulus),
            Words::tr("Balance: c between 0 and d by bisection until |ΣT − ΣC| < %1 N; "
                      "under-reinforced when a ≤ a_bal = d · %2 β1 / (%2 + fy).")
                    .arg(constant(kForceTolerance), constant(kBalancedStrainConstant)),
    };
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
    const QStringList lines = c.rulesOf ? methodLines(*c.rulesOf) : methodLines();
    for (const QString &shown : lines) {
        const QString line = engineersText(shown);
        method += paint ? page.paragraph(x, method, width, line, page.font(7.5))
                        : page.textHeight(width, line, page.font(7.5));
        method += page.mm(0.8);
    }
    return std::max(inputs, method) - top;
}

} // namespace tarvo::sheet
