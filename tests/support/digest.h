// A digest of results: FNV-1a, 64 bits, for the tests that fold many results into one recorded
// value, and the fold of the realistic sections' capacities.
#pragma once

#include "calc/capacity.h"
#include "support/randomsections.h"

#include <bit>
#include <cstdint>
#include <string>

namespace tarvo::test {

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

// The capacities of kRealisticSections random realistic sections in both orientations, folded:
// each result's Mn, c, a, aBal and passes, then its status as foldStatus(digest, result)
// writes it; and how many have a result, and of which failure mode.
struct SectionsFold
{
    std::uint64_t digest = 0;
    int withResult = 0;
    int under = 0;
    int over = 0;
};

inline constexpr int kRealisticSections = 100000;

template<class FoldStatus> SectionsFold foldRealisticSections(FoldStatus foldStatus)
{
    RandomSections sections(20240611);
    Digest digest;
    SectionsFold fold;
    for (int i = 0; i < kRealisticSections; ++i) {
        const SectionData s = sections.next();
        for (const SectionType type : {SectionType::Tipe1, SectionType::Tipe2}) {
            const CapacityResult r = computeCapacity(s, type);
            digest.number(r.Mn);
            digest.number(r.c);
            digest.number(r.a);
            digest.number(r.aBal);
            digest.word(std::uint64_t(r.passes));
            foldStatus(digest, r);
            fold.withResult += r.hasResult;
            fold.under += r.failureMode == FailureMode::UnderReinforced;
            fold.over += r.failureMode == FailureMode::OverReinforced;
        }
    }
    fold.digest = digest.value();
    return fold;
}

} // namespace tarvo::test
