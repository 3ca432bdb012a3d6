// The number text of the input boxes and of default.txt: any text parses to a finite number
// without reading past its end, a text that does not start with a number gives 0, and every
// finite number written as text reads back as exactly the same number. A box's text reads as
// the same bytes in the file do. The start of a text that the parse reads, by its length, gives
// the same number as the whole text.
#include "data/numbertext.h"

#include "require.h"

#include <bit>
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

// Whether the text, after leading blanks and an optional sign, starts like a number.
bool startsWithNumber(std::string_view text)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return false;
    if (text[i] == '-' || text[i] == '+')
        ++i;
    if (i < text.size() && isDigit(text[i]))
        return true;
    return i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // libFuzzer's buffer is exactly size bytes long, so a read past the text is a heap overflow.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double parsed = parseLeadingNumber(text);
    require(std::isfinite(parsed), "a parsed number is finite");
    if (!startsWithNumber(text))
        require(parsed == 0, "a text without a leading number gives 0");
    const double fromBox = parseLeadingNumber(QString::fromUtf8(text.data(), qsizetype(size)));
    require(std::bit_cast<std::uint64_t>(fromBox) == std::bit_cast<std::uint64_t>(parsed),
            "a box's text and the same bytes in the file give the same number");

    const std::size_t read = leadingNumberLength(text);
    require(read <= size, "the start that is read lies in the text");
    require((read > 0) == startsWithNumber(text), "a start is read where a number starts");
    const double start = parseLeadingNumber(text.substr(0, read));
    require(std::bit_cast<std::uint64_t>(start) == std::bit_cast<std::uint64_t>(parsed),
            "the start that is read gives the number of the whole text");

    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x)) {
            const double back = parseLeadingNumber(numberToText(x));
            // -0 is written as "0".
            require(x == 0 ? back == 0
                           : std::bit_cast<std::uint64_t>(back) == std::bit_cast<std::uint64_t>(x),
                    "a number written as text reads back exactly");
        }
    }
    return 0;
}
