/*
 * Turns doubles into text on top of the chars writers, and rewrites finished text for a reader.
 * formatFixed and formatScientific both end in signedText, which settles NaN, infinity and the
 * sign of a rounded zero, so the trimmed, floored, paired and power-of-ten texts built on them
 * inherit those rules. formatMoment and the shortest-text functions bypass it and treat zero and
 * sign themselves. The functions that take text do no rounding, so withDecimalMark and
 * powerOfTenText can be applied in either order. No state is kept between calls.
 */
#include "report/format.h"

#include "report/numberchars.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <string_view>

namespace tarvo {

namespace {

// A finite value's text as chars::fixed or chars::scientific writes it, without the sign of a
// value that rounds to zero; "nan", "inf" and "-inf" for the others.
std::string signedText(double value, std::string (*write)(double, int), int precision)
{
    // Settled before write is called, so a NaN with its sign bit set still reads "nan".
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    std::string text = write(value, precision);
    // A value that rounds to zero shows no sign.
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// The number a text of formatFixed reads, whatever the locale.
double readBack(const std::string &text)
{
    return chars::read(text);
}

} // namespace

std::string formatFixed(double value, int decimals)
{
    // One digit stands before the point in exponent form, so decimals + 1 significant digits keep
    // the same count after it. Infinity takes this branch and NaN the other; signedText names
    // both.
    if (std::abs(value) >= 1e21)
        return formatScientific(value, decimals + 1);
    return signedText(value, chars::fixed, decimals);
}

std::string formatScientific(double value, int digits)
{
    // The writer counts digits after the point, hence one less than the significant digits: 3
    // gives "3.12e-05". A count of 1 or lower gives none after the point.
    return signedText(value, chars::scientific, digits > 1 ? digits - 1 : 0);
}

std::string powerOfTenText(const std::string &exponentForm)
{
    const std::size_t e = exponentForm.find('e');
    // "nan", "inf" and fixed-form numbers hold no 'e' and leave here unchanged.
    if (e == std::string::npos || e == 0 || e + 1 >= exponentForm.size())
        return exponentForm;
    std::string mantissa = exponentForm.substr(0, e);
    std::string_view exponent = std::string_view(exponentForm).substr(e + 1);
    bool negative = false;
    if (exponent.front() == '+' || exponent.front() == '-') {
        negative = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    if (exponent.empty() || mantissa.find_first_not_of("-0123456789.,") != std::string::npos)
        return exponentForm;
    // Drops the padding of the exponent but keeps its last digit, so "05" becomes "5" and "00"
    // becomes "0", which the next test recognises as a factor of one.
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    if (exponent == "0")
        return mantissa;
    static constexpr std::array<const char *, 10> kRaised{"⁰", "¹", "²", "³", "⁴",
                                                          "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = std::move(mantissa) + "·10";
    if (negative)
        text += "⁻";
    for (const char digit : exponent) {
        if (digit < '0' || digit > '9')
            return exponentForm;
        text += kRaised[std::size_t(digit - '0')];
    }
    return text;
}

std::string formatPowerOfTen(double value, int digits)
{
    return powerOfTenText(formatScientific(value, digits));
}

std::string searchDepthText(double mm)
{
    const double size = std::abs(mm);
    // Zero is tested by itself because it lies below the 1e-3 limit and would otherwise show as an
    // exponent. NaN fails each comparison and reaches formatScientific.
    if (mm == 0 || (size >= 1e-3 && size < 1e15))
        return formatFixed(mm, 6);
    return formatScientific(mm, 7);
}

std::string trimmedFixed(double value, int decimals)
{
    std::string text = formatFixed(value, decimals);
    // Without a point the end zeros belong to the whole part, and 200 would shrink to "2"; with an
    // 'e' they belong to the exponent, and "1.00e+30" would become "1.00e+3".
    if (text.find('.') == std::string::npos || text.find('e') != std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string formatMoment(double kNm)
{
    if (!std::isfinite(kNm))
        return {};
    // Room for the sign, the leading zero, the largest double's 309 digits, the point and two
    // decimals; written only as far as the text goes.
    std::array<char, 400> buffer;
    // The digits start two places in, so that a leading zero and then a minus can be put in front
    // without moving them: -7.37 is written "7.37", then "07.37", then "-07.37".
    char *const first = buffer.data() + 2;
    char *const end = chars::fixedChars(first, buffer.data() + buffer.size(), std::abs(kNm), 2);
    if (end == first)
        return {};
    char *start = first;
    if (end - start < 5) // "7.37": one digit before the point
        *--start = '0';
    // A value that rounds to zero shows no sign.
    const std::string_view digits(start, std::size_t(end - start));
    if (std::signbit(kNm) && digits.find_first_not_of("0.") != std::string_view::npos)
        *--start = '-';
    return std::string(start, end);
}

char *shortestChars(char *first, char *last, double value, ShortestForm form)
{
    if (form == ShortestForm::EitherForm)
        return chars::shortestChars(first, last, value);
    return plainShortestChars(first, last, value);
}

char *plainShortestChars(char *first, char *last, double value)
{
    // Taken first because the integer path would be reached by zero too, and the sign of -0 must
    // not depend on the path chosen.
    if (value == 0) { // also -0
        *first = '0';
        return first + 1;
    }
    const double magnitude = std::abs(value);
    // A whole number that a double holds exactly is its own shortest text: its digits read back
    // exactly, and no other text of as few characters is nearer. Written as an integer, faster.
    if (magnitude < 9007199254740992.0 && std::trunc(value) == value)
        return std::to_chars(first, last, std::int64_t(value)).ptr;
    // NaN and infinity fail this range and go to shortestChars, as do the very small and very
    // large magnitudes.
    const bool plain = magnitude >= 1e-5 && magnitude < 1e16;
    return plain ? chars::shortestFixedChars(first, last, value)
                 : chars::shortestChars(first, last, value);
}

std::string shortestText(double value, ShortestForm form)
{
    if (form == ShortestForm::EitherForm)
        return chars::shortest(value);
    std::array<char, kShortestTextRoom> buffer{};
    char *end = shortestChars(buffer.data(), buffer.data() + buffer.size(), value, form);
    return std::string(buffer.data(), end);
}

std::string floorFixed(double value, int decimals)
{
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The floor is taken on the scaled value, so the rounding in formatFixed then finds a number
    // already at that decimal: 2093.47 with one decimal gives 20934.7, 20934 and "2093.4". A
    // negative value moves away from zero.
    return formatFixed(std::floor(value * scale) / scale, decimals);
}

std::pair<std::string, std::string> apart(double lower, double upper, int decimals)
{
    // The texts are compared as read back, not the values: 0.00396 and 0.004 both show "0.0040" at
    // four decimals, so five are used, "0.00396" and "0.00400". Both texts get the same number of
    // places. Values still equal in text at 17 places, or not in ascending order, fall through to
    // their shortest texts.
    for (int places = decimals; places <= 17; ++places) {
        std::string low = formatFixed(lower, places);
        std::string up = formatFixed(upper, places);
        if (readBack(low) < readBack(up))
            return {std::move(low), std::move(up)};
    }
    return {shortestText(lower), shortestText(upper)};
}

std::string withDecimalMark(std::string number, DecimalMark mark)
{
    if (mark == DecimalMark::Comma) {
        const std::size_t point = number.find('.');
        if (point != std::string::npos)
            number[point] = ',';
    }
    return number;
}

std::string_view writtenUnit(std::string_view unit)
{
    // A match returns a view of a literal, which lives as long as the program; otherwise the view
    // is the caller's own and lives only as long as its text.
    static constexpr std::pair<std::string_view, std::string_view> kWritten[]
            = {{"mm2", "mm²"}, {"mm4", "mm⁴"}, {"kN-m", "kN·m"}, {"N-mm", "N·mm"}};
    for (const auto &[ascii, written] : kWritten) {
        if (unit == ascii)
            return written;
    }
    return unit;
}

std::string withWrittenUnits(std::string_view text)
{
    // These must be the same units as in writtenUnit's table: one listed only there would stay in
    // ASCII within running text.
    static constexpr std::string_view kAscii[] = {"mm2", "mm4", "kN-m", "N-mm"};
    static constexpr std::string_view kPrime = "\u2032";
    // Only ASCII counts as part of a word, so a UTF-8 symbol next to a unit does not hide it; the
    // prime is therefore tested separately.
    const auto isWord = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                || c == '_';
    };
    std::string written;
    written.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        // A unit can only start where no word character precedes it, so the "N-mm" inside "kN-mm"
        // is left alone.
        if (i == 0 || !isWord(text[i - 1])) {
            for (const std::string_view unit : kAscii) {
                const std::size_t end = i + unit.size();
                if (text.substr(i, unit.size()) == unit
                    && (end == text.size()
                        || (!isWord(text[end]) && !text.substr(end).starts_with(kPrime)))) {
                    written += writtenUnit(unit);
                    i = end;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            written += text[i++];
    }
    return written;
}

} // namespace tarvo
