#include "vocabulary.h"

#include <utility>

namespace tarvo {

std::string withArguments(const char *text, const std::string &first, const std::string &second)
{
    std::string filled = text;
    for (const auto &[mark, argument] : {std::pair{"%1", &first}, std::pair{"%2", &second}}) {
        if (const std::size_t at = filled.find(mark); at != std::string::npos)
            filled.replace(at, 2, *argument);
    }
    return filled;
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
