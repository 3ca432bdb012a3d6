// The words of what the working of a calculation finds: the balanced steel area, or why there is
// none, and the warnings on the inputs, each a sentence of its own.
#include "calc/balanced.h"
#include "report/findings.h"
#include "report/vocabulary.h"

#include "support/sections.h"
#include "support/tablerow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tarvo;

namespace {

using test::PrintTo;
using test::with;

using test::firstWorkedCase;

TEST(BalancedArea, ShownRoundedDownToItsTenth)
{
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

using W = InputWarning;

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
