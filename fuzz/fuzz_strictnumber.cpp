// The strict number parse of the command line: it takes exactly the texts that are one whole
// number within the range of a double, and reads them as the forgiving parse of the boxes does;
// every finite number written as text is taken back exactly. A text the batch copies as the
// number text of its value is that text.
#include "data/numbertext.h"

#include "require.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

using namespace tarvo;

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the text is [+-] (digits [. digits] | . digits) [(e|E) [+-] digits], read by hand.
bool isOneNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

bool sameBits(double x, double y)
{
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // libFuzzer's buffer is exactly size bytes long, so a read past the text is a heap overflow.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<double> strict = parseStrictNumber(text);
    if (!isOneNumber(text)) {
        require(!strict, "a text that is not one whole number is refused");
    } else if (strict) {
        require(std::isfinite(*strict), "a number taken is finite");
        require(sameBits(*strict, parseLeadingNumber(text)),
                "a number taken reads as the forgiving parse reads it");
    } else {
        // Only a number beyond the range of a double is refused; the forgiving parse gives 0.
        require(parseLeadingNumber(text) == 0, "a whole number is refused only out of range");
    }

    if (isNumberText(text)) {
        require(strict && numberToText(*strict) == text,
                "a text said to be the number text of its value is");
    }

    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x)) {
            const std::optional<double> back = parseStrictNumber(numberToText(x));
            require(back.has_value(), "a number written as text is taken");
            // -0 is written as "0".
            require(x == 0 ? *back == 0 : sameBits(*back, x),
                    "a number written as text reads back exactly");
            // to_chars's shortest text: plain from 1e-5 to 1e16, either form beyond.
            std::array<char, 64> buffer{};
            char *first = buffer.data();
            char *last = first + buffer.size();
            const double magnitude = std::abs(x);
            const char *end = magnitude >= 1e-5 && magnitude < 1e16
                    ? std::to_chars(first, last, x, std::chars_format::fixed).ptr
                    : std::to_chars(first, last, x).ptr;
            require(x == 0 || numberToText(x) == std::string_view(first, std::size_t(end - first)),
                    "a number is written as its shortest text");
        }
    }
    return 0;
}
