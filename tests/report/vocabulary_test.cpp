// The shared words of a calculation: the list of status texts holds every text the calculation
// gives, each reason has an input that gives it, and the failure mode agrees with its text.
#include "calc/capacity.h"
#include "report/vocabulary.h"

#include "support/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace tarvo;

namespace {

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
SectionData workedSection()
{
    return sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
}

using test::with;

// A section that gives a reason, and the text it must show, written out by hand.
struct ReasonCase
{
    NoResult reason;
    SectionData section;
    std::size_t input; // the input that is not a number (InputNotANumber)
    const char *text;
};

std::vector<ReasonCase> reasonCases()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const SectionData s = workedSection();
    std::vector<ReasonCase> cases{
            {NoResult::BaseIsZero, with(s, &SectionData::b, 0), 0, "No result: b is 0"},
            {NoResult::HeightIsZero, with(s, &SectionData::h, 0), 0, "No result: h is 0"},
            {NoResult::DepthIsZero, with(s, &SectionData::d, 0), 0, "No result: d is 0"},
            {NoResult::BalancedDivisor, with(s, &SectionData::fy, -600), 0,
             "No result: fy is -600"},
            // The smallest depth there is halves to a first trial depth of 0.
            {NoResult::TrialDepthIsZero, with(s, &SectionData::d, 5e-324), 0,
             "No result: the trial depth is 0"},
            // A negative steel area pulls the wrong way at every depth.
            {NoResult::NoBalance, with(s, &SectionData::As, -942), 0, "No result: no balance"},
            // The lever arms of the largest depth overflow.
            {NoResult::MomentNotFinite,
             with(s, &SectionData::d, std::numeric_limits<double>::max()), 0,
             "No result: moment not finite"},
    };
    const char *const notANumber[kInputCount]
            = {"No result: b is not a number",  "No result: h is not a number",
               "No result: d' is not a number", "No result: A's is not a number",
               "No result: d is not a number",  "No result: As is not a number",
               "No result: fy is not a number", "No result: fc is not a number"};
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        cases.push_back({NoResult::InputNotANumber, with(s, kInputFields[i], i % 2 ? inf : nan), i,
                         notANumber[i]});
    }
    return cases;
}

} // namespace

TEST(Vocabulary, EveryReasonHasAnInputThatGivesItsText)
{
    for (const ReasonCase &c : reasonCases()) {
        SCOPED_TRACE(c.text);
        // In Tipe1: in Tipe2 the largest depth gives no balance before its moment overflows.
        const CapacityResult r = computeCapacity(c.section, SectionType::Tipe1);
        EXPECT_FALSE(r.hasResult);
        EXPECT_EQ(r.noResult, c.reason);
        if (c.reason == NoResult::InputNotANumber) {
            EXPECT_EQ(r.noResultInput, c.input);
        }
        EXPECT_EQ(englishText(statusText(r)), c.text);
        EXPECT_EQ(englishText(statusText(r)), noResultText(r.noResult, r.noResultInput));
    }
}

// The list of status texts holds what the calculation shows and nothing it cannot show: every
// reason's text given by some input above, and the two failure modes.
TEST(Vocabulary, StatusTextsAreExactlyTheTextsTheCalculationGives)
{
    std::set<std::string> given{kUnderReinforced, kOverReinforced};
    for (const ReasonCase &c : reasonCases())
        given.insert(englishText(statusText(computeCapacity(c.section, SectionType::Tipe1))));

    const std::vector<std::string> listed = everyStatusText();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), given);
    EXPECT_EQ(listed.size(), given.size()) << "a status text is listed twice";
    // Every reason of the table is among the cases.
    for (const NoResultInfo &info : kNoResults) {
        const std::vector<ReasonCase> cases = reasonCases();
        EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&info](const ReasonCase &c) {
            return c.reason == info.reason;
        })) << info.text;
    }
}

TEST(Vocabulary, FailureModeAgreesWithItsStoredText)
{
    struct Verdict
    {
        SectionData section;
        SectionType type;
        FailureMode mode;
        const char *text;
    };
    // The worked section is under-reinforced; with 3000 mm2 of tension steel it is over.
    for (const Verdict &v :
         {Verdict{workedSection(), SectionType::Tipe1, FailureMode::UnderReinforced,
                  "Under-reinforced Section"},
          Verdict{with(workedSection(), &SectionData::As, 3000), SectionType::Tipe1,
                  FailureMode::OverReinforced, "Over-reinforded Section"},
          Verdict{workedSection(), SectionType::Tipe2, FailureMode::UnderReinforced,
                  "Under-reinforced Section"},
          Verdict{sectionWithInputs({600, 600, 60, 402, 540, 9000, 400, 25}), SectionType::Tipe2,
                  FailureMode::OverReinforced, "Over-reinforded Section"}}) {
        const CapacityResult r = computeCapacity(v.section, v.type);
        ASSERT_TRUE(r.hasResult) << englishText(statusText(r));
        EXPECT_EQ(r.failureMode, v.mode);
        EXPECT_EQ(failureModeText(r.failureMode), v.text);
        EXPECT_EQ(englishText(statusText(r)), v.text);
        EXPECT_STREQ(failureModeText(r.failureMode), v.text);
        // The mode is the comparison of the block with its depth at balanced strain.
        EXPECT_EQ(r.failureMode == FailureMode::UnderReinforced, r.a <= r.aBal);
    }
}

