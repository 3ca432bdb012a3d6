#include "report/numbertext.h"

#include "report/numberchars.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tarvo {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a short plain decimal, digits with an optional fraction and at most 15 digits
// in all ("820", "1338.1"), or nothing for any other text. Its digits as a whole number and the
// power of ten it is divided by are both exact doubles, so the one rounding of the division
// gives the double nearest to the text, as from_chars does; only faster, for the batch.
std::optional<double> shortDecimal(std::string_view text)
{
    static constexpr std::array<double, 16> powers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = -1; // digits after the point; -1 before the point
    for (const char c : text) {
        if (isDigit(c)) {
            digits = digits * 10 + std::uint64_t(c - '0');
            if (++count > 15)
                return std::nullopt;
            if (fraction >= 0)
                ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0)
        return std::nullopt;
    const double whole = double(digits);
    return fraction > 0 ? whole / powers[std::size_t(fraction)] : whole;
}

} // namespace

namespace {

// The leading number of a text and how much of the text it takes: the blanks, the sign and the
// number with its fraction and exponent; a length of 0 when the text holds no leading number.
struct LeadingNumber
{
    double value = 0;
    std::size_t length = 0;
};

LeadingNumber readLeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // from_chars would also take "inf" and "nan"; a number here starts with a digit or with
    // a period and a digit.
    const std::string_view rest = text.substr(i);
    const bool startsNumber = (!rest.empty() && isDigit(rest[0]))
            || (rest.size() > 1 && rest[0] == '.' && isDigit(rest[1]));
    if (!startsNumber)
        return {};

    const chars::Reading read = chars::reading(rest);
    // A number beyond the range of a double reads as 0, though its text is read to its end.
    const std::size_t length = i + read.length;
    if (read.outOfRange || !std::isfinite(read.value))
        return {0, length};
    return {negative ? -read.value : read.value, length};
}

} // namespace

double parseLeadingNumber(std::string_view text)
{
    return readLeadingNumber(text).value;
}

std::size_t leadingNumberLength(std::string_view text)
{
    return readLeadingNumber(text).length;
}

std::optional<double> parseStrictNumber(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    // from_chars would also take "inf" and "nan", and a second sign.
    const std::string_view rest = text.substr(i);
    const bool startsNumber = (!rest.empty() && isDigit(rest[0]))
            || (rest.size() > 1 && rest[0] == '.' && isDigit(rest[1]));
    if (!startsNumber)
        return std::nullopt;

    if (const std::optional<double> short_ = shortDecimal(rest))
        return negative ? -*short_ : *short_;

    const chars::Reading read = chars::reading(rest);
    // from_chars reports a number that rounds to infinity or, from non-zero digits, to 0 as
    // out of range.
    if (read.outOfRange || read.length != rest.size() || !std::isfinite(read.value))
        return std::nullopt;
    return negative ? -read.value : read.value;
}

bool isNumberText(std::string_view text)
{
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const std::size_t wholeDigits = i - wholeStart;
    if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeStart] == '0'))
        return false;
    const bool zeroWhole = text[wholeStart] == '0';
    if (i == text.size()) // a whole number; "-0" is written "0"
        return wholeDigits <= 15 && !(zeroWhole && wholeStart == 1);
    if (text[i] != '.')
        return false;
    const std::size_t fractionStart = ++i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const std::size_t fractionDigits = i - fractionStart;
    if (i != text.size() || fractionDigits == 0 || text.back() == '0')
        return false;
    if (!zeroWhole)
        return wholeDigits + fractionDigits <= 15;
    // 0.000012: the zeros after the point are no significant digits; from 1e-5 down, the
    // number text is in exponent form.
    const std::size_t zeros = text.find_first_not_of('0', fractionStart) - fractionStart;
    return zeros <= 4 && fractionDigits - zeros <= 15;
}

char *numberToChars(char *first, char *last, double value)
{
    if (value == 0) { // also -0
        *first = '0';
        return first + 1;
    }
    const double magnitude = std::abs(value);
    // A whole number that a double holds exactly is its own shortest text: its digits read back
    // exactly, and no other text of as few characters is nearer. Written as an integer, faster.
    if (magnitude < 9007199254740992.0 && std::trunc(value) == value)
        return std::to_chars(first, last, std::int64_t(value)).ptr;
    const bool plain = magnitude >= 1e-5 && magnitude < 1e16;
    return plain ? chars::shortestFixedChars(first, last, value)
                 : chars::shortestChars(first, last, value);
}

std::string numberToText(double value)
{
    std::array<char, kNumberTextRoom> buffer{};
    char *end = numberToChars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

} // namespace tarvo
