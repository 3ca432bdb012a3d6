#include "report/method.h"

#include "calc/codes.h"
#include "calc/method.h"
#include "report/numbertext.h"
#include "report/translatable.h"

namespace tarvo {

namespace {

// A constant of the method as the method writes it.
std::string constant(double value)
{
    return numberToText(value);
}

// What follows a rule's sentence: its clause in brackets and the full stop, or the full stop
// alone where the program names no clause; the same in every language but for the clause.
CalcText ruleEnd(const char *clause)
{
    if (!clause)
        return {.source = ".", .arguments = {}, .marked = false};
    return {.source = " (%1).", .arguments = {clause}, .markedArguments = 1, .marked = false};
}

} // namespace

std::vector<MethodLine> methodLines()
{
    return {
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Strain compatibility: the concrete strain is %1 at the "
                                "compression fibre and varies linearly with depth; every depth is "
                                "measured down from the compression fibre."),
              {constant(kConcreteStrain)}}},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Concrete: the equivalent stress block of %1 fc over the depth a "
                                "= β1 c, with β1 = %2 up to fc = %3 MPa, falling by %4 per %5 MPa "
                                "to %6 above %7 MPa."),
              {constant(kBlockStressFactor), constant(kBeta1Largest), constant(kBeta1FirstCorner),
               constant(kBeta1Step), constant(kBeta1StepStrength), constant(kBeta1Smallest),
               constant(kBeta1LastCorner)}}},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Steel: elastic-perfectly-plastic, fs = Es εs below the yield "
                                "strain fy / Es and fy from it on, Es = %1 MPa."),
              {constant(Es)}}},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Balance: the neutral-axis depth c between 0 and d found by "
                                "bisection until the net force ΣT − ΣC is below %1 N."),
              {constant(kForceTolerance)}}},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Failure mode: a_bal = d · %1 β1 / (%1 + fy); under-reinforced "
                                "when a ≤ a_bal, otherwise over-reinforced."),
              {constant(kBalancedStrainConstant)}}},
    };
}

std::vector<MethodLine> methodLines(DesignCode code)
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
             constant(kBeta1StepStrength), constant(kBeta1Smallest), constant(law.lastCorner)}};
    const CalcText space{.source = " ", .arguments = {}, .marked = false};
    return {
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Strain: εcu = %1 at the compression fibre, linear with depth"),
              {constant(kConcreteStrain)}},
             ruleEnd(clauses.concreteStrain)},
            {{QT_TRANSLATE_NOOP("Calculation", "Concrete: a stress block of %1 fc over a = β1 c"),
              {constant(kBlockStressFactor)}},
             ruleEnd(clauses.stressBlock),
             space,
             beta1,
             ruleEnd(clauses.beta1)},
            {{kDisplacedConcreteRule}},
            {{QT_TRANSLATE_NOOP("Calculation", "Steel: fs = Es εs up to fy, Es = %1 MPa"),
              {constant(Es)}},
             ruleEnd(clauses.steelModulus)},
            {{QT_TRANSLATE_NOOP("Calculation",
                                "Balance: c between 0 and d by bisection until |ΣT − ΣC| < %1 N; "
                                "under-reinforced when a ≤ a_bal = d · %2 β1 / (%2 + fy)."),
              {constant(kForceTolerance), constant(kBalancedStrainConstant)}}},
    };
}

} // namespace tarvo
