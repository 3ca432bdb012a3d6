/*
 * Maps tipe texts to orientations and back through the orientation table, and words the refusal of
 * a text that is no number or no tipe. Both refusals pass the user's text through quoted().
 */
#include "cli/values.h"

#include <array>

namespace tarvo::cli {

std::string quoted(std::string_view text)
{
    return '"' + shownText(text) + '"';
}

std::optional<SectionType> parseTipe(std::string_view text)
{
    // The names with their lengths, known before the batch reads its first row.
    static constexpr auto kNumbers = [] {
        std::array<std::string_view, kOrientations.size()> numbers;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = kOrientations[i].number;
        return numbers;
    }();
    // The whole text has to match: "01" or "1 " gives nothing.
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        if (text == kNumbers[i])
            return kOrientations[i].type;
    }
    return std::nullopt;
}

const char *tipeText(SectionType type)
{
    return orientationInfo(type).number;
}

std::string notANumber(std::string_view text)
{
    return quoted(text) + " is not a number";
}

std::string notATipe(std::string_view text)
{
    // Names the first two orientations only, so a third in kOrientations needs new wording here.
    return quoted(text) + " is not " + kOrientations[0].number + " or " + kOrientations[1].number;
}

} // namespace tarvo::cli
