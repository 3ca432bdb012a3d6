// One calculation with both rule sets: the window's run and, with a check, the code's run that
// made the check, each searched once, and what the options leave out.
#include "calc/bisection.h"
#include "calc/calculation.h"

#include "support/randomsections.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>

using namespace tarvo;

namespace {

constexpr std::array kCodes{DesignCode::Sni2847_2019, DesignCode::Aci318_19,
                            DesignCode::Sni2847_2002};
constexpr std::array kTypes{SectionType::Tipe1, SectionType::Tipe2};

void expectSameResult(const CapacityResult &got, const CapacityResult &want)
{
    EXPECT_EQ(got.hasResult, want.hasResult);
    EXPECT_EQ(got.passes, want.passes);
    if (got.hasResult && want.hasResult) {
        EXPECT_EQ(got.Mn, want.Mn);
        EXPECT_EQ(got.c, want.c);
        EXPECT_EQ(got.aBal, want.aBal);
        EXPECT_EQ(got.failureMode, want.failureMode);
    }
}

void expectSameTrace(const std::vector<SearchPass> &got, const std::vector<SearchPass> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].c, want[i].c) << "pass " << i;
        EXPECT_EQ(got[i].deltaF, want[i].deltaF) << "pass " << i;
    }
}

// The code's run is the calculation of the check, under the code's rules, to the last bit: the
// same result, every pass of its search and its balanced area as a search of their own gives.
TEST(Calculation, CodesRunIsTheChecksOwnCalculation)
{
    test::RandomSections sections(30);
    for (int i = 0; i < 40; ++i) {
        const SectionData s = sections.next();
        for (const SectionType type : kTypes) {
            for (const DesignCode code : kCodes) {
                SCOPED_TRACE(testing::Message() << "section " << i << ", code " << int(code));
                const Calculation calculation = calculate(s, type, DesignRequest{code, 100.0});
                ASSERT_TRUE(calculation.design);
                ASSERT_TRUE(calculation.codeRun);
                const CodeRun &run = *calculation.codeRun;
                const CapacityRules rules = codeRules(code, s.fc);
                EXPECT_EQ(run.rules.beta1, rules.beta1);
                std::vector<SearchPass> trace;
                expectSameResult(run.result, computeCapacity(s, type, rules, &trace));
                expectSameResult(calculation.design->capacity, run.result);
                expectSameTrace(run.trace, trace);
                const BalancedArea balanced = balancedSteelArea(s, type, rules);
                EXPECT_EQ(run.balanced.kind, balanced.kind);
                EXPECT_EQ(run.balanced.As, balanced.As);
                // The window's run keeps the window's rules.
                expectSameResult(calculation.result, computeCapacity(s, type));
            }
        }
    }
}

// The sheet's calculation to the code reads the code's run: what it gives is what a search of
// its own gave before, where the calculation carries no run.
TEST(Calculation, CalculationToCodeReadsTheCodesRun)
{
    test::RandomSections sections(31);
    CalculationOptions withoutRun;
    withoutRun.codeRun = false;
    for (int i = 0; i < 20; ++i) {
        const SectionData s = sections.next();
        for (const DesignCode code : kCodes) {
            SCOPED_TRACE(testing::Message() << "section " << i << ", code " << int(code));
            const DesignRequest request{code, 150.0};
            const Calculation fromRun
                    = calculationToCode(calculate(s, SectionType::Tipe1, request));
            const Calculation searched
                    = calculationToCode(calculate(s, SectionType::Tipe1, request, withoutRun));
            ASSERT_EQ(fromRun.rulesOf, code);
            expectSameResult(fromRun.result, searched.result);
            expectSameTrace(fromRun.trace, searched.trace);
            EXPECT_EQ(fromRun.warnings, searched.warnings);
            EXPECT_EQ(fromRun.balanced.kind, searched.balanced.kind);
            EXPECT_EQ(fromRun.balanced.As, searched.balanced.As);
            EXPECT_FALSE(fromRun.codeRun);
        }
    }
}

// A caller that writes only results and checks (the batch) leaves the rest out, and gets the
// same results and checks.
TEST(Calculation, OptionsLeaveOutOnlyWhatTheyName)
{
    const SectionData s = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    const CalculationOptions columnsOnly{
            .trace = false, .balanced = false, .codeRun = false, .curve = false};
    for (const DesignCode code : kCodes) {
        SCOPED_TRACE(int(code));
        const DesignRequest request{code, 100.0};
        const Calculation whole = calculate(s, SectionType::Tipe1, request);
        const Calculation lean = calculate(s, SectionType::Tipe1, request, columnsOnly);
        EXPECT_FALSE(whole.trace.empty());
        EXPECT_TRUE(lean.trace.empty());
        EXPECT_EQ(whole.balanced.kind, BalancedArea::Kind::Found);
        EXPECT_EQ(lean.balanced.kind, BalancedArea::Kind::NoResult);
        EXPECT_FALSE(lean.codeRun);
        expectSameResult(lean.result, whole.result);
        EXPECT_EQ(lean.warnings, whole.warnings);
        ASSERT_TRUE(lean.design && whole.design);
        EXPECT_EQ(lean.design->phiMn, whole.design->phiMn);
        EXPECT_EQ(lean.design->ok, whole.design->ok);
        EXPECT_EQ(lean.design->required.As, whole.design->required.As);
        EXPECT_EQ(lean.design->calculations, whole.design->calculations);
        EXPECT_FALSE(whole.codeRun->curve);
    }
}