TEST(Vocabulary, OrientationsHaveTheirOwnWords)
{
    EXPECT_STREQ(orientationInfo(SectionType::Tipe1).caption, "Tipe 1");
    EXPECT_STREQ(orientationInfo(SectionType::Tipe2).caption, "Tipe 2");
    EXPECT_STREQ(orientationInfo(SectionType::Tipe1).fileWord, "tipe1");
    EXPECT_STREQ(orientationInfo(SectionType::Tipe2).fileWord, "tipe2");
    EXPECT_STREQ(orientationInfo(SectionType::Tipe1).compressed, "apex compressed");
    EXPECT_STREQ(orientationInfo(SectionType::Tipe2).compressed, "base compressed");
    EXPECT_STREQ(typeCaption(SectionType::Tipe2), orientationInfo(SectionType::Tipe2).caption);
    EXPECT_STREQ(typeDescription(SectionType::Tipe1), "the apex is the compression fibre");
    for (const OrientationInfo &info : kOrientations)
        EXPECT_EQ(&orientationInfo(info.type), &info);
}

// The named constants are the numbers of the method, checked by hand: 600 is Es·εcu, β1 falls
// from 0.85 to 0.65 between its corners at 0.05 per 7 MPa.
TEST(Vocabulary, ConstantsAreTheMethodsNumbers)
{
    EXPECT_NEAR(Es * kConcreteStrain, kBalancedStrainConstant, 1e-9);
    EXPECT_NEAR(kBeta1Largest
                        - kBeta1Step * (kBeta1LastCorner - kBeta1FirstCorner) / kBeta1StepStrength,
                kBeta1Smallest, 1e-12);
    EXPECT_EQ(Beta1(kBeta1FirstCorner), 0.85);
    EXPECT_NEAR(Beta1(37), 0.80, 1e-15);
    EXPECT_EQ(Beta1(kBeta1LastCorner + 1), 0.65);
    EXPECT_EQ(kNmmPerKNm, 1e6); // 1 kN = 1e3 N, 1 m = 1e3 mm
}

TEST(Vocabulary, WithArgumentsFillsTheMarksOfTheTextOnly)
{
    EXPECT_EQ(withArguments("%1 of %2", "7", "8"), "7 of 8");
    EXPECT_EQ(withArguments("%3 > %1 and %2", "a", "b", "c"), "c > a and b");
    EXPECT_EQ(withArguments("no mark", "7"), "no mark");
    EXPECT_EQ(withArguments("%1 is %1", "b"), "b is b");
    // An argument that holds a mark is taken as it is.
    EXPECT_EQ(withArguments("%1, %2", "%2", "x"), "%2, x");
    // What is no mark stays: a percent sign at the end or before another character.
    EXPECT_EQ(withArguments("50% of %1%", "As"), "50% of As%");
    EXPECT_EQ(withArguments("%4 %1", "b"), "%4 b");
    // Up to nine marks from a list.
    EXPECT_EQ(withArguments("%9 %8 %7 %6 %5 %4 %3 %2 %1",
                            std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}),
              "9 8 7 6 5 4 3 2 1");
    EXPECT_EQ(englishText({"%1 = %7", {"a", "", "", "", "", "", "g"}}), "a = g");
}

// A text filled by texts of its own, a verdict with its meaning or a note inside a sentence: each
// inner text translated and filled by the same rule, then the whole; a sentence raised and closed.
TEST(Vocabulary, TextsInsideATextAreTranslatedEachByTheSameRule)
{
    const Translate bracketed
            = [](const char *marked) { return std::string("[").append(marked).append("]"); };
    const CalcText withMeaning{.source = "%1 (%2)",
                               .arguments = {},
                               .marked = false,
                               .texts
                               = {statusText(computeCapacity(workedSection(), SectionType::Tipe1)),
                                  {"under-reinforced section"}}};
    EXPECT_EQ(englishText(withMeaning), "Under-reinforced Section (under-reinforced section)");
    EXPECT_EQ(translatedText(withMeaning, bracketed),
              "Under-reinforced Section ([under-reinforced section])");
    // The arguments fill the first marks, the texts those after them, wherever they stand.
    const CalcText mixed{.source = "%2 of %1", .arguments = {"b"}, .texts = {{"%1 m", {"7"}}}};
    EXPECT_EQ(englishText(mixed), "7 m of b");
    EXPECT_EQ(translatedText(mixed, bracketed), "[[7 m] of b]");
    EXPECT_EQ(englishText(asSentence({"no set fits at d = %1 mm", {"520"}})),
              "No set fits at d = 520 mm.");
    EXPECT_EQ(translatedText(asSentence({"no set fits"}), bracketed), "[no set fits].");
    // Only a to z is raised; a full stop is not doubled.
    EXPECT_EQ(englishText(asSentence({"φ = 0.9 here."})), "φ = 0.9 here.");
    EXPECT_EQ(englishText(paragraphText({{"One."}, plainText("2 D22"), asSentence({"three"})})),
              "One. 2 D22 Three.");
    EXPECT_EQ(englishText(paragraphText({})), "");
    std::string room;
    EXPECT_EQ(englishView(mixed, room), "7 m of b");
}
