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

std::string numberToText(double value)
{
    if (value == 0)
        return "0"; // also for -0
    std::array<char, 400> buffer{};
    const double magnitude = std::abs(value);
    const bool plain = magnitude >= 1e-5 && magnitude < 1e16;
    const auto result = plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                              std::chars_format::fixed)
                              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

QString numberToQString(double value)
{
    return QString::fromStdString(numberToText(value));
}

} // namespace tarvo