// A calculation made into one that held another (the batch's, row after row) holds the new one
// alone: nothing of the whole calculation before it (its trace, balanced area, check, code's run,
// curve) is left where the options leave it out, and the rest is as a new calculation gives.
TEST(Calculation, CalculationIntoAnotherHoldsNothingOfIt)
{
    const SectionData before = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    const SectionData s = sectionWithInputs({300, 500, 50, 400, 450, 1500, 400, 25});
    const CalculationOptions columnsOnly{
            .trace = false, .balanced = false, .codeRun = false, .curve = false};
    const CalculationOptions whole{.curve = true};
    for (const std::optional<DesignRequest> &request :
         {std::optional<DesignRequest>(), std::optional(DesignRequest{kCodes[0], 100.0})}) {
        SCOPED_TRACE(request ? "with a check" : "without a check");
        Calculation c
                = calculate(before, SectionType::Tipe2, DesignRequest{kCodes[1], 50.0}, whole);
        ASSERT_TRUE(c.codeRun && c.codeRun->curve && !c.trace.empty());
        calculate(c, s, SectionType::Tipe1, request, columnsOnly);
        const Calculation fresh = calculate(s, SectionType::Tipe1, request, columnsOnly);
        EXPECT_EQ(c.section.b, s.b);
        EXPECT_EQ(c.type, SectionType::Tipe1);
        EXPECT_FALSE(c.rulesOf);
        expectSameResult(c.result, fresh.result);
        EXPECT_TRUE(c.trace.empty());
        EXPECT_EQ(c.warnings, fresh.warnings);
        EXPECT_EQ(c.balanced.kind, BalancedArea::Kind::NoResult);
        EXPECT_FALSE(c.codeRun);
        ASSERT_EQ(bool(c.design), bool(request));
        if (request) {
            EXPECT_EQ(c.design->code, request->code);
            EXPECT_EQ(c.design->phiMn, fresh.design->phiMn);
            EXPECT_EQ(c.design->Mu, fresh.design->Mu);
        }
    }
}

// The curve, asked for, is the code's curve of the section.
TEST(Calculation, CurveAskedForIsTheCodesCurve)
{
    const SectionData s = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    CalculationOptions withCurve;
    withCurve.curve = true;
    for (const DesignCode code : kCodes) {
        SCOPED_TRACE(int(code));
        const Calculation c
                = calculate(s, SectionType::Tipe2, DesignRequest{code, 100.0}, withCurve);
        ASSERT_TRUE(c.codeRun && c.codeRun->curve);
        const DesignCurve want = designCurve(s, SectionType::Tipe2, code);
        const DesignCurve &got = *c.codeRun->curve;
        ASSERT_EQ(got.points.size(), want.points.size());
        for (std::size_t i = 0; i < got.points.size(); ++i) {
            EXPECT_EQ(got.points[i].As, want.points[i].As);
            EXPECT_EQ(got.points[i].phiMn, want.points[i].phiMn);
        }
        EXPECT_EQ(got.AsBeamLimit, want.AsBeamLimit);
    }
}

// A calculation made without the curve still gives its check's curve, made when read: the
// same curve as asked for, from the window's calculation and from the one to the code alike.
TEST(Calculation, CurveOfACalculationMadeWithoutItIsMadeWhenRead)
{
    const SectionData s = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    for (const DesignCode code : kCodes) {
        SCOPED_TRACE(int(code));
        const DesignRequest request{code, 100.0};
        const Calculation asked
                = calculate(s, SectionType::Tipe2, request, CalculationOptions{.curve = true});
        const Calculation without = calculate(s, SectionType::Tipe2, request);
        ASSERT_FALSE(without.codeRun->curve);
        const DesignCurve &want = *asked.codeRun->curve;
        for (const Calculation &c : {without, calculationToCode(without)}) {
            const DesignCurve got = designCurveOf(c);
            ASSERT_EQ(got.points.size(), want.points.size());
            for (std::size_t i = 0; i < got.points.size(); ++i) {
                EXPECT_EQ(got.points[i].As, want.points[i].As);
                EXPECT_EQ(got.points[i].Mn, want.points[i].Mn);
                EXPECT_EQ(got.points[i].phiMn, want.points[i].phiMn);
            }
            EXPECT_EQ(got.AsEnd, want.AsEnd);
            EXPECT_EQ(got.AsBeamLimit, want.AsBeamLimit);
            EXPECT_EQ(got.AsTensionControlled, want.AsTensionControlled);
        }
    }
    // Without a check there is no curve to make.
    EXPECT_TRUE(designCurveOf(calculate(s, SectionType::Tipe2)).points.empty());
}

// The budget of a bisection: one whose midpoint stops halving (a bracket of no width, a stopping
// rule that never refuses) ends once it has probed its budget, where one that halves a bracket of
// doubles as widely as any can be never comes near it.
TEST(Bisection, EndsAtItsBudgetWhereTheMidpointStopsHalving)
{
    int probes = 0;
    Bracket<double> stuck{1.0, 1.0};
    const BisectionEnd end = bisect(
            stuck, [](double lo, double) { return lo; },
            [&probes](const Bracket<double> &, double) {
                ++probes;
                return BisectionStep::TowardHi;
            },
            [](const Bracket<double> &, double) { return false; });
    EXPECT_EQ(end, BisectionEnd::Exhausted);
    EXPECT_EQ(probes, kBisectionBudget);

    // From the largest double down to the least denormal, halving every time.
    probes = 0;
    Bracket<double> widest{0.0, std::numeric_limits<double>::max()};
    const BisectionEnd down = bisect(
            widest, [](double lo, double hi) { return lo / 2 + hi / 2; },
            [&probes](const Bracket<double> &, double) {
                ++probes;
                return BisectionStep::TowardLo;
            },
            untilNothingInside);
    EXPECT_EQ(down, BisectionEnd::Exhausted);
    EXPECT_EQ(widest.hi, std::numeric_limits<double>::denorm_min());
    EXPECT_LT(probes, kBisectionBudget);
}

} // namespace
