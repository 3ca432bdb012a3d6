/*
 * Fills the numbered marks of message templates and builds the result label's texts with them. The
 * three-string withArguments and englishText both go through the vector form, which scans the
 * template once from left to right. everyStatusText walks kNoResults, the table noResultText takes
 * its templates from, so a reason added there is listed too.
 */
#include "calc/vocabulary.h"

#include <string_view>

namespace tarvo {

std::string withArguments(const char *text, const std::string &first, const std::string &second,
                          const std::string &third)
{
    // All three strings are passed even when defaulted, so an unused %2 or %3 becomes empty here,
    // while %4 stays.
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
        // A '%' that ends the text has no digit to read, so the tail is copied unchanged.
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
        // A mark is two characters: "%12" is %1 followed by "2", and "%%1" stays as it is.
        from = at + 2;
    }
    return filled;
}

std::string englishText(const CalcText &text)
{
    return withArguments(text.source, text.arguments);
}

const char *noResultTemplate(NoResult reason)
{
    for (const NoResultInfo &info : kNoResults) {
        if (info.reason == reason)
            return info.text;
    }
    return "";
}

std::string noResultText(NoResult reason, std::size_t input)
{
    return withArguments(noResultTemplate(reason),
                         input < kInputInfo.size() ? kInputInfo[input].symbol : "");
}

std::vector<std::string> everyStatusText()
{
    std::vector<std::string> texts{failureModeText(FailureMode::UnderReinforced),
                                   failureModeText(FailureMode::OverReinforced)};
    for (const NoResultInfo &info : kNoResults) {
        if (info.reason == NoResult::InputNotANumber) {
            for (std::size_t i = 0; i < kInputInfo.size(); ++i)
                texts.push_back(noResultText(info.reason, i));
        } else {
            texts.push_back(noResultText(info.reason));
        }
    }
    return texts;
}

} // namespace tarvo
