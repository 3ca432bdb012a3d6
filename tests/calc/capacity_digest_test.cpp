// The results of 100,000 random realistic sections in both orientations, folded into one
// digest, the status as its enums. The expected digest was recorded from the same calculation
// as tests/report/status_digest_test.cpp's, which folds the same results with the status's
// words and was recorded before the search was last changed; any change to the search, its
// formulas or their order that moves one bit of one result of a realistic section shows here.
#include "calc/capacity.h"

#include "support/digest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using namespace tarvo;

namespace {

// The standard fixes the 10000th output of a default-seeded std::mt19937_64, so the sections
// below are the same with every standard library.
TEST(CapacityDigest, GeneratorIsTheStandardMersenneTwister)
{
    std::mt19937_64 engine;
    engine.discard(9999);
    EXPECT_EQ(engine(), 9981545732273789042u);
}

TEST(CapacityDigest, RealisticSectionsKeepEveryBitOfTheirResults)
{
    const test::SectionsFold fold
            = test::foldRealisticSections([](test::Digest &digest, const CapacityResult &r) {
                  digest.word(std::uint64_t(r.hasResult));
                  digest.word(std::uint64_t(r.failureMode));
                  digest.word(std::uint64_t(r.noResult));
              });
    // A realistic section always balances, and the sample holds both failure modes.
    constexpr int kSections = test::kRealisticSections;
    EXPECT_EQ(fold.withResult, 2 * kSections);
    EXPECT_GT(fold.under, kSections / 10);
    EXPECT_GT(fold.over, kSections / 10);
    EXPECT_EQ(fold.digest, 0x812c8687630a06ddu) << std::hex << fold.digest;
}

} // namespace
