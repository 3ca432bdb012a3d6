// The words and numbers every view of a calculation shares, each written once: the method's
// constants, the eight inputs, the two orientations, the failure mode and every text the
// result label can show. The window, the working window, the drawing, the sheet and the
// command line read them from here.
//
// Texts a person reads are marked for translation in the context kTextContext (see
// translatable.h); a view shows them through QCoreApplication::translate(kTextContext, text).
// The stored texts of the main window ("Tipe 1", "Tipe 2", the two verdicts) are not marked:
// they are the same in every language, and scripts and stored files read them.
#pragma once

#include "calc/translatable.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo {

// The context of every text of calc/ in the translation catalogues. lupdate reads the context
// from each QT_TRANSLATE_NOOP, so the texts spell it there again.
inline constexpr const char *kTextContext = "Calculation";

// The method's constants. The formulas use them in their written order, exactly as the
// numbers stood there.

// εcu: the concrete strain at the compression fibre.
inline constexpr double kConcreteStrain = 0.003;
// The stress of the equivalent rectangular block, as a factor of fc: 0.85·fc.
inline constexpr double kBlockStressFactor = 0.85;
// The balanced-depth constant Es·εcu, MPa, as the balanced depth writes it:
// c_b = 600·d/(600 + fy). (Es·εcu in floating point is not exactly 600.)
inline constexpr double kBalancedStrainConstant = 600;
// Es: modulus of the steel, MPa.
inline constexpr double Es = 200000;
// β1 of the stress block (Beta1 in section.h): 0.85 up to fc = 30 MPa, falling by 0.05 per
// 7 MPa, 0.65 above 58 MPa.
inline constexpr double kBeta1Largest = 0.85;   // β1 up to kBeta1FirstCorner
inline constexpr double kBeta1Smallest = 0.65;  // β1 above kBeta1LastCorner
inline constexpr double kBeta1FirstCorner = 30; // fc, MPa: β1 starts to fall above it
inline constexpr double kBeta1LastCorner = 58;  // fc, MPa: β1 is kBeta1Smallest above it
inline constexpr double kBeta1Step = 0.05;      // β1 falls by this ...
inline constexpr double kBeta1StepStrength = 7; // ... per this much fc, MPa
// The force tolerance of the search, N: it ends once the net force is smaller.
inline constexpr double kForceTolerance = 0.0001;
// N-mm in a kN-m: a moment in N-mm divided by it is in kN-m.
inline constexpr double kNmmPerKNm = 1000000;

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

// SectionType: the orientation of the triangle, which fibre is in compression.
enum class SectionType {
    Tipe1, // the apex is the compression fibre
    Tipe2, // the base is the compression fibre
};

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

// The failure mode of a completed calculation, and its two texts: the stored window's own,
// not translated (the spelling "reinforded" is the window's).
enum class FailureMode {
    UnderReinforced, // the stress block is no deeper than at balanced strain
    OverReinforced,  // it is deeper
};
inline constexpr const char *kUnderReinforced = "Under-reinforced Section";
inline constexpr const char *kOverReinforced = "Over-reinforded Section";

// The stored text of a failure mode: kUnderReinforced or kOverReinforced.
constexpr const char *failureModeText(FailureMode mode)
{
    return mode == FailureMode::UnderReinforced ? kUnderReinforced : kOverReinforced;
}

// Why a calculation gives no result, every reason there is.
enum class NoResult {
    InputNotANumber,  // one of the eight inputs is not finite
    BaseIsZero,       // b = 0
    HeightIsZero,     // h = 0
    DepthIsZero,      // d = 0
    BalancedDivisor,  // fy = -600, the divisor of the balanced depth
    TrialDepthIsZero, // the search's trial depth is 0
    NoBalance,        // the forces never balance
    MomentNotFinite,  // the moment is no finite number
};

struct NoResultInfo
{
    NoResult reason;
    // The text of the result label, "No result: ..."; %1 stands for the input's symbol
    // (InputNotANumber).
    const char *text;
};
inline constexpr std::array<NoResultInfo, 8> kNoResults{{
        {NoResult::InputNotANumber,
         QT_TRANSLATE_NOOP("Calculation", "No result: %1 is not a number")},
        {NoResult::BaseIsZero, QT_TRANSLATE_NOOP("Calculation", "No result: b is 0")},
        {NoResult::HeightIsZero, QT_TRANSLATE_NOOP("Calculation", "No result: h is 0")},
        {NoResult::DepthIsZero, QT_TRANSLATE_NOOP("Calculation", "No result: d is 0")},
        {NoResult::BalancedDivisor, QT_TRANSLATE_NOOP("Calculation", "No result: fy is -600")},
        {NoResult::TrialDepthIsZero,
         QT_TRANSLATE_NOOP("Calculation", "No result: the trial depth is 0")},
        {NoResult::NoBalance, QT_TRANSLATE_NOOP("Calculation", "No result: no balance")},
        {NoResult::MomentNotFinite,
         QT_TRANSLATE_NOOP("Calculation", "No result: moment not finite")},
}};

// text with every %1, %2 and %3 replaced by the arguments given, as QString::arg does; the marks
// are read in text only, never in an argument filled in.
std::string withArguments(const char *text, const std::string &first,
                          const std::string &second = {}, const std::string &third = {});

// The same for the marks %1 to %9, filled by arguments in their order; a mark without an
// argument stays as it stands.
std::string withArguments(const char *text, const std::vector<std::string> &arguments);

// A text a person reads, as calc/ composes it: its template, marked with
// QT_TRANSLATE_NOOP(kTextContext, ...), and the arguments that fill its %1 to %9 (numbers
// written with the period, the same in every language). englishText fills the template as it
// stands; a view translates the template and fills the same arguments (calcText in
// data/calctext.h), so both follow one rule. An argument that is a marked text of its own (a
// clause, "Table 21.2.2") has its bit set in markedArguments, bit 0 for %1, and a view
// translates it too.
struct CalcText
{
    const char *source = "";
    std::vector<std::string> arguments;
    unsigned markedArguments = 0;
};

// The English text: source with its arguments filled in by withArguments.
std::string englishText(const CalcText &text);

// The text of a reason, with %1 as it stands.
const char *noResultTemplate(NoResult reason);

// The text of a reason as the result label shows it; input is the index in kInputInfo of the
// input that is not a number (InputNotANumber only).
std::string noResultText(NoResult reason, std::size_t input = 0);

// Every text the result label can show for a calculation: the two failure-mode texts, then
// every reason of kNoResults in its order, InputNotANumber once for each input.
std::vector<std::string> everyStatusText();

} // namespace tarvo
