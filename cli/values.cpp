#include "cli/values.h"

namespace tarvo::cli {

std::string quoted(std::string_view text)
{
    return '"' + shownText(text) + '"';
}

std::optional<SectionType> parseTipe(std::string_view text)
{
    for (const OrientationInfo &orientation : kOrientations) {
        if (text == orientation.number)
            return orientation.type;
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
    return quoted(text) + " is not " + kOrientations[0].number + " or " + kOrientations[1].number;
}

} // namespace tarvo::cli
