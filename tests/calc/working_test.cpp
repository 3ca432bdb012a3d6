// What the working of a calculation adds to its result: the balanced steel area and the checks
// of the inputs, as numbers and kinds (their words are tests/report/findings_words_test.cpp's).
#include "calc/balanced.h"
#include "calc/checks.h"
#include "support/tablerow.h"
#include "support/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace tarvo;

namespace {

using test::PrintTo;

// Inputs in the order of the boxes: b, h, d', A's, d, As, fy, fc.
SectionData firstWorkedCase()
{
    // The base section that most cases below vary by one field, so its own inputs have to stay
    // free of warnings.
    return sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
}

using test::with;

// Names the failure mode of the section once its tension steel area is replaced by As. s is a
// copy, so the caller's section keeps its own area. A section without a result gives "none", which
// matches neither word the test expects.
const char *verdictWith(SectionData s, SectionType type, double As)
{
    s.As = As;
    const CapacityResult r = computeCapacity(s, type);
    return r.hasResult ? (r.failureMode == FailureMode::UnderReinforced ? "under" : "over")
                       : "none";
}

// At As,b the block reaches a_bal, to the search's tolerance; the section is under-reinforced
// there and over-reinforced at the next area up.
TEST(BalancedArea, BlockReachesBalancedDepthAtTheBalancedArea)
{
    for (const SectionType type : {SectionType::Tipe1, SectionType::Tipe2}) {
        const SectionData s = firstWorkedCase();
        const BalancedArea balanced = balancedSteelArea(s, type);
        // ASSERT leaves the test here when no area was found, since the lines below compute with
        // balanced.As.
        ASSERT_EQ(balanced.kind, BalancedArea::Kind::Found);
        const CapacityResult at = computeCapacity(with(s, &SectionData::As, balanced.As), type);
        ASSERT_TRUE(at.hasResult);
        EXPECT_NEAR(at.a, at.aBal, 1e-6);
        EXPECT_STREQ(verdictWith(s, type, balanced.As), "under");
        // nextafter gives the very next double above the area. Together with the line before, it
        // pins the switch to a single step: balanced.As is the last area there that still counts
        // as under-reinforced.
        EXPECT_STREQ(verdictWith(s, type, std::nextafter(balanced.As, 1e300)), "over");
        // The worked sections on either side.
        EXPECT_LT(942, balanced.As);
        // 942 is a lower bound for both types, but 3000 is checked as an upper bound for Tipe1
        // alone.
        if (type == SectionType::Tipe1) {
            EXPECT_GT(3000, balanced.As);
        }
    }
}

// One section with the warnings it has to raise. Vectors compare by length and element by element,
// so expected must list the warnings in the order in which checkInputs gives them, and a surplus
// warning fails the case too.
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
    // The capacity is computed first because checkInputs takes the result beside the inputs:
    // whether the block runs past the section depends on the computed depth, not on an input.
    const CapacityResult r = computeCapacity(s, GetParam().type);
    EXPECT_EQ(checkInputs(s, r), GetParam().expected);
}

using W = InputWarning;

// Bars exactly on the edge pass: d' = 0 and d = h = 600 raise nothing, while d' equal to d does
// warn. One bad depth can raise two warnings: d' = 700 lies below h = 600 and also below d = 520.
// In the deep-block case, yielding steel pulls 3000 * 400 = 1200000 against 0.85 * 25 * 400 * a² /
// (2 * 200) = 21.25 a², which puts a near 238, past h = 200.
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

} // namespace
