#include "report/method.h"

#include "calc/codes.h"
#include "calc/method.h"
#include "report/format.h"
#include "report/numbertext.h"
#include "report/translatable.h"
#include "report/vocabulary.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace tarvo {

namespace {

// A constant of the method as the method writes it.
std::string constant(double value)
{
    return numberToText(value);
}

// What follows a rule's sentence: its clauses in brackets and the full stop, or the full stop
// alone where the program names none; the same in every language but for the clauses.
CalcText ruleEnd(std::initializer_list<const char *> clauses)
{
    CalcText end{.source = ".", .arguments = {}, .marked = false};
    for (const char *clause : clauses) {
        if (!clause)
            continue;
        end.markedArguments |= 1u << end.arguments.size();
        end.arguments.emplace_back(clause);
    }
    switch (end.arguments.size()) {
    case 0:
        break;
    case 1:
        end.source = " (%1).";
        break;
    default:
        end.source = " (%1; %2).";
        break;
    }
    return end;
}

const CalcText kSpace{.source = " ", .arguments = {}, .marked = false};

// A working value of the last pass with its unit, as the sheet's working gives it: a force in kN
// to two decimals, any other in its row's notation; nothing where the report has no value.
std::optional<std::string> valueOf(const Report &report, RowId id)
{
    const Row *row = rowWithValue(report.working, id);
    if (!row || row->value.kind != RowValue::Kind::Number || row->value.isBlank())
        return std::nullopt;
    const RowInfo &info = row->info();
    if (std::string_view(info.unit) == "N")
        return forceText(*row, kWorkingForces) + " " + kWorkingForces.unit;
    const std::string_view unit = writtenUnit(info.unit);
    return unit.empty() ? rowText(*row) : rowText(*row) + " " + std::string(unit);
}

// The stress block of the orientation, its area and the depth of its force, with the values of
// the last pass where the report has them. The formulas are the same in every language.
CalcText blockLine(SectionType type, const Report &report)
{
    const bool apex = type == SectionType::Tipe1;
    const char *area = apex ? "Ac = b·a²/(2h)" : "Ac = a·b·(2h − a)/(2h)";
    const char *depth = apex ? "y0 = 2a/3" : "y0 = a·(3h − 2a)/(3·(2h − a))";
    const std::optional<std::string> Ac = valueOf(report, RowId::BlockArea);
    const std::optional<std::string> y0 = valueOf(report, RowId::Y0);
    const std::optional<std::string> Cc = valueOf(report, RowId::Cc);
    if (!Ac || !y0 || !Cc) {
        return {QT_TRANSLATE_NOOP("Calculation", "Stress block of %1: %2, %3, Cc = %4 fc·Ac."),
                {typeCaption(type), area, depth, constant(kBlockStressFactor)},
                0,
                true,
                0b1000};
    }
    return {QT_TRANSLATE_NOOP("Calculation",
                              "Stress block of %1: %2 = %3, %4 = %5, Cc = %6 fc·Ac = %7."),
            {typeCaption(type), area, *Ac, depth, *y0, constant(kBlockStressFactor), *Cc},
            0,
            true,
            0b1110100};
}

// Mn as the moment of the forces as the search takes it, with the values of the last pass:
// about As where A's is compressed, about the line of Cc where it is stretched; nothing without
// a result.
std::optional<CalcText> momentLine(const Report &report)
{
    if (report.moment.empty())
        return std::nullopt;
    const std::string Mn = report.moment + " kN·m";
    if (rowWithValue(report.working, RowId::Cs)) {
        const auto Cc = valueOf(report, RowId::Cc), zc = valueOf(report, RowId::ArmC);
        const auto Cs = valueOf(report, RowId::Cs), zs = valueOf(report, RowId::ArmSPrime);
        if (!Cc || !zc || !Cs || !zs)
            return std::nullopt;
        return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                          "Mn = Cc·zc + Cs·z's, moments about As: %1 · %2 + %3 · "
                                          "%4 = %5."),
                        {*Cc, *zc, *Cs, *zs, Mn},
                        0,
                        true,
                        0b11111};
    }
    const auto Ts = valueOf(report, RowId::Ts), zs = valueOf(report, RowId::ArmS);
    const auto TsPrime = valueOf(report, RowId::TsPrime),
               zsPrime = valueOf(report, RowId::ArmSPrime);
    if (!Ts || !zs || !TsPrime || !zsPrime)
        return std::nullopt;
    return CalcText{QT_TRANSLATE_NOOP("Calculation",
                                      "Mn = Ts·zs + T's·z's, moments about the line of Cc: %1 · "
                                      "%2 + %3 · %4 = %5."),
                    {*Ts, *zs, *TsPrime, *zsPrime, Mn},
                    0,
                    true,
                    0b11111};
}

