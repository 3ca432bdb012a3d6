// The result of the worked sections and the ends without one as a person reads them: the
// moment's picture, the verdict, and the reason for no result of every input that must end
// without one instead of a crash or a hang.
#include "calc/capacity.h"
#include "report/format.h"
#include "report/vocabulary.h"

#include "support/sections.h"
#include "support/tablerow.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tarvo;

namespace {

using test::PrintTo;
using test::with;

using test::firstWorkedCase;

// A row pins one input in one orientation. The type is part of the row because the same numbers
// give other moments when the section is turned: the fc = 30 section reads 224.52 with Tipe1 and
// 264.85 with Tipe2.
struct WorkedCase
{
    // Must be unique within the table and hold only letters, digits and underscores: test::rowName
    // is the suite's name generator, and gtest refuses other parameter names.
    const char *name;
    SectionData input;
    SectionType type;
    // The expected moment as text, not as a number, so that the padding and the two decimals are
    // compared along with the value.
    const char *moment;
    // Expected twice over: as the English status of the result and as the text of its failure mode
    // alone.
    const char *kondisi;
};

// Empty, yet needed: TestWithParam binds a fixture to one parameter type, so the three kinds of
// row in this file take three fixtures.
class WorkedCases : public testing::TestWithParam<WorkedCase>
{
};

TEST_P(WorkedCases, ShowMomentAndFailureMode)
{
    const CapacityResult r = computeCapacity(GetParam().input, GetParam().type);
    // ASSERT, not EXPECT: without a result the comparisons below would only add noise. The status
    // text is streamed so that a failing row shows the reason the calculation gave.
    ASSERT_TRUE(r.hasResult) << englishText(statusText(r));
    EXPECT_EQ(momentText(r), GetParam().moment);
    EXPECT_EQ(englishText(statusText(r)), GetParam().kondisi);
    EXPECT_EQ(failureModeText(r.failureMode), GetParam().kondisi);
    // Ties the two suites together: the moment shown is formatMoment of Mn with nothing added, so
    // the rounding and padding cases of MomentPicture hold for results too.
    EXPECT_EQ(formatMoment(r.Mn), momentText(r));
}

// Both verdicts are taken from named constants, so the rows check which verdict is reached and not
// how it is spelled.
const char *under = kUnderReinforced;
const char *over = kOverReinforced;

// The inputs stand in the order b, h, d', A's, d, As, fy, fc. The small moment can be followed by
// hand: the steel pulls 157·240 = 37680 N, 0.85·20·a²·200/(2·300) equals that at a = 81.54 mm, and
// 37680·(250 − 2·81.54/3) is 7.37 kN-m, shown as 07.37. Sections without any steel still have a
// result: a moment of zero and the under-reinforced verdict, not a reason for failure.
INSTANTIATE_TEST_SUITE_P(
        Capacity, WorkedCases,
        testing::Values(
                WorkedCase{"apex_up_under_reinforced", firstWorkedCase(), SectionType::Tipe1,
                           "152.12", under},
                WorkedCase{"apex_up_heavy_tension_steel",
                           with(firstWorkedCase(), &SectionData::As, 3000), SectionType::Tipe1,
                           "254.53", over},
                WorkedCase{"base_up_compression_steel_stretched", firstWorkedCase(),
                           SectionType::Tipe2, "187.50", under},
                WorkedCase{"base_up_over_reinforced",
                           sectionWithInputs({600, 600, 60, 402, 540, 9000, 400, 25}),
                           SectionType::Tipe2, "1236.22", over},
                WorkedCase{"base_up_fc_30",
                           sectionWithInputs({600, 600, 60, 402, 540, 1257, 400, 30}),
                           SectionType::Tipe2, "264.85", under},
                WorkedCase{"apex_up_fc_30",
                           sectionWithInputs({600, 600, 60, 402, 540, 1257, 400, 30}),
                           SectionType::Tipe1, "224.52", under},
                WorkedCase{"small_moment_leading_zero",
                           sectionWithInputs({200, 300, 40, 0, 250, 157, 240, 20}),
                           SectionType::Tipe1, "07.37", under},
                WorkedCase{"sloping_beta1", with(firstWorkedCase(), &SectionData::fc, 40),
                           SectionType::Tipe1, "160.16", under},
                WorkedCase{"lowest_beta1", with(firstWorkedCase(), &SectionData::fc, 60),
                           SectionType::Tipe1, "165.73", under},
                WorkedCase{"apex_up_no_steel",
                           with(with(firstWorkedCase(), &SectionData::As, 0), &SectionData::AsPrime,
                                0),
                           SectionType::Tipe1, "00.00", under},
                WorkedCase{"base_up_no_steel",
                           with(with(firstWorkedCase(), &SectionData::As, 0), &SectionData::AsPrime,
                                0),
                           SectionType::Tipe2, "00.00", under},
                // tests/calc's SearchTriesTheUpperEndOfTheBracket: balance at d itself.
                WorkedCase{"balance_at_the_upper_end_of_the_bracket",
                           sectionWithInputs({1.5105272751017825e-07, 6.445625371385122e+82,
                                              4.300659497636534e-45, 1.2961300434854536e-22,
                                              8.457812298014534e-188, 1.7576468889961923e+72,
                                              1.4313600952644982e-54, -5.778584733987333e-140}),
                           SectionType::Tipe1, "00.00", under}),
        test::rowName);

struct MomentCase
{
    const char *name;
    // Given directly, so that signs and roundings can be tried without finding a section that
    // produces them.
    double kNm;
    const char *text;
};

class MomentPicture : public testing::TestWithParam<MomentCase>
{
};

TEST_P(MomentPicture, Formats)
{
    EXPECT_EQ(formatMoment(GetParam().kNm), GetParam().text);
}

// At least two digits stand before the point, and a minus sign goes in front of the padding.
// Padding follows rounding: 99.999 becomes 100.00. The sign does too: −0.001 rounds to zero and
// loses its minus.
INSTANTIATE_TEST_SUITE_P(Capacity, MomentPicture,
                         testing::Values(MomentCase{"leading_zero", 7.3716, "07.37"},
                                         MomentCase{"three_digits", 152.1192, "152.12"},
                                         MomentCase{"zero", 0, "00.00"},
                                         MomentCase{"rounds_up_to_a_third_digit", 99.999, "100.00"},
                                         MomentCase{"below_one", 0.456, "00.46"},
                                         MomentCase{"negative", -7.3716, "-07.37"},
                                         MomentCase{"negative_rounding_to_zero", -0.001, "00.00"},
                                         MomentCase{"large", 123456.789, "123456.79"}),
                         test::rowName);

struct FailureCase
{
    const char *name;
    SectionData input;
    SectionType type;
    // The whole English status, prefix included. For a rejected input it names the input, and its
    // value where that is finite.
    const char *reason;
};

class NoResult : public testing::TestWithParam<FailureCase>
{
};

TEST_P(NoResult, EndsWithAReasonAndNoMoment)
{
    const CapacityResult r = computeCapacity(GetParam().input, GetParam().type);
    EXPECT_FALSE(r.hasResult);
    // An empty text, not 00.00, which is a real answer for a section without steel.
    EXPECT_EQ(momentText(r), "");
    EXPECT_EQ(englishText(statusText(r)), GetParam().reason);
    // Bounds the work by the calculation's own count of passes, which, unlike a time limit, does
    // not depend on the machine. A change that lengthens the search can fail here although the
    // reason is still right.
    EXPECT_LT(r.passes, 2200);
}

// Infinity is reported in the same words as NaN, "is not a number", as the infinite_area row
// expects.
const double inf = std::numeric_limits<double>::infinity();
// Inside this namespace the name hides the C library function nan, so the table below gets the
// constant.
const double nan = std::numeric_limits<double>::quiet_NaN();

// The rows go from inputs refused by name to searches that fail later. With fy = −600 the sum 600
// + fy is 0. With As = −942 the steel force is −942·400 = −376800 N, while A's, stretched, could
// offset only 226·400 = 90400 N. The depth 5e-324 is the smallest positive double, so half of it
// rounds to 0 and the trial depth vanishes. The largest double as d gets past the inputs' check
// and fails only once the moment overflows.
INSTANTIATE_TEST_SUITE_P(
        Capacity, NoResult,
        testing::Values(FailureCase{"no_depth", with(firstWorkedCase(), &SectionData::d, 0),
                                    SectionType::Tipe1, "No result: d is 0"},
                        FailureCase{"no_width", with(firstWorkedCase(), &SectionData::b, 0),
                                    SectionType::Tipe1, "No result: b is 0"},
                        FailureCase{"no_width_base_up", with(firstWorkedCase(), &SectionData::b, 0),
                                    SectionType::Tipe2, "No result: b is 0"},
                        FailureCase{"no_height", with(firstWorkedCase(), &SectionData::h, 0),
                                    SectionType::Tipe2, "No result: h is 0"},
                        FailureCase{"balanced_depth_divides_by_zero",
                                    with(firstWorkedCase(), &SectionData::fy, -600),
                                    SectionType::Tipe1, "No result: fy is -600"},
                        FailureCase{"infinite_area", with(firstWorkedCase(), &SectionData::As, inf),
                                    SectionType::Tipe1, "No result: As is not a number"},
                        FailureCase{"nan_strength", with(firstWorkedCase(), &SectionData::fc, nan),
                                    SectionType::Tipe2, "No result: fc is not a number"},
                        FailureCase{"negative_steel_area_never_balances",
                                    with(firstWorkedCase(), &SectionData::As, -942),
                                    SectionType::Tipe1, "No result: no balance"},
                        FailureCase{"base_up_section_far_shallower_than_d",
                                    sectionWithInputs({400, 10, 60, 226, 520, 942, 400, 25}),
                                    SectionType::Tipe2, "No result: no balance"},
                        FailureCase{"huge_steel_area_bracket_runs_out",
                                    with(firstWorkedCase(), &SectionData::As, 10000000000),
                                    SectionType::Tipe1, "No result: no balance"},
                        FailureCase{"largest_depth_overflows",
                                    with(firstWorkedCase(), &SectionData::d,
                                         std::numeric_limits<double>::max()),
                                    SectionType::Tipe1, "No result: moment not finite"},
                        FailureCase{"negative_depth",
                                    with(firstWorkedCase(), &SectionData::d, -520),
                                    SectionType::Tipe2, "No result: no balance"},
                        // tests/calc's TrialDepthOfZeroEndsWithoutResult, both orientations.
                        FailureCase{"trial_depth_halves_to_zero",
                                    with(firstWorkedCase(), &SectionData::d, 5e-324),
                                    SectionType::Tipe1, "No result: the trial depth is 0"},
                        FailureCase{"trial_depth_halves_to_zero_base_up",
                                    with(firstWorkedCase(), &SectionData::d, 5e-324),
                                    SectionType::Tipe2, "No result: the trial depth is 0"}),
        test::rowName);

} // namespace
