// The words every view of a calculation shares, each written once: the eight inputs, the two
// orientations, the failure mode, every text the result label can show and the warnings on the
// inputs. The window, the working window, the drawing, the sheet and the command line read them
// from here; calc/ names each of them by an enum only (calc/method.h, calc/checks.h).
//
// Texts a person reads are marked for translation in the context kTextContext (see
// translatable.h); a view shows them through QCoreApplication::translate(kTextContext, text).
// The stored texts of the main window ("Tipe 1", "Tipe 2", the two verdicts) are not marked:
// they are the same in every language, and scripts and stored files read them.
#pragma once

#include "calc/capacity.h"
#include "calc/checks.h"
#include "report/text.h"
#include "report/translatable.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo {

// The context of every text of the report in the translation catalogues. lupdate reads the
// context from each QT_TRANSLATE_NOOP, so the texts spell it there again.
inline constexpr const char *kTextContext = "Calculation";

// What each of the eight inputs is, in the order of the input boxes and of default.txt:
// b, h, d', A's, d, As, fy, fc.
struct InputInfo
{
    const char *symbol;  // as the boxes name it: "b", "d'", "A's"
    const char *meaning; // "width of the triangle's base", marked for translation
    const char *unit;    // "mm", "mm2", "MPa"
};
inline constexpr std::array<InputInfo, 8> kInputInfo{{
        {"b", QT_TRANSLATE_NOOP("Calculation", "width of the triangle's base"), "mm"},
        {"h", QT_TRANSLATE_NOOP("Calculation", "height of the triangle"), "mm"},
        {"d'", QT_TRANSLATE_NOOP("Calculation", "depth of the compression steel A's"), "mm"},
        {"A's", QT_TRANSLATE_NOOP("Calculation", "area of the compression steel"), "mm2"},
        {"d", QT_TRANSLATE_NOOP("Calculation", "depth of the tension steel As"), "mm"},
        {"As", QT_TRANSLATE_NOOP("Calculation", "area of the tension steel"), "mm2"},
        {"fy", QT_TRANSLATE_NOOP("Calculation", "yield strength of the steel"), "MPa"},
        {"fc", QT_TRANSLATE_NOOP("Calculation", "compressive strength of the concrete"), "MPa"},
}};

static_assert(kInputInfo.size() == kInputCount);

// The words of an orientation.
struct OrientationInfo
{
    SectionType type;
    const char *caption;     // as its tab shows it, stored, not translated: "Tipe 1"
    const char *fileWord;    // in a file name, ASCII: "tipe1"
    const char *number;      // as the command line and the batch name it: "1"
    const char *description; // which fibre it compresses: "the apex is the compression fibre"
    const char *compressed;  // the same in two words: "apex compressed"
};
inline constexpr std::array<OrientationInfo, 2> kOrientations{{
        {SectionType::Tipe1, "Tipe 1", "tipe1", "1",
         QT_TRANSLATE_NOOP("Calculation", "the apex is the compression fibre"),
         QT_TRANSLATE_NOOP("Calculation", "apex compressed")},
        {SectionType::Tipe2, "Tipe 2", "tipe2", "2",
         QT_TRANSLATE_NOOP("Calculation", "the base is the compression fibre"),
         QT_TRANSLATE_NOOP("Calculation", "base compressed")},
}};

// The words of an orientation.
constexpr const OrientationInfo &orientationInfo(SectionType type)
{
    return kOrientations[type == SectionType::Tipe1 ? 0 : 1];
}

// The caption of an orientation, as its tab shows it: "Tipe 1", "Tipe 2".
const char *typeCaption(SectionType type);
// Which fibre an orientation compresses: "the apex is the compression fibre".
const char *typeDescription(SectionType type);

// The two texts of the failure modes: the stored window's own, not translated (the spelling
// "reinforded" is the window's).
inline constexpr const char *kUnderReinforced = "Under-reinforced Section";
inline constexpr const char *kOverReinforced = "Over-reinforded Section";

// The stored text of a failure mode: kUnderReinforced or kOverReinforced.
constexpr const char *failureModeText(FailureMode mode)
{
    return mode == FailureMode::UnderReinforced ? kUnderReinforced : kOverReinforced;
}

