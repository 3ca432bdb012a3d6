/*
 * Puts the design check's verdicts, rules and notes into words and looks up the codes in
 * kDesignCodes. A builder picks a marked template and pairs it with arguments already turned into
 * strings, so nothing is translated here. In a CalcText written by position, the third field is a
 * bit mask of the arguments that are marked texts themselves and the fifth a mask of those that
 * are numbers; bit 0 stands for %1. A template, the order of its arguments and its masks must
 * change together.
 */
#include "report/designwords.h"

#include "report/format.h"

#include "calc/balanced.h"

#include <cmath>

namespace tarvo {

namespace {

// The notes of the search for As,req.
const char *requiredAreaTemplate(RequiredAreaKind kind)
{
    // There is no default, so a compiler that checks enum switches can name a kind added without a
    // sentence. The placeholders here are filled by requiredAreaText, which must give each kind as
    // many arguments as its template has.
    switch (kind) {
    case RequiredAreaKind::Found:
        return QT_TRANSLATE_NOOP(
                "Calculation",
                "the least whole area of tension steel, the other inputs as they are, for which "
                "φMn ≥ Mu, the beam limit holds and the minimum steel holds (φMn ≥ 1.2·Mcr, or "
                "As ≥ 4/3·As,s)");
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
                                 "no As,req: the search stopped at its bound of %1 passes of the "
                                 "calculation or %2 trial areas");
    case RequiredAreaKind::MinimumSteelBeyondLimit:
        return QT_TRANSLATE_NOOP(
                "Calculation",
                "no As,req: no area up to the beam limit, %1 mm2, carries Mu with the minimum "
                "steel (φMn ≥ 1.2·Mcr, or As ≥ 4/3·As,s = %2 mm2)");
    }
    return "";
}

} // namespace

const DesignCodeInfo &designCodeInfo(DesignCode code)
{
    // A code that is not in the table gets the first entry, so the reference is valid for any
    // input; it points into a constant with static storage and may be kept.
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
    case RequiredAreaKind::MinimumSteelBeyondLimit:
        // Both arguments are numbers, hence 0b11. An area that is not set is written as 0.
        return {requiredAreaTemplate(required.kind),
                {std::to_string(required.limitArea.value_or(0)),
                 std::to_string(required.exemptAs.value_or(0))},
                0,
                true,
                0b11};
    case RequiredAreaKind::BeyondLimit:
        // Rounded down, so that the sentence does not promise more than the section carries at the
        // limit: 37.29 reads 37.2, not 37.3.
        argument = floorFixed(required.phiMnAtLimit.value_or(0), 1);
        break;
    case RequiredAreaKind::BeyondLargestArea:
        argument = formatFixed(kLargestArea, 0);
        break;
    case RequiredAreaKind::SearchTooLong:
        return {requiredAreaTemplate(required.kind),
                {std::to_string(kRequiredAreaPassLimit), std::to_string(kRequiredAreaTrialLimit)}};
    default:
        break;
    }
    // The kinds that took the default branch arrive with an empty argument; their templates have
    // no %1 to take it.
    return {requiredAreaTemplate(required.kind), {argument}, 0, true, 0b1};
}

// Only the area, %2, is flagged as a number, since %1 is a whole phrase such as "3 D19".
CalcText barSetText(const BarSet &set)
{
    // Numbers and the bar size's letter: the same in every language.
    return {.source = "%1 = %2 mm2",
            .arguments = {barsText(set), formatFixed(set.area, 0)},
            .marked = false,
            .numberArguments = 0b10};
}

std::string barsText(const BarSet &set)
{
    return std::to_string(set.count) + " D" + std::to_string(set.db);
}

CalcText beamLimitText(const DesignCheck &check)
{
    // The rule of the code picks the sentence. MaximumSteel leaves the switch for the last return,
    // whose words hold no number to fill in.
    const BeamLimit &limit = codeProvisions(check.code).beamLimit;
    switch (limit.rule) {
    case BeamLimitRule::MaximumSteel:
        break;
    case BeamLimitRule::NetTensileStrain:
        return {kLimitStrainWords, {shortestText(limit.strain.strain)}, 0, true, 0b1};
    case BeamLimitRule::TensionControlled:
        // With εty = 0.0021 and a margin of 0.003, limitStrain is 0.0051 and the text ends in "εty
        // + 0.003 = 0.0051". Without limitStrain the sum is left open.
        if (check.limitStrain) {
            return {QT_TRANSLATE_NOOP("Calculation", "tension-controlled, εt ≥ εty + %1 = %2"),
                    {shortestText(limit.strain.strain), trimmedFixed(*check.limitStrain, 6)},
                    0,
                    true,
                    0b11};
        }
        return {QT_TRANSLATE_NOOP("Calculation", "tension-controlled, εt ≥ εty + %1"),
                {shortestText(limit.strain.strain)},
                0,
                true,
                0b1};
    }
    return {kLimit2002Words, {}};
}

