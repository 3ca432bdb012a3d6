// The replacement of <charconv> for doubles against the standard library's, on millions of
// values: random bit patterns of every magnitude, the numbers engineers type and the program
// computes, the powers of two (whose neighbours lie unevenly apart), ties and the extremes.
#include "report/numberchars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using namespace tarvo;

// count random bit patterns of every magnitude, from seed.
std::vector<double> randomBits(std::size_t count, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<double> values;
    while (values.size() < count) {
        const double bits = std::bit_cast<double>(random());
        if (std::isfinite(bits))
            values.push_back(bits);
    }
    return values;
}

// count decimals of a few digits, as typed, and as many results of arithmetic on them.
std::vector<double> typedAndComputed(std::size_t count)
{
    std::mt19937_64 random(19);
    std::uniform_int_distribution<int> digits(0, 99999);
    std::uniform_int_distribution<int> scale(-8, 8);
    std::vector<double> values;
    for (std::size_t i = 0; i < count; ++i) {
        const double typed = digits(random) * std::pow(10.0, scale(random));
        values.push_back(typed);
        values.push_back(typed / 7.0 * 0.85);
    }
    return values;
}

// The powers of two, whose neighbours lie unevenly apart, with their neighbours; ties of the
// fixed and exponent forms; integers about 2^53 and beyond; the extremes.
std::vector<double> specialValues()
{
    std::vector<double> values;
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        values.insert(values.end(),
                      {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL), -power});
    }
    for (int k = 0; k < 4096; ++k)
        values.push_back(k / 1024.0);
    for (std::int64_t k = -2000; k <= 2000; ++k)
        values.push_back(double((std::int64_t(1) << 53) + k * 997));
    values.insert(values.end(),
                  {0.0, -0.0, DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 1e21, 1e22, 1e23, 5e-324,
                   9007199254740993.0, 0.1, 0.3, 2.0 / 3.0});
    return values;
}

// Every form of every value as the replacement and the standard library write it, and what
// they read back of it; the number of values that differ.
std::size_t mismatchesOf(const std::vector<double> &values)
{
    std::size_t mismatches = 0;
    const auto differ
            = [&](const std::string &written, const std::string &expected, const char *form) {
                  if (written != expected && ++mismatches <= 10)
                      ADD_FAILURE() << form << ": " << written << " in place of " << expected;
              };
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double value = values[i];
        const std::string expected = chars::shortest(value);
        const std::string written = chars::replacement::shortest(value);
        differ(written, expected, "shortest");
        if (i % 2 == 0)
            differ(chars::replacement::shortestScientific(value), chars::shortestScientific(value),
                   "shortest exponent form");
        // The fixed and exponent forms with the digits the report uses, on a share of them.
        if (i % 8 == 1 && std::abs(value) < 1e22) {
            const int decimals = int(i / 8 % 6);
            differ(chars::replacement::fixed(value, decimals), chars::fixed(value, decimals),
                   "fixed");
        }
        if (i % 8 == 5) {
            const int decimals = int(i / 8 % 5);
            differ(chars::replacement::scientific(value, decimals),
                   chars::scientific(value, decimals), "exponent form");
        }
        if (i % 4 == 2)
            differ(chars::replacement::shortestFixed(value), chars::shortestFixed(value),
                   "shortest plain");
        if (i % 4 == 3) {
            // What is read, and how far, of the number with a unit after it.
            const std::string text = expected + "e MPa";
            const chars::Reading read = chars::replacement::reading(text);
            const chars::Reading standard = chars::reading(text);
            if ((read.value != standard.value || read.length != standard.length
                 || read.outOfRange != standard.outOfRange)
                && ++mismatches <= 10)
                ADD_FAILURE() << "reading " << text;
        }
    }
    return mismatches;
}

// Whether the C library reads a decimal text to the double nearest to it, where that is hard: the
// text of 16 digits just below 2^-792 lies nearer the double below it, whose neighbours are half
// as far apart as those above. The replacement stands on the C library's strtod and printf.
bool cLibraryReadsExactly()
{
    return std::strtod("3.839223843572815e-239", nullptr)
            == std::nextafter(std::ldexp(1.0, -792), 0.0);
}

class NumberCharsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!chars::standardLibrary())
            GTEST_SKIP() << "this standard library has no <charconv> for doubles to compare";
        // Windows' C run time under wine reads such texts to the wrong neighbour. There the
        // programs use <charconv> itself, and the replacement is for a library without it, as
        // emscripten's, whose C library reads exactly.
        if (!cLibraryReadsExactly())
            GTEST_SKIP() << "this C library's strtod rounds some texts to the wrong double";
    }
};

// Two halves of a million, which CTest runs side by side.
TEST_F(NumberCharsTest, RandomBitPatternsAsTheStandardLibraryWritesThem)
{
    EXPECT_EQ(mismatchesOf(randomBits(500000, 20270104)), 0u);
}

TEST_F(NumberCharsTest, MoreRandomBitPatternsAsTheStandardLibraryWritesThem)
{
    EXPECT_EQ(mismatchesOf(randomBits(500000, 29)), 0u);
}

TEST_F(NumberCharsTest, TypedAndComputedNumbersAsTheStandardLibraryWritesThem)
{
    EXPECT_EQ(mismatchesOf(typedAndComputed(500000)), 0u);
}

TEST_F(NumberCharsTest, PowersOfTwoTiesAndExtremesAsTheStandardLibraryWritesThem)
{
    EXPECT_EQ(mismatchesOf(specialValues()), 0u);
}

TEST(NumberCharsReadTest, ReplacementReadsOnlyTheNumberAtTheStart)
{
    struct Case
    {
        const char *name;
        const char *text;
        double value;
        std::size_t length;
        bool outOfRange;
    };
    const Case cases[] = {
            {"a plain decimal", "152.12", 152.12, 6, false},
            {"an exponent form", "-2.5e-3", -2.5e-3, 7, false},
            {"a unit after the number", "25 MPa", 25, 2, false},
            {"a second point ends the number", "1.2.3", 1.2, 3, false},
            {"an exponent without digits is no exponent", "4e", 4, 1, false},
            {"a point with no digits after it", "7.", 7, 2, false},
            {"no number", "kN", 0, 0, false},
            {"a sign alone", "-", 0, 0, false},
            {"a number beyond the doubles", "1e400", 0, 5, true},
            {"a number that would read as 0", "1e-400", 0, 6, true},
    };
    for (const Case &c : cases) {
        const chars::Reading read = chars::replacement::reading(c.text);
        EXPECT_EQ(read.value, c.value) << c.name;
        EXPECT_EQ(read.length, c.length) << c.name;
        EXPECT_EQ(read.outOfRange, c.outOfRange) << c.name;
        EXPECT_EQ(chars::replacement::read(c.text), c.value) << c.name;
        if (chars::standardLibrary()) {
            const chars::Reading standard = chars::reading(c.text);
            EXPECT_EQ(standard.value, c.value) << c.name;
            EXPECT_EQ(standard.length, c.length) << c.name;
            EXPECT_EQ(standard.outOfRange, c.outOfRange) << c.name;
        }
    }
}

} // namespace
