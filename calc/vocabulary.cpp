#include "vocabulary.h"

namespace tarvo {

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
    std::string text = noResultTemplate(reason);
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, input < kInputInfo.size() ? kInputInfo[input].symbol : "");
    return text;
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
