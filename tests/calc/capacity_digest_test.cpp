// The results of 100,000 random realistic sections in both orientations, folded into one
// digest. The expected digest was recorded from the calculation before its search was last
// changed; any change to the search, its formulas or their order that moves one bit of one
// result of a realistic section shows here.
#include "calc/capacity.h"
#include "report/format.h"
#include "report/vocabulary.h"

#include "support/randomsections.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

using namespace tarvo;

namespace {

// FNV-1a, 64 bits, fed byte by byte in an order that does not depend on the machine.
class Digest
{
public:
    void byte(std::uint8_t b)
    {
        value_ ^= b;
        value_ *= 0x100000001b3u;
    }
    void word(std::uint64_t w)
    {
        for (int i = 0; i < 8; ++i)
            byte(std::uint8_t(w >> (8 * i)));
    }
    void number(double x) { word(std::bit_cast<std::uint64_t>(x)); }
    void text(const std::string &s)
    {
        for (const char ch : s)
            byte(std::uint8_t(ch));
        byte(0);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325u;
};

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
