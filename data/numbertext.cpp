#include "numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tarvo {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double parseLeadingNumber(std::string_view text)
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
        return 0;

    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value,
                                              std::chars_format::general);
    if (error != std::errc() || !std::isfinite(value))
        return 0;
    return negative ? -value : value;
}

double parseLeadingNumber(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return parseLeadingNumber(std::string_view(utf8.constData(), std::size_t(utf8.size())));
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

    double value = 0;
    const char *last = rest.data() + rest.size();
    const auto [end, error] = std::from_chars(rest.data(), last, value, std::chars_format::general);
    // from_chars reports a number that rounds to infinity or, from non-zero digits, to 0 as
    // out of range.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

char *numberToChars(char *first, char *last, double value)
{
    if (value == 0) { // also -0
        *first = '0';
        return first + 1;
    }
    const double magnitude = std::abs(value);
    const bool plain = magnitude >= 1e-5 && magnitude < 1e16;
    const auto result = plain ? std::to_chars(first, last, value, std::chars_format::fixed)
                              : std::to_chars(first, last, value);
    return result.ec == std::errc() ? result.ptr : first;
}

std::string numberToText(double value)
{
    std::array<char, kNumberTextRoom> buffer{};
    char *end = numberToChars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

QString numberToQString(double value)
{
    return QString::fromStdString(numberToText(value));
}

} // namespace tarvo
