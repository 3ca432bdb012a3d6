// The three section laws, exact to the last digit for the cases an engineer checks by hand.
#include "calc/section.h"

#include "support/tablerow.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvo;

namespace {

using test::PrintTo;

// One row of the Beta1 table. The test compares with EXPECT_EQ, so expected holds the exact
// double, rounding in the last digit included, and not a rounded design value.
struct Beta1Case
{
    const char *name;
    double fc;
    double expected;
};

class Beta1Table : public testing::TestWithParam<Beta1Case>
{
};

TEST_P(Beta1Table, GivesTheStressBlockFactor)
{
    EXPECT_EQ(Beta1(GetParam().fc), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
        Section, Beta1Table,
        testing::Values(Beta1Case{"ordinary_concrete", 25, 0.85},
                        Beta1Case{"upper_corner_30_still_flat", 30, 0.85},
                        Beta1Case{"negative_strength_flat", -5, 0.85},
                        Beta1Case{"just_into_the_slope", 31, 0.8428571428571429},
                        Beta1Case{"slope_37", 37, 0.7999999999999999},
                        Beta1Case{"slope_44", 44, 0.75}, Beta1Case{"slope_51", 51, 0.7},
                        Beta1Case{"lower_corner_58_still_sloping", 58, 0.6499999999999999},
                        Beta1Case{"just_past_58", 58.0001, 0.65},
                        Beta1Case{"high_strength", 60, 0.65}),
        test::rowName);

struct SteelCase
{
    const char *name;
    double fy;
    double reg;
    double expected;
};

class SteelTable : public testing::TestWithParam<SteelCase>
{
};

TEST_P(SteelTable, GivesTheSteelStress)
{
    SectionData s;
    s.fy = GetParam().fy;
    EXPECT_EQ(fSteel(s, GetParam().reg).stress, GetParam().expected);
}

// The stress is 200000 times the strain until it reaches fy: 0.0019 gives 380, and 400 is reached
// at 400/200000 = 0.002. From there it stays at fy. The last case keeps the rounding of the
// product.
INSTANTIATE_TEST_SUITE_P(
        Section, SteelTable,
        testing::Values(SteelCase{"no_strain", 400, 0, 0}, SteelCase{"elastic", 400, 0.001, 200},
                        SteelCase{"just_below_yield", 400, 0.0019, 380},
                        SteelCase{"exactly_at_yield_strain", 400, 0.002, 400},
                        SteelCase{"beyond_yield", 400, 0.003, 400},
                        SteelCase{"negative_strain_stays_elastic", 400, -0.001, -200},
                        SteelCase{"mild_steel_at_yield", 240, 0.0012, 240},
                        SteelCase{"mild_steel_rounding", 240, 0.00119, 238.00000000000003}),
        test::rowName);

struct BlockCase
{
    const char *name;
    SectionType type;
    double a;
    double Cc;
    double y0;
};

class BlockTable : public testing::TestWithParam<BlockCase>
{
};

// b = 300, h = 600, fc = 30.
TEST_P(BlockTable, GivesForceAndDepthOfTheBlock)
{
    SectionData s;
    s.b = 300;
    s.h = 600;
    s.fc = 30;
    const CompressionBlock block = HitungBlokDesak(s, GetParam().type, GetParam().a);
    EXPECT_EQ(block.Cc, GetParam().Cc);
    EXPECT_EQ(block.y0, GetParam().y0);
}

// Cc is 0.85 fc = 25.5 times the area of the block. At a = 150 with the apex up, the block is a
// triangle 75 wide at its foot: 5625 * 25.5 = 143437.5, with y0 at 2a/3 = 100. With the base up it
// is a trapezoid from 300 to 225 wide: 39375 * 25.5 = 1004062.5. Depths past h are not clamped: at
// 700 the foot width is -50 and enters the formula as it is.
INSTANTIATE_TEST_SUITE_P(
        Section, BlockTable,
        testing::Values(
                BlockCase{"apex_quarter_depth", SectionType::Tipe1, 150, 143437.5, 100},
                BlockCase{"base_quarter_depth", SectionType::Tipe2, 150, 1004062.5,
                          71.42857142857143},
                BlockCase{"apex_shallow", SectionType::Tipe1, 50, 15937.5, 33.333333333333336},
                BlockCase{"base_shallow", SectionType::Tipe2, 50, 366562.5, 24.637681159420293},
                BlockCase{"apex_whole_section", SectionType::Tipe1, 600, 2295000, 400},
                BlockCase{"base_whole_section", SectionType::Tipe2, 600, 2295000, 200},
                BlockCase{"apex_no_block", SectionType::Tipe1, 0, 0, 0},
                BlockCase{"apex_deeper_than_section", SectionType::Tipe1, 700, 3123750,
                          466.6666666666667},
                BlockCase{"base_deeper_than_section_negative_width", SectionType::Tipe2, 700,
                          2231250, 186.66666666666666}),
        test::rowName);

// This case stands outside BlockTable because NaN is unequal to itself, so an EXPECT_EQ on y0
// could not pass. With the apex up, the same zero depth gives y0 = 0.
TEST(Section, BaseBlockOfNoAreaHasNoForceAndNoDepth)
{
    SectionData s;
    s.b = 300;
    s.h = 600;
    s.fc = 30;
    const CompressionBlock block = HitungBlokDesak(s, SectionType::Tipe2, 0);
    EXPECT_EQ(block.Cc, 0);
    EXPECT_TRUE(std::isnan(block.y0));
}

} // namespace
