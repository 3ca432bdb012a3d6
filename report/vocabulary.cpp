/*
 * Turns the outcome of a capacity calculation into words by looking up its reason, warning or
 * section type in tables. statusText is the centre: it gives the stored failure mode when there is
 * a result, and otherwise the template of the reason with its argument. noResultText and
 * everyStatusText go through it, so their wording cannot drift from that of a real result.
 */
#include "report/vocabulary.h"

#include "report/format.h"

#include <string_view>

namespace tarvo {

const char *noResultTemplate(NoResult reason)
{
    for (const NoResultInfo &info : kNoResults) {
        if (info.reason == reason)
            return info.text;
    }
    // An unlisted reason gives an empty template, not null, so withArguments can still read it.
    return "";
}

std::string noResultText(NoResult reason, std::size_t input)
{
    // The other fields keep their defaults; hasResult has to be false among them for statusText to
    // reach the reason.
    CapacityResult result;
    result.noResult = reason;
    result.noResultInput = input;
    return englishText(statusText(result));
}

std::vector<std::string> everyStatusText()
{
    std::vector<std::string> texts{failureModeText(FailureMode::UnderReinforced),
                                   failureModeText(FailureMode::OverReinforced)};
    for (const NoResultInfo &info : kNoResults) {
        // This reason names an input, so it yields one text for each entry of kInputInfo.
        if (info.reason == NoResult::InputNotANumber) {
            for (std::size_t i = 0; i < kInputInfo.size(); ++i)
                texts.push_back(noResultText(info.reason, i));
        } else {
            texts.push_back(noResultText(info.reason));
        }
    }
    return texts;
}

const char *typeCaption(SectionType type)
{
    return orientationInfo(type).caption;
}

const char *typeDescription(SectionType type)
{
    return orientationInfo(type).description;
}

std::string momentText(const CapacityResult &result)
{
    return result.hasResult ? formatMoment(result.Mn) : std::string();
}

CalcText statusText(const CapacityResult &result)
{
    // The failure mode's text is stored, the same in every language.
    if (result.hasResult)
        return {.source = failureModeText(result.failureMode), .arguments = {}, .marked = false};
    // %1 is the input that is not a number (InputNotANumber), or the fy that the balanced depth
    // divides by zero at (BalancedDivisor).
    if (result.noResult == NoResult::BalancedDivisor)
        return {noResultTemplate(result.noResult), {shortestText(-kBalancedStrainConstant)}};
    const std::size_t input = result.noResultInput;
    // The symbol is passed whatever the reason, and a template without %1 ignores it. An index
    // beyond kInputInfo fills the mark with nothing.
    return {noResultTemplate(result.noResult),
            {input < kInputInfo.size() ? kInputInfo[input].symbol : ""}};
}

const char *warningText(InputWarning warning)
{
    for (const InputWarningInfo &info : kInputWarnings) {
        if (info.warning == warning)
            return info.text;
    }
    return "";
}

} // namespace tarvo
