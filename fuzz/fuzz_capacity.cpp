// The calculation on any eight inputs, zero, negative, huge, tiny, infinite or not a number,
// and either orientation: it ends, after a bounded search, with either a finite moment and a
// failure mode or no moment and a reason. Any number shows in the moment's picture.
#include "calc/capacity.h"
#include "report/format.h"
#include "report/vocabulary.h"

#include "require.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace tarvo;

namespace {

// "00.00": an optional minus, at least two digits, a period and exactly two digits.
bool isMomentPicture(const std::string &text)
{
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    if (text.size() < first + 5 || text[text.size() - 3] != '.')
        return false;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (i != text.size() - 3 && (text[i] < '0' || text[i] > '9'))
            return false;
    }
    return true;
}

void requireMomentPicture(double kNm)
{
    const std::string text = formatMoment(kNm);
    if (!std::isfinite(kNm)) {
        require(text.empty(), "a moment that is no number shows nothing");
        return;
    }
    require(isMomentPicture(text), "a moment shows in the picture 00.00");
    double back = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
    require(error == std::errc() && end == text.data() + text.size(), "the picture is a number");
    require(std::abs(back - kNm) <= 0.005 * (1 + 1e-9) + std::abs(kNm) * 1e-15,
            "the picture is the moment rounded to the hundredth");
    require(text.starts_with('-') == (back < 0), "only a moment below zero shows a minus");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // b, h, d', A's, d, As, fy, fc as raw doubles, then the orientation; missing bytes are 0.
    std::array<std::uint8_t, 8 * sizeof(double) + 1> bytes{};
    if (size > 0)
        std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    std::array<double, 8> inputs;
    std::memcpy(inputs.data(), bytes.data(), sizeof inputs);
    const SectionData s = sectionWithInputs(inputs);
    const SectionType type = bytes.back() % 2 == 0 ? SectionType::Tipe1 : SectionType::Tipe2;

    const CapacityResult r = computeCapacity(s, type);
    const std::string moment = momentText(r);
    const std::string status = englishText(statusText(r));
    if (r.hasResult) {
        require(std::isfinite(r.Mn), "a result has a finite moment");
        require(!moment.empty(), "a result shows a moment");
        require(moment == formatMoment(r.Mn), "the moment text is the moment's picture");
        require(status == kUnderReinforced || status == kOverReinforced,
                "a result shows a failure mode");
        require(failureModeText(r.failureMode) == status, "the failure mode is the status");
    } else {
        require(moment.empty(), "no result shows no moment");
        require(status.starts_with("No result:"), "no result gives a reason");
    }
    require(r.passes <= 2200, "the search is bounded");
    requireMomentPicture(inputs[0]);
    return 0;
}