CalcText barSetNoteText(const BarDetailing &detailing)
{
    // The order follows %1 to %6 of kBarSetNote: the two least counts, the least clear spacing,
    // then cover, stirrup and aggregate. All six are numbers, so the mask has six bits.
    return {.source = kBarSetNote,
            .arguments = {std::to_string(kLeastBarsAtBase), std::to_string(kLeastBarsAtApex),
                          shortestText(kLeastClearSpacing), shortestText(detailing.cover),
                          shortestText(detailing.stirrup), shortestText(detailing.aggregate)},
            .numberArguments = 0b111111,
            .sentence = true};
}

CalcText minimumSteelNoteText(DesignCode code)
{
    const CodeClauses &clauses = designCodeInfo(code).clauses;
    // This 0b11 is the third field, not the fifth: both arguments are clauses marked for
    // translation, and neither is a number.
    return {kMinimumSteelNote, {clauses.minimumSteel, clauses.minimumSteelExemption}, 0b11};
}

CalcText noBarSetFitsText(const BarLayer &layer)
{
    // The sentence for Nowhere is the starting value, so it also serves a layer that does not say
    // where else bars would fit. Each of the three templates takes the depth as its only argument.
    const char *source = QT_TRANSLATE_NOOP(
            "Calculation",
            "no set fits in one layer at d = %1 mm, nor at any depth of the section");
    switch (layer.elsewhereIs.value_or(BarsElsewhere::Nowhere)) {
    case BarsElsewhere::Deeper:
        source = QT_TRANSLATE_NOOP("Calculation",
                                   "no set fits in one layer at d = %1 mm: increase d and "
                                   "calculate again");
        break;
    // Both cases call for a smaller d, so they share one sentence; barsFailureText in the findings
    // tells them apart.
    case BarsElsewhere::Shallower:
    case BarsElsewhere::ShallowerAndWider:
        source = QT_TRANSLATE_NOOP("Calculation",
                                   "no set fits in one layer at d = %1 mm: reduce d and calculate "
                                   "again");
        break;
    case BarsElsewhere::Nowhere:
        break;
    }
    return {source, {shortestText(layer.depth)}, 0, true, 0b1};
}

std::vector<CalcText> codeRangeTexts(const DesignCheck &check, const SectionData &section)
{
    const CodeProvisions &provisions = codeProvisions(check.code);
    const DesignCodeInfo &code = designCodeInfo(check.code);
    // Each strength outside the code: whether it is, its sentence, the input, the bound and the
    // table that sets it (%4, a marked text).
    const struct
    {
        bool outside;
        const char *source;
        double input;
        std::optional<double> bound;
        // Becomes a string argument once outside is true, so it must not be null then.
        // kSni2002Clauses names neither table, so its two range flags have to stay false.
        const char *table;
    } strengths[] = {
            {check.range.concreteBelow,
             QT_TRANSLATE_NOOP("Calculation",
                               "%1: fc = %2 MPa is below %3 MPa, the least strength of structural "
                               "concrete (%4); the check is made all the same"),
             section.fc, provisions.leastConcreteStrength, code.clauses.concreteRange},
            {check.range.steelAbove,
             QT_TRANSLATE_NOOP("Calculation",
                               "%1: fy = %2 MPa is above %3 MPa, the greatest strength of "
                               "reinforcement for flexure (%4); the check is made all the same"),
             section.fy, provisions.greatestSteelStrength, code.clauses.steelRange},
    };
    std::vector<CalcText> texts;
    for (const auto &strength : strengths) {
        if (strength.outside) {
            // Bit 3 of the third field marks the table, %4, and 0b110 marks the strength and its
            // bound, %2 and %3, as numbers. The code's short name is neither.
            texts.push_back({strength.source,
                             {code.shortName, shortestText(strength.input),
                              shortestText(strength.bound.value_or(0)), strength.table},
                             1u << 3,
                             true,
                             0b110});
        }
    }
    return texts;
}

CalcText crackingMomentText(const DesignCheck &check, const SectionData &section)
{
    if (!check.cracking)
        return {};
    // For b = 400 mm, h = 600 mm and fc = 25 MPa: Ig = 400·600³/36 = 2.4·10⁹ mm4 and fr = 0.62·5 =
    // 3.10 MPa; with yt = 200 mm, Mcr = 3.10·2.4·10⁹/200 = 37.2·10⁶ N-mm, or 37.20 kN-m. The
    // number mask 0b1110111 leaves out only bit 3, the clause.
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
