// The results of 100,000 random realistic sections in both orientations, folded into one
// digest with the words of each status: the digest recorded from the calculation before its
// search was last changed, so one bit of one result, or one letter of a status, that moves
// shows here (tests/calc/capacity_digest_test.cpp folds the same results with the status as
// its enums).
#include "calc/capacity.h"
#include "report/format.h"
#include "report/vocabulary.h"

#include "support/digest.h"
#include "support/randomsections.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace tarvo;

namespace {

using test::Digest;

TEST(StatusDigest, RealisticSectionsKeepEveryBitAndEveryWordOfTheirResults)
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
            digest.text(englishText(statusText(r)));
            withResult += r.hasResult;
            under += failureModeText(r.failureMode) == kUnderReinforced;
            over += failureModeText(r.failureMode) == kOverReinforced;
        }
    }
    // A realistic section always balances, and the sample holds both failure modes.
    EXPECT_EQ(withResult, 2 * kSections);
    EXPECT_GT(under, kSections / 10);
    EXPECT_GT(over, kSections / 10);
    EXPECT_EQ(digest.value(), 0xb2d24724fc05562fu) << std::hex << digest.value();
}

} // namespace
