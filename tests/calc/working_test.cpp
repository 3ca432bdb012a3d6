// What the working of a calculation adds to its result: the balanced steel area, the checks
// of the inputs and the rows of the report.
#include "calc/balanced.h"
#include "calc/checks.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/rows.h"
#include "report/vocabulary.h"
#include "support/rows.h"

#include "support/tablerow.h"
#include "support/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

using namespace tarvo;

namespace {

using test::PrintTo;

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
SectionData firstWorkedCase()
{
    return sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
}

using test::with;

const char *verdictWith(SectionData s, SectionType type, double As)
{
    s.As = As;
    const CapacityResult r = computeCapacity(s, type);
    return r.hasResult ? (failureModeText(r.failureMode) == kUnderReinforced ? "under" : "over")
                       : "none";
}

// At As,b the block reaches a_bal, to the search's tolerance; the section is under-reinforced
// there and over-reinforced at the next area up.
TEST(BalancedArea, BlockReachesBalancedDepthAtTheBalancedArea)
{
    for (const SectionType type : {SectionType::Tipe1, SectionType::Tipe2}) {
        const SectionData s = firstWorkedCase();
        const BalancedArea balanced = balancedSteelArea(s, type);
        ASSERT_EQ(balanced.kind, BalancedArea::Kind::Found);
        const CapacityResult at = computeCapacity(with(s, &SectionData::As, balanced.As), type);
        ASSERT_TRUE(at.hasResult);
        EXPECT_NEAR(at.a, at.aBal, 1e-6);
        EXPECT_STREQ(verdictWith(s, type, balanced.As), "under");
        EXPECT_STREQ(verdictWith(s, type, std::nextafter(balanced.As, 1e300)), "over");
        // The worked sections on either side.
        EXPECT_LT(942, balanced.As);
        if (type == SectionType::Tipe1) {
            EXPECT_GT(3000, balanced.As);
        }
    }
    const BalancedArea apex = balancedSteelArea(firstWorkedCase(), SectionType::Tipe1);
    const std::string text = englishText(balancedAreaText(apex));
    EXPECT_EQ(text.rfind("under-reinforced up to As = ", 0), 0u) << text;
    EXPECT_TRUE(text.ends_with(" mm2")) << text;
    // The area shown is the one found, rounded down to its tenth.
    const double shown = std::stod(text.substr(28));
    EXPECT_LE(shown, apex.As);
    EXPECT_GT(shown, apex.As - 0.1);
}

struct NoAreaCase
{
    const char *name;
    SectionData input;
    SectionType type;
    BalancedArea::Kind kind;
    const char *text;
};

class NoBalancedArea : public testing::TestWithParam<NoAreaCase>
{
};

TEST_P(NoBalancedArea, SaysWhyInWords)
{
    const BalancedArea balanced = balancedSteelArea(GetParam().input, GetParam().type);
    EXPECT_EQ(balanced.kind, GetParam().kind);
    EXPECT_EQ(englishText(balancedAreaText(balanced)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
        BalancedArea, NoBalancedArea,
        testing::Values(
                NoAreaCase{"section_without_result", with(firstWorkedCase(), &SectionData::d, 0),
                           SectionType::Tipe1, BalancedArea::Kind::NoResult,
                           "no balanced steel area: the section has no result"},
                // A's deep below the neutral axis, stretched, pulls the block past a_bal.
                NoAreaCase{"over_reinforced_without_tension_steel",
                           sectionWithInputs({400, 600, 500, 1000, 520, 942, 1e5, 25}),
                           SectionType::Tipe1, BalancedArea::Kind::AlwaysOver,
                           "over-reinforced for every As, even without tension steel"},
                // Steel this weak never pulls the block down to a_bal.
                NoAreaCase{"steel_too_weak_to_over_reinforce",
                           with(firstWorkedCase(), &SectionData::fy, 1e-6), SectionType::Tipe1,
                           BalancedArea::Kind::AlwaysUnder,
                           "under-reinforced for every As up to 1000000000000 mm2"},
                // A shallow base-up section: more steel drives the block past 2h, where no
                // depth balances, before it reaches a_bal.
                NoAreaCase{"larger_areas_give_no_result",
                           sectionWithInputs({400, 130, 60, 0, 520, 500, 400, 25}),
                           SectionType::Tipe2, BalancedArea::Kind::NotFound,
                           "no balanced steel area: some tension steel areas give no result"}),
        test::rowName);

struct WarningCase
{
    const char *name;
    SectionData input;
    SectionType type;
    std::vector<InputWarning> expected;
};

class InputChecks : public testing::TestWithParam<WarningCase>
{
};

TEST_P(InputChecks, WarnExactlyForTheirInputs)
{
    const SectionData &s = GetParam().input;
    const CapacityResult r = computeCapacity(s, GetParam().type);
    EXPECT_EQ(checkInputs(s, r), GetParam().expected);
}

using W = InputWarning;

INSTANTIATE_TEST_SUITE_P(
        Checks, InputChecks,
        testing::Values(
                WarningCase{"worked_section", firstWorkedCase(), SectionType::Tipe1, {}},
                WarningCase{"bars_at_the_fibre_and_at_the_far_edge",
                            sectionWithInputs({400, 600, 0, 226, 600, 942, 400, 25}),
                            SectionType::Tipe1,
                            {}},
                WarningCase{"compression_steel_above_the_section",
                            with(firstWorkedCase(), &SectionData::dPrime, -10),
                            SectionType::Tipe1,
                            {W::CompressionSteelAboveSection}},
                WarningCase{"compression_steel_below_the_section",
                            with(firstWorkedCase(), &SectionData::dPrime, 700),
                            SectionType::Tipe1,
                            {W::CompressionSteelBelowSection, W::CompressionSteelNotAboveTension}},
                WarningCase{"tension_steel_above_the_section",
                            with(firstWorkedCase(), &SectionData::d, -520),
                            SectionType::Tipe1,
                            {W::TensionSteelAboveSection, W::CompressionSteelNotAboveTension}},
                WarningCase{"tension_steel_below_the_section",
                            with(firstWorkedCase(), &SectionData::d, 650),
                            SectionType::Tipe1,
                            {W::TensionSteelBelowSection}},
                WarningCase{"compression_steel_level_with_tension_steel",
                            with(firstWorkedCase(), &SectionData::dPrime, 520),
                            SectionType::Tipe1,
                            {W::CompressionSteelNotAboveTension}},
                // A shallow apex-up section with much steel: the block runs past the base.
                WarningCase{"stress_block_deeper_than_the_section",
                            sectionWithInputs({400, 200, 60, 0, 520, 3000, 400, 25}),
                            SectionType::Tipe1,
                            {W::TensionSteelBelowSection, W::BlockDeeperThanSection}},
                WarningCase{"negative_compression_steel_area",
                            with(firstWorkedCase(), &SectionData::AsPrime, -226),
                            SectionType::Tipe1,
                            {W::NegativeCompressionSteelArea}},
                WarningCase{"negative_tension_steel_area",
                            with(firstWorkedCase(), &SectionData::As, -942),
                            SectionType::Tipe1,
                            {W::NegativeTensionSteelArea}},
                WarningCase{"steel_without_strength",
                            with(firstWorkedCase(), &SectionData::fy, 0),
                            SectionType::Tipe2,
                            {W::SteelStrengthNotPositive}},
                WarningCase{"concrete_without_strength",
                            with(firstWorkedCase(), &SectionData::fc, 0),
                            SectionType::Tipe1,
                            {W::ConcreteStrengthNotPositive}},
                WarningCase{"negative_concrete_strength",
                            with(firstWorkedCase(), &SectionData::fc, -5),
                            SectionType::Tipe2,
                            {W::ConcreteStrengthNotPositive}}),
        test::rowName);

TEST(Checks, EveryWarningHasItsOwnSentence)
{
    std::set<std::string> texts;
    for (int i = 0; i <= int(W::ConcreteStrengthNotPositive); ++i) {
        const std::string text = warningText(InputWarning(i));
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(text.ends_with('.')) << text;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), std::size_t(W::ConcreteStrengthNotPositive) + 1);
}

} // namespace
