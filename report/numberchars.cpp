#include "report/numberchars.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#ifdef TARVO_DOUBLE_CHARCONV
#include <charconv>
#endif

namespace tarvo::chars {

namespace replacement {

namespace {

// printf's text of value in format, which takes a precision and the value.
std::string printed(const char *format, int precision, double value)
{
    std::array<char, 64> small{};
    const int length = std::snprintf(small.data(), small.size(), format, precision, value);
    if (length < 0)
        return {};
    if (std::size_t(length) < small.size())
        return std::string(small.data(), std::size_t(length));
    std::string text(std::size_t(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(std::size_t(length));
    return text;
}

// A decimal of |value|: digits d1 d2 ... dn standing for d1.d2...dn · 10^exponent.
struct Decimal
{
    std::string digits;
    int exponent = 0;
};

// The decimal of printf's "%.*e" text of a finite value, "-1.25e+02".
Decimal decimalOf(const std::string &exponentForm)
{
    Decimal decimal;
    std::size_t at = exponentForm.starts_with('-') ? 1 : 0;
    for (; at < exponentForm.size() && exponentForm[at] != 'e'; ++at) {
        if (exponentForm[at] != '.')
            decimal.digits += exponentForm[at];
    }
    decimal.exponent = std::atoi(exponentForm.c_str() + at + 1);
    return decimal;
}

// The decimal one unit of its last digit larger, as many digits long.
Decimal nextUp(Decimal decimal)
{
    std::size_t at = decimal.digits.size();
    while (at > 0 && decimal.digits[at - 1] == '9')
        decimal.digits[--at] = '0';
    if (at == 0) {
        decimal.digits.insert(0, 1, '1');
        decimal.digits.pop_back();
        ++decimal.exponent;
    } else {
        ++decimal.digits[at - 1];
    }
    return decimal;
}

std::string exponentText(const Decimal &decimal)
{
    std::string text(1, decimal.digits.front());
    if (decimal.digits.size() > 1)
        text += '.' + decimal.digits.substr(1);
    const int magnitude = std::abs(decimal.exponent);
    text += decimal.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

std::string plainText(const Decimal &decimal)
{
    const auto count = int(decimal.digits.size());
    const int exponent = decimal.exponent;
    if (exponent < 0)
        return "0." + std::string(std::size_t(-exponent - 1), '0') + decimal.digits;
    if (exponent >= count - 1)
        return decimal.digits + std::string(std::size_t(exponent - count + 1), '0');
    return decimal.digits.substr(0, std::size_t(exponent) + 1) + '.'
            + decimal.digits.substr(std::size_t(exponent) + 1);
}

double readDecimal(const Decimal &decimal)
{
    return std::strtod(exponentText(decimal).c_str(), nullptr);
}

// The decimal of count significant digits nearest to magnitude that reads back as it, if there
// is one. Where magnitude is a power of two, the doubles below it lie half as far apart as those
// above, so a decimal a little further away above it may read back where the nearest, below it,
// does not.
std::optional<Decimal> readingBack(double magnitude, int count)
{
    const Decimal nearest = decimalOf(printed("%.*e", count - 1, magnitude));
    const double nearestRead = readDecimal(nearest);
    if (nearestRead == magnitude)
        return nearest;
    int exponent = 0;
    const bool powerOfTwo = std::frexp(magnitude, &exponent) == 0.5 && magnitude > DBL_MIN;
    if (powerOfTwo && nearestRead < magnitude) {
        const Decimal above = nextUp(nearest);
        if (readDecimal(above) == magnitude)
            return above;
    }
    return std::nullopt;
}

} // namespace

std::string fixed(double value, int decimals)
{
    return printed("%.*f", decimals, value);
}

std::string scientific(double value, int decimals)
{
    return printed("%.*e", decimals, value);
}

namespace {

Decimal trimmed(Decimal decimal)
{
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

// The decimal of the fewest digits that reads back as magnitude, finite.
Decimal shortestDecimal(double magnitude)
{
    // The fewer digits a decimal has, the fewer read back: the least count is found by halving,
    // first between 15 digits and 17, from which every double reads back, where most lie.
    int fewest = 16;
    int most = 17;
    std::optional<Decimal> decimal = readingBack(magnitude, 15);
    if (decimal) {
        fewest = 1;
        most = 15;
    }
    while (fewest < most) {
        const int middle = (fewest + most) / 2;
        if (std::optional<Decimal> found = readingBack(magnitude, middle)) {
            decimal = std::move(found);
            most = middle;
        } else {
            fewest = middle + 1;
        }
    }
    if (!decimal || int(decimal->digits.size()) != most)
        decimal = readingBack(magnitude, most);
    return trimmed(*decimal);
}

} // namespace

namespace {

// The plain text of the shortest decimal of a finite magnitude: an integer beyond the doubles'
// every integer is written as its exact value.
std::string plainShortest(double magnitude, const Decimal &decimal)
{
    return magnitude >= 0x1p53 && decimal.exponent >= int(decimal.digits.size()) - 1
            ? printed("%.*f", 0, magnitude)
            : plainText(decimal);
}

} // namespace

std::string shortest(double value)
{
    if (!std::isfinite(value))
        return printed("%.*g", 0, value);
    const std::string sign = std::signbit(value) ? "-" : "";
    const double magnitude = std::abs(value);
    const Decimal decimal = shortestDecimal(magnitude);
    std::string plain = plainShortest(magnitude, decimal);
    std::string exponentForm = exponentText(decimal);
    return sign
            + (plain.size() <= exponentForm.size() ? std::move(plain) : std::move(exponentForm));
}

namespace {

// The text of value's magnitude with a minus before it where value is negative (-0 too). The
// sign goes in place: GCC 12 warns of an overlap that is not there in "-" + std::string&&.
std::string withSign(double value, std::string magnitude)
{
    if (std::signbit(value))
        magnitude.insert(magnitude.begin(), '-');
    return magnitude;
}

} // namespace

std::string shortestFixed(double value)
{
    if (!std::isfinite(value))
        return printed("%.*g", 0, value);
    const double magnitude = std::abs(value);
    return withSign(value, plainShortest(magnitude, shortestDecimal(magnitude)));
}

std::string shortestScientific(double value)
{
    if (!std::isfinite(value))
        return printed("%.*g", 0, value);
    return withSign(value, exponentText(shortestDecimal(std::abs(value))));
}

double read(std::string_view text)
{
    return reading(text).value;
}

Reading reading(std::string_view text)
{
    // The longest start of text that is a number: a sign, digits, a fraction, an exponent.
    std::size_t end = 0;
    if (end < text.size() && text[end] == '-')
        ++end;
    const auto digitsFrom = [&](std::size_t at) {
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at;
    };
    const std::size_t wholeEnd = digitsFrom(end);
    bool anyDigit = wholeEnd > end;
    end = wholeEnd;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = digitsFrom(end + 1);
        if (fractionEnd > end + 1 || anyDigit) {
            anyDigit = anyDigit || fractionEnd > end + 1;
            end = fractionEnd;
        }
    }
    if (!anyDigit)
        return {};
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t at = end + 1;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponentEnd = digitsFrom(at);
        if (exponentEnd > at)
            end = exponentEnd;
    }
    const std::string number(text.substr(0, end));
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    // from_chars leaves its value as it was, 0 here, for a number out of the doubles' range.
    if (errno == ERANGE && (std::isinf(value) || value == 0))
        return {0, end, true};
    return {value, end, false};
}

} // namespace replacement

#ifdef TARVO_DOUBLE_CHARCONV

namespace {

template<typename... Format> std::string charconv(double value, Format... format)
{
    std::array<char, 400> buffer{};
    const auto [end, error]
            = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    if (error != std::errc())
        return {};
    return std::string(buffer.data(), end);
}

} // namespace

std::string fixed(double value, int decimals)
{
    return charconv(value, std::chars_format::fixed, decimals);
}

std::string scientific(double value, int decimals)
{
    return charconv(value, std::chars_format::scientific, decimals);
}

std::string shortest(double value)
{
    return charconv(value);
}

std::string shortestScientific(double value)
{
    return charconv(value, std::chars_format::scientific);
}

std::string shortestFixed(double value)
{
    return charconv(value, std::chars_format::fixed);
}

char *fixedChars(char *first, char *last, double value, int decimals)
{
    const auto [end, error] = std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? end : first;
}

char *shortestChars(char *first, char *last, double value)
{
    const auto [end, error] = std::to_chars(first, last, value);
    return error == std::errc() ? end : first;
}

char *shortestFixedChars(char *first, char *last, double value)
{
    const auto [end, error] = std::to_chars(first, last, value, std::chars_format::fixed);
    return error == std::errc() ? end : first;
}

double read(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Reading reading(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument)
        return {};
    const auto length = std::size_t(end - text.data());
    if (error == std::errc::result_out_of_range)
        return {0, length, true};
    return {value, length, false};
}

bool standardLibrary()
{
    return true;
}

#else

std::string fixed(double value, int decimals)
{
    return replacement::fixed(value, decimals);
}

std::string scientific(double value, int decimals)
{
    return replacement::scientific(value, decimals);
}

std::string shortest(double value)
{
    return replacement::shortest(value);
}

std::string shortestScientific(double value)
{
    return replacement::shortestScientific(value);
}

std::string shortestFixed(double value)
{
    return replacement::shortestFixed(value);
}

namespace {

char *copied(char *first, char *last, const std::string &text)
{
    if (text.size() > std::size_t(last - first))
        return first;
    return std::copy(text.begin(), text.end(), first);
}

} // namespace

char *fixedChars(char *first, char *last, double value, int decimals)
{
    return copied(first, last, replacement::fixed(value, decimals));
}

char *shortestChars(char *first, char *last, double value)
{
    return copied(first, last, replacement::shortest(value));
}

char *shortestFixedChars(char *first, char *last, double value)
{
    return copied(first, last, replacement::shortestFixed(value));
}

double read(std::string_view text)
{
    return replacement::read(text);
}

Reading reading(std::string_view text)
{
    return replacement::reading(text);
}

bool standardLibrary()
{
    return false;
}

#endif

} // namespace tarvo::chars
