#include "report/format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tarvo {

namespace {

// The number a text of formatFixed reads, whatever the locale.
double readBack(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::string shortestText(double value)
{
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc())
        return {};
    return std::string(buffer.data(), end);
}

std::string floorFixed(double value, int decimals)
{
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return formatFixed(std::floor(value * scale) / scale, decimals);
}

std::pair<std::string, std::string> apart(double lower, double upper, int decimals)
{
    for (int places = decimals; places <= 17; ++places) {
        std::string low = formatFixed(lower, places);
        std::string up = formatFixed(upper, places);
        if (readBack(low) < readBack(up))
            return {std::move(low), std::move(up)};
    }
    return {shortestText(lower), shortestText(upper)};
}

} // namespace tarvo
