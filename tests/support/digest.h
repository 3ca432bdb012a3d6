// A digest of results: FNV-1a, 64 bits, for the tests that fold many results into one recorded
// value.
#pragma once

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

} // namespace tarvo::test