// The net tensile strain and φ of the check to the code, with their values; nothing where the
// report has no check or the check has no such values.
std::optional<MethodLine> strainLine(DesignCode code, const Report &report)
{
    if (!report.design)
        return std::nullopt;
    const CodeClauses &clauses = designCodeInfo(code).clauses;
    const Row *epsT = rowWithValue(report.design->rows, RowId::EpsT);
    const Row *phi = rowWithValue(report.design->rows, RowId::Phi);
    if (!epsT || !phi)
        return std::nullopt;
    MethodLine line{{QT_TRANSLATE_NOOP("Calculation", "Net tensile strain εt = %1·(d − c)/c = %2"),
                     {constant(kConcreteStrain), rowText(*epsT)},
                     0,
                     true,
                     0b11},
                    ruleEnd({clauses.concreteStrain}),
                    kSpace};
    const PhiRule &phiRule = codeProvisions(code).phi;
    if (phiRule.scheme == PhiScheme::Fixed) {
        line.push_back({QT_TRANSLATE_NOOP("Calculation", "φ = %1"), {rowText(*phi)}, 0, true, 0b1});
    } else {
        // φ in the transition between the strain classes as the code writes it: from φ at the
        // yield strain, rising to the tension-controlled edge, a strain of its own or a margin
        // above the yield strain.
        const StrainRule &edge = phiRule.tensionControlled;
        const char *source = edge.aboveYield
                ? QT_TRANSLATE_NOOP("Calculation",
                                    "In the transition φ = %1 + %2·(εt − εty)/%3; here φ = %4")
                : QT_TRANSLATE_NOOP("Calculation",
                                    "In the transition φ = %1 + %2·(εt − εty)/(%3 − εty); here "
                                    "φ = %4");
        line.push_back({source,
                        {constant(kPhiCompressionControlled),
                         constant(kPhiTensionControlled - kPhiCompressionControlled),
                         constant(edge.strain), rowText(*phi)},
                        0,
                        true,
                        0b1111});
    }
    line.push_back(ruleEnd({clauses.phi}));
    return line;
}

} // namespace

std::vector<MethodLine> methodLines(SectionType type, const Report &report)
{
    std::vector<MethodLine> lines{
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Strain compatibility: the concrete strain is %1 at the "
                                "compression fibre and varies linearly with depth; every depth is "
                                "measured down from the compression fibre."),
              {constant(kConcreteStrain)},
              0,
              true,
              0b1}},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Concrete: the equivalent stress block of %1 fc over the depth a "
                                "= β1 c, with β1 = %2 up to fc = %3 MPa, falling by %4 per %5 MPa "
                                "to %6 above %7 MPa."),
              {constant(kBlockStressFactor), constant(kBeta1Largest), constant(kBeta1FirstCorner),
               constant(kBeta1Step), constant(kBeta1StepStrength), constant(kBeta1Smallest),
               constant(kBeta1LastCorner)},
              0,
              true,
              0b1111111}},
            {blockLine(type, report)},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Steel: elastic-perfectly-plastic, fs = Es εs below the yield "
                                "strain fy / Es and fy from it on, Es = %1 MPa."),
              {constant(Es)},
              0,
              true,
              0b1}},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Balance: the neutral-axis depth c between 0 and d found by "
                                "bisection until the net force ΣT − ΣC is below %1 N."),
              {constant(kForceTolerance)},
              0,
              true,
              0b1}},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Failure mode: a_bal = d · %1 β1 / (%1 + fy); under-reinforced "
                                "when a ≤ a_bal, otherwise over-reinforced."),
              {constant(kBalancedStrainConstant)},
              0,
              true,
              0b1}},
    };
    if (const std::optional<CalcText> moment = momentLine(report))
        lines.push_back({*moment});
    return lines;
}

std::vector<MethodLine> methodLines(DesignCode code, SectionType type, const Report &report)
{
    const CodeClauses &clauses = designCodeInfo(code).clauses;
    const Beta1Law &law = codeProvisions(code).beta1;
    const CalcText beta1{
            law.lastInclusive ? QT_TRANSLATE_NOOP("Calculation",
                                                  "β1 = %1 up to fc = %2 MPa, less %3 per %4 "
                                                  "MPa, %5 from %6 MPa")
                              : QT_TRANSLATE_NOOP("Calculation",
                                                  "β1 = %1 up to fc = %2 MPa, less %3 per %4 "
                                                  "MPa, %5 above %6 MPa"),
            {constant(kBeta1Largest), constant(law.firstCorner), constant(kBeta1Step),
             constant(kBeta1StepStrength), constant(kBeta1Smallest), constant(law.lastCorner)},
            0,
            true,
            0b111111};
    std::vector<MethodLine> lines{
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Strain: plane sections remain plane; εcu = %1 at the compression "
                                "fibre, linear with depth"),
              {constant(kConcreteStrain)},
              0,
              true,
              0b1},
             ruleEnd({clauses.planeSections, clauses.concreteStrain})},
            {{QT_TRANSLATE_NOOP("Calculation", "Concrete: a stress block of %1 fc over a = β1 c"),
              {constant(kBlockStressFactor)},
              0,
              true,
              0b1},
             ruleEnd({clauses.stressBlock}),
             kSpace,
             beta1,
             ruleEnd({clauses.beta1}),
             kSpace,
             {QT_TRANSLATE_NOOP("Calculation", "Normal-weight concrete: λ = 1."), {}}},
            {blockLine(type, report)},
            {{kDisplacedConcreteRule}},
            {{QT_TRANSLATE_NOOP("Calculation", "Steel: fs = Es εs up to fy, Es = %1 MPa"),
              {constant(Es)},
              0,
              true,
              0b1},
             ruleEnd({clauses.steelStress, clauses.steelModulus})},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Balance: c between 0 and d by bisection until |ΣT − ΣC| < %1 N; "
                                "under-reinforced when a ≤ a_bal = d · %2 β1 / (%2 + fy)."),
              {constant(kForceTolerance), constant(kBalancedStrainConstant)},
              0,
              true,
              0b11}},
    };
    if (std::optional<MethodLine> strain = strainLine(code, report))
        lines.push_back(std::move(*strain));
    if (const std::optional<CalcText> moment = momentLine(report))
        lines.push_back({*moment});
    return lines;
}

} // namespace tarvo
