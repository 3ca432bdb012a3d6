#include "report/text.h"

#include <string_view>

namespace tarvo {

std::string withArguments(const char *text, const std::string &first, const std::string &second,
                          const std::string &third)
{
    return withArguments(text, std::vector<std::string>{first, second, third});
}

std::string withArguments(const char *text, const std::vector<std::string> &arguments)
{
    // Each mark is found in the text, not in an argument filled in before it.
    std::string filled;
    const std::string_view rest = text;
    std::size_t from = 0;
    while (from < rest.size()) {
        const std::size_t at = rest.find('%', from);
        if (at == std::string_view::npos || at + 1 >= rest.size()) {
            filled.append(rest.substr(from));
            break;
        }
        filled.append(rest.substr(from, at - from));
        const char digit = rest[at + 1];
        if (digit >= '1' && digit <= '9') {
            const auto index = std::size_t(digit - '1');
            if (index < arguments.size())
                filled.append(arguments[index]);
            else
                filled.append(rest.substr(at, 2));
        } else {
            filled.append(rest.substr(at, 2));
        }
        from = at + 2;
    }
    return filled;
}

std::string englishText(const CalcText &text)
{
    return withArguments(text.source, text.arguments);
}

std::string_view englishView(const CalcText &text, std::string &room)
{
    if (text.arguments.empty())
        return text.source;
    room = englishText(text);
    return room;
}

std::string translatedText(const CalcText &text, const Translate &translate, DecimalMark mark)
{
    // A template that is not marked is the same in every language.
    const std::string translated = text.marked ? translate(text.source) : std::string(text.source);
    std::vector<std::string> arguments = text.arguments;
    for (std::size_t i = 0; i < arguments.size() && i < 32; ++i) {
        if (text.markedArguments & (1u << i))
            arguments[i] = translate(arguments[i].c_str());
        else if (text.numberArguments & (1u << i))
            arguments[i] = withDecimalMark(std::move(arguments[i]), mark);
    }
    return withArguments(translated.c_str(), arguments);
}

} // namespace tarvo