struct NoResultInfo
{
    NoResult reason;
    // The text of the result label, "No result: ..."; %1 stands for the input's symbol
    // (InputNotANumber) or the strength that is the balanced depth's divisor's root
    // (BalancedDivisor, −kBalancedStrainConstant).
    const char *text;
};
inline constexpr std::array<NoResultInfo, 8> kNoResults{{
        {NoResult::InputNotANumber,
         QT_TRANSLATE_NOOP("Calculation", "No result: %1 is not a number")},
        {NoResult::BaseIsZero, QT_TRANSLATE_NOOP("Calculation", "No result: b is 0")},
        {NoResult::HeightIsZero, QT_TRANSLATE_NOOP("Calculation", "No result: h is 0")},
        {NoResult::DepthIsZero, QT_TRANSLATE_NOOP("Calculation", "No result: d is 0")},
        {NoResult::BalancedDivisor, QT_TRANSLATE_NOOP("Calculation", "No result: fy is %1")},
        {NoResult::TrialDepthIsZero,
         QT_TRANSLATE_NOOP("Calculation", "No result: the trial depth is 0")},
        {NoResult::NoBalance, QT_TRANSLATE_NOOP("Calculation", "No result: no balance")},
        {NoResult::MomentNotFinite,
         QT_TRANSLATE_NOOP("Calculation", "No result: moment not finite")},
}};

// The text of a reason, with %1 as it stands.
const char *noResultTemplate(NoResult reason);

// The text of a reason as the result label shows it; input is the index in kInputInfo of the
// input that is not a number (InputNotANumber only).
std::string noResultText(NoResult reason, std::size_t input = 0);

// Every text the result label can show for a calculation: the two failure-mode texts, then
// every reason of kNoResults in its order, InputNotANumber once for each input.
std::vector<std::string> everyStatusText();

// The moment of a calculation as the window's moment label shows it, in the picture "00.00"
// (formatMoment); empty without a result.
std::string momentText(const CapacityResult &result);

// The status text of a calculation, as the result label shows it: the failure mode's text with
// a result, otherwise the reason there is none, "No result: ...".
CalcText statusText(const CapacityResult &result);

// Every warning with its sentence, in the order of InputWarning; the sentences are marked for
// translation in the context kTextContext.
struct InputWarningInfo
{
    InputWarning warning;
    const char *text;
};
inline constexpr std::array<InputWarningInfo, 10> kInputWarnings{{
        {InputWarning::CompressionSteelAboveSection,
         QT_TRANSLATE_NOOP("Calculation",
                           "d' is negative: A's lies above the compression fibre, "
                           "outside the section.")},
        {InputWarning::CompressionSteelBelowSection,
         QT_TRANSLATE_NOOP("Calculation", "d' is deeper than h: A's lies below the section.")},
        {InputWarning::TensionSteelAboveSection,
         QT_TRANSLATE_NOOP("Calculation",
                           "d is negative: As lies above the compression fibre, "
                           "outside the section.")},
        {InputWarning::TensionSteelBelowSection,
         QT_TRANSLATE_NOOP("Calculation", "d is deeper than h: As lies below the section.")},
        {InputWarning::CompressionSteelNotAboveTension,
         QT_TRANSLATE_NOOP("Calculation", "d' is not less than d: A's does not lie above As.")},
        {InputWarning::BlockDeeperThanSection,
         QT_TRANSLATE_NOOP("Calculation",
                           "The stress block is deeper than the section (a > h): its formulas "
                           "extend the triangle past its edge, so the moment is not that of the "
                           "real section.")},
        {InputWarning::NegativeCompressionSteelArea,
         QT_TRANSLATE_NOOP("Calculation", "A's is below 0: a steel area cannot be negative.")},
        {InputWarning::NegativeTensionSteelArea,
         QT_TRANSLATE_NOOP("Calculation", "As is below 0: a steel area cannot be negative.")},
        {InputWarning::SteelStrengthNotPositive,
         QT_TRANSLATE_NOOP("Calculation", "fy is not above 0: the steel has no strength.")},
        {InputWarning::ConcreteStrengthNotPositive,
         QT_TRANSLATE_NOOP("Calculation",
                           "fc is not above 0: the concrete has no strength, so "
                           "any moment comes from the steel alone.")},
}};

// The sentence of a warning, from kInputWarnings.
const char *warningText(InputWarning warning);

} // namespace tarvo
