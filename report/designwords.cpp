#include "report/designwords.h"

#include "report/format.h"

#include "calc/balanced.h"

#include <cmath>

namespace tarvo {

namespace {

// The notes of the search for As,req.
const char *requiredAreaTemplate(RequiredAreaKind kind)
{
    switch (kind) {
    case RequiredAreaKind::Found:
        return QT_TRANSLATE_NOOP(
                "Calculation",
                "the least whole area of tension steel, the other inputs as they are, for which "
                "φMn ≥ Mu and the beam limit holds");
    case RequiredAreaKind::NoDesignMoment:
        return QT_TRANSLATE_NOOP("Calculation", "As,req needs a design moment Mu");
    case RequiredAreaKind::NoResult:
        return QT_TRANSLATE_NOOP("Calculation", "no As,req: the section has no result");
    case RequiredAreaKind::NoAreaMeetsLimit:
        return QT_TRANSLATE_NOOP("Calculation",
                                 "no area of tension steel meets the beam limit, not even As = 0");
    case RequiredAreaKind::BeyondLimit:
        return QT_TRANSLATE_NOOP(
                "Calculation",
                "Mu is more than φMn at the beam limit, %1 kN-m: add compression steel or deepen "
                "the section");
    case RequiredAreaKind::BeyondLargestArea:
        return QT_TRANSLATE_NOOP("Calculation", "Mu is more than φMn for every As up to %1 mm2");
    case RequiredAreaKind::AreaWithoutResult:
        return QT_TRANSLATE_NOOP(
                "Calculation",
                "no As,req: some tension steel areas up to the beam limit give no result");
    case RequiredAreaKind::SearchTooLong:
        return QT_TRANSLATE_NOOP("Calculation",
                                 "no As,req: not found within %1 passes of the calculation");
    }
    return "";
}

} // namespace

const DesignCodeInfo &designCodeInfo(DesignCode code)
{
    for (const DesignCodeInfo &info : kDesignCodes) {
        if (info.code == code)
            return info;
    }
    return kDesignCodes.front();
}

std::optional<DesignCode> parseDesignCode(std::string_view key)
{
    for (const DesignCodeInfo &info : kDesignCodes) {
        if (key == info.key)
            return info.code;
    }
    return std::nullopt;
}

const char *strainClassWord(StrainClass strainClass)
{
    switch (strainClass) {
    case StrainClass::TensionControlled:
        return QT_TRANSLATE_NOOP("Calculation", "tension-controlled");
    case StrainClass::Transition:
        return QT_TRANSLATE_NOOP("Calculation", "transition");
    case StrainClass::CompressionControlled:
        return QT_TRANSLATE_NOOP("Calculation", "compression-controlled");
    }
    return "";
}

CalcText requiredAreaText(const RequiredArea &required)
{
    std::string argument;
    switch (required.kind) {
    case RequiredAreaKind::BeyondLimit:
        argument = floorFixed(required.phiMnAtLimit.value_or(0), 1);
        break;
    case RequiredAreaKind::BeyondLargestArea:
        argument = formatFixed(kLargestArea, 0);
        break;
    case RequiredAreaKind::SearchTooLong:
        argument = formatFixed(double(kRequiredAreaPassLimit), 0);
        break;
    default:
        break;
    }
    return {requiredAreaTemplate(required.kind), {argument}, 0, true, 0b1};
}

CalcText barSetText(const BarSet &set)
{
    // Numbers and the bar size's letter: the same in every language.
    return {.source = "%1 D%2 = %3 mm2",
            .arguments
            = {std::to_string(set.count), std::to_string(set.db), formatFixed(set.area, 0)},
            .marked = false,
            .numberArguments = 0b111};
}

CalcText beamLimitText(DesignCode code)
{
    if (code == DesignCode::Sni2847_2002)
        return {kLimit2002Words, {}};
    return {kLimitStrainWords, {shortestText(kCodeStrainLimit)}, 0, true, 0b1};
}

CalcText barSetNoteText(const BarDetailing &detailing)
{
    return {kBarSetNote,
            {std::to_string(kLeastBars), shortestText(kLeastClearSpacing),
             shortestText(detailing.cover), shortestText(detailing.stirrup),
             shortestText(detailing.aggregate)},
            0,
            true,
            0b11111};
}

CalcText noBarSetFitsText(const SectionData &section)
{
    return {kNoBarSetFits, {shortestText(section.d)}, 0, true, 0b1};
}

CalcText crackingMomentText(const DesignCheck &check, const SectionData &section)
{
    if (!check.cracking)
        return {};
    const CrackingMoment &m = *check.cracking;
    const DesignCodeInfo &code = designCodeInfo(check.code);
    const double ruptureFactor = codeProvisions(check.code).ruptureFactor;
    // %4, the clause, is a marked text.
    return {QT_TRANSLATE_NOOP("Calculation",
                              "fr = %1·√%2 = %3 MPa (%4), Ig = b·h³/36 = %5 mm4, yt = %6 mm, "
                              "Mcr = fr·Ig/yt = %7 kN-m"),
            {shortestText(ruptureFactor), shortestText(section.fc), formatFixed(m.fr, 2),
             code.clauses.modulusOfRupture, formatPowerOfTen(m.Ig, 3), trimmedFixed(m.yt, 2),
             formatFixed(m.Mcr, 2)},
            1u << 3,
            true,
            0b1110111};
}

} // namespace tarvo
