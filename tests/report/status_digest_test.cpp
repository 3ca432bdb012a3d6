// The results of 100,000 random realistic sections in both orientations, folded into one
// digest with the words of each status: the digest recorded from the calculation before its
// search was last changed, so one bit of one result, or one letter of a status, that moves
// shows here (tests/calc/capacity_digest_test.cpp folds the same results with the status as
// its enums).
#include "calc/capacity.h"
#include "report/format.h"
#include "report/vocabulary.h"

#include "support/digest.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace tarvo;

namespace {

TEST(StatusDigest, RealisticSectionsKeepEveryBitAndEveryWordOfTheirResults)
{
    const test::SectionsFold fold
            = test::foldRealisticSections([](test::Digest &digest, const CapacityResult &r) {
                  digest.text(englishText(statusText(r)));
              });
    // A realistic section always balances, and the sample holds both failure modes.
    constexpr int kSections = test::kRealisticSections;
    EXPECT_EQ(fold.withResult, 2 * kSections);
    EXPECT_GT(fold.under, kSections / 10);
    EXPECT_GT(fold.over, kSections / 10);
    EXPECT_EQ(fold.digest, 0xb2d24724fc05562fu) << std::hex << fold.digest;
}

} // namespace
