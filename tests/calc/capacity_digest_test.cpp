// The results of 100,000 random realistic sections in both orientations, folded into one
// digest, the status as its enums. The expected digest was recorded from the same calculation
// as tests/report/status_digest_test.cpp's, which folds the same results with the status's
// words and was recorded before the search was last changed; any change to the search, its
// formulas or their order that moves one bit of one result of a realistic section shows here.
#include "calc/capacity.h"

#include "support/digest.h"
#include "support/randomsections.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using namespace tarvo;

namespace {

using test::Digest;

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
    test::RandomSections sections(20240611);
    Digest digest;
    int withResult = 0;
    int under = 0;
    int over = 0;
    constexpr int kSections = 100000;
    for (int i = 0; i < kSections; ++i) {
        const SectionData s = sections.next();
        for (const SectionType type : {SectionType::Tipe1, SectionType::Tipe2}) {
            const CapacityResult r = computeCapacity(s, type);
            digest.number(r.Mn);
            digest.number(r.c);
            digest.number(r.a);
            digest.number(r.aBal);
            digest.word(std::uint64_t(r.passes));
            digest.word(std::uint64_t(r.hasResult));
            digest.word(std::uint64_t(r.failureMode));
            digest.word(std::uint64_t(r.noResult));
            withResult += r.hasResult;
            under += r.failureMode == FailureMode::UnderReinforced;
            over += r.failureMode == FailureMode::OverReinforced;
        }
    }
    // A realistic section always balances, and the sample holds both failure modes.
    EXPECT_EQ(withResult, 2 * kSections);
    EXPECT_GT(under, kSections / 10);
    EXPECT_GT(over, kSections / 10);
    EXPECT_EQ(digest.value(), 0x812c8687630a06ddu) << std::hex << digest.value();
}

} // namespace
