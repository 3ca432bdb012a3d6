// Design to a code: the strength reduction φ from the net tensile strain and its class, the
// design strength φMn, the beam limit, the cracking moment, the check against a design moment
// Mu, the least tension steel As,req that carries Mu, bar sets that give it, and the curve of
// Mn and φMn against As.
//
// How it is built: everything here stands on computeCapacity, the window's own calculation.
// For the two current codes the search runs with the code's β1 in place of the program's
// (computeCapacityWithBeta1: the same search, formulas and order), so where the two factors
// agree (fc ≤ 28 MPa) Mn and c are the window's to the last bit; SNI 03-2847-2002 uses the
// window's calculation as it is. One function, the check of one tension steel area, takes that
// calculation and adds εt, φ, φMn and the beam limit; the check of the section, every trial
// area of the As,req search and every point of the curve go through it, so no view computes a
// design value of its own. The texts a person reads are English here, each written once, in
// the block of texts below or beside the row it belongs to; a text filled with numbers comes
// also as its template and arguments (CalcText), for a view to translate.
//
// Units: lengths mm, areas mm2, stresses MPa, moments kN-m unless a name says N-mm; strains
// and factors have no unit.
#pragma once

#include "capacity.h"
#include "translatable.h"
#include "vocabulary.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// The codes a design is checked to.
enum class DesignCode {
    Sni2847_2019, // SNI 2847:2019, which follows ACI 318M-14
    Aci318_19,    // ACI 318-19
    Sni2847_2002, // SNI 03-2847-2002
};

struct DesignCodeInfo
{
    DesignCode code;
    const char *key;  // for scripts and settings: "sni2847-2019"
    const char *name; // on screen: QT_TRANSLATE_NOOP("Calculation", "SNI 2847:2019 (follows ACI
                      // 318M-14)")
    const char *shortName; // in a sentence: "SNI 2847:2019"
};

// Every code, in the order a choice lists them.
inline constexpr std::array<DesignCodeInfo, 3> kDesignCodes{{
        {DesignCode::Sni2847_2019, "sni2847-2019",
         QT_TRANSLATE_NOOP("Calculation", "SNI 2847:2019 (follows ACI 318M-14)"), "SNI 2847:2019"},
        {DesignCode::Aci318_19, "aci318-19", "ACI 318-19", "ACI 318-19"},
        {DesignCode::Sni2847_2002, "sni2847-2002", "SNI 03-2847-2002", "SNI 03-2847-2002"},
}};

inline constexpr DesignCode kDefaultDesignCode = DesignCode::Sni2847_2019;

const DesignCodeInfo &designCodeInfo(DesignCode code);

// The code whose key is key, exactly as kDesignCodes spells it; none for any other text.
std::optional<DesignCode> parseDesignCode(std::string_view key);

// The code's factors and limits.
inline constexpr double kCodeStrainLimit = 0.004;         // the beam limit of the current codes
inline constexpr double kTensionControlledStrain = 0.005; // SNI 2847:2019
inline constexpr double kTensionControlledMargin = 0.003; // ACI 318-19: above εty
inline constexpr double kPhiTensionControlled = 0.90;
inline constexpr double kPhiCompressionControlled = 0.65;
inline constexpr double kPhi2002 = 0.80;
inline constexpr double kCrackingFactor = 1.2; // φMn should reach 1.2·Mcr

// β1 of a code for the concrete strength fc (MPa). The current codes: 0.85 up to 28 MPa,
// 0.85 − 0.05·(fc − 28)/7 between, 0.65 from 55 MPa. SNI 03-2847-2002: the program's Beta1.
double codeBeta1(DesignCode code, double fc);

// The strain classes of the current codes.
enum class StrainClass {
    TensionControlled,
    Transition,
    CompressionControlled,
};

// The class as scripts and people read it: "tension-controlled", "transition",
// "compression-controlled".
const char *strainClassWord(StrainClass strainClass);

struct StrengthReduction
{
    double phi = 0;
    std::optional<StrainClass> strainClass; // none for SNI 03-2847-2002
};

// φ and the class for the net tensile strain epsT and the yield strain epsTy. Compression-
// controlled (epsT ≤ epsTy) is tested first, so it decides where epsTy reaches the tension-
// controlled limit.
StrengthReduction strengthReduction(DesignCode code, double epsT, double epsTy);

// The net tensile strain at which a current code's section becomes tension-controlled:
// 0.005 (SNI 2847:2019) or epsTy + 0.003 (ACI 318-19); none for SNI 03-2847-2002.
std::optional<double> tensionControlledStrain(DesignCode code, double epsTy);

// The usual deformed bars, by their diameter db (mm).
inline constexpr std::array<int, 8> kBarDiameters{10, 13, 16, 19, 22, 25, 29, 32};
inline constexpr double kBarSideCover = 40;    // to each side face, cover and stirrup, mm
inline constexpr double kBarClearSpacing = 25; // the least clear spacing; db when larger, mm

// n bars of one size.
struct BarSet
{
    int db = 0;                // mm
    std::int64_t count = 0;    // the fewest bars whose area reaches As,req
    double area = 0;           // count·π·db²/4, mm2
    double layerWidth = 0;     // count·db + (count − 1)·max(25, db) + 2·40, mm
    bool fitsOneLayer = false; // layerWidth ≤ the section's width at depth d
    std::string text;          // "3 D19 = 851 mm2"
};

// The section's width at the depth d of the tension steel: b·d/h (Tipe1), b·(h − d)/h (Tipe2).
double widthAtTensionSteel(const SectionData &section, SectionType type);

// For every size of kBarDiameters, the fewest bars whose area reaches AsRequired (mm2, > 0).
std::vector<BarSet> barSets(const SectionData &section, SectionType type, double AsRequired);

// The set to name beside As,req: of those that fit in one layer, the least area (the fewer bars
// where two are equal); when none fits, the least area of all. Null for no sets.
const BarSet *bestBarSet(const std::vector<BarSet> &sets);

// What the search for As,req found.
enum class RequiredAreaKind {
    Found,             // As is the least whole area for which the section is OK
    NoDesignMoment,    // no Mu given
    NoResult,          // the section itself has no result
    NoAreaMeetsLimit,  // the beam limit fails already without tension steel
    BeyondLimit,       // no area up to the beam limit carries Mu
    BeyondLargestArea, // no area up to kLargestArea carries Mu (the limit never failed)
    AreaWithoutResult, // some tension steel area on the way has no result
    SearchTooLong,     // not found within kRequiredAreaPassLimit passes
};

// The most passes of the calculation, over all its trial areas, that the search for As,req
// takes before it gives up. The worked section takes about 1,200; the hardest of 12,000 random
// realistic sections, with a Mu near a tie, about 96,000. Inputs far from any beam can take
// many more, and this bounds their time.
inline constexpr std::int64_t kRequiredAreaPassLimit = 1000000;

struct RequiredArea
{
    RequiredAreaKind kind = RequiredAreaKind::NoDesignMoment;
    std::optional<std::int64_t> As;        // mm2, Found only
    std::optional<std::int64_t> limitArea; // the largest whole area that meets the beam limit
    std::optional<double> phiMnAtLimit;    // kN-m, at limitArea (BeyondLimit)
    std::string note;                      // the finding in one sentence
    CalcText words;                        // the same, as its template and arguments
};

// The design check of a section. Null values, in the order of designRows:
// - Without a result (capacity.hasResult false) every value is null, except code, the limit's
//   words, Mu as given, ok (false) and the note.
// - strainClass is null for SNI 03-2847-2002, and AsMax for the current codes (and where it is
//   no finite number, fy = 0).
// - Mcr (and 1.2·Mcr) is also null where it is no finite number (fc < 0).
// - ratio is null without Mu, and where Mu/φMn is no finite number (φMn = 0).
// - ok is null without Mu (with a result).
// - required.As is null without Mu, without a result, or when no area passes.
struct DesignCheck
{
    DesignCode code = kDefaultDesignCode;
    CapacityResult capacity; // with the code's β1 (SNI 03-2847-2002: the window's calculation)

    std::optional<double> beta1;
    std::optional<double> Mn;    // kN-m
    std::optional<double> c;     // mm
    std::optional<double> epsT;  // net tensile strain of As, 0.003·(d − c)/c
    std::optional<double> epsTy; // fy / Es
    std::optional<double> phi;
    std::optional<double> phiMn; // kN-m
    std::optional<StrainClass> strainClass;
    std::string limit;   // the beam limit in words, beamLimitWords
    CalcText limitWords; // the same, as its template and arguments (beamLimitText)
    std::optional<bool> limitOk;
    std::optional<double> AsMax;       // mm2, SNI 03-2847-2002 only
    std::optional<double> Mcr;         // cracking moment fr·Ig/yt, kN-m
    std::optional<double> McrFactored; // 1.2·Mcr, kN-m
    bool belowCracking = false;        // φMn < 1.2·Mcr: less steel than cracking needs
    std::optional<double> Mu;          // kN-m
    std::optional<double> ratio;       // Mu / φMn
    std::optional<bool> ok;            // φMn ≥ Mu and the beam limit holds
    RequiredArea required;
    std::vector<BarSet> barSets; // for required.As when it is more than 0
};

// The beam limit of a code in words: "net tensile strain εt ≥ 0.004".
std::string beamLimitWords(DesignCode code);
// The same as its template and arguments, for a view to translate.
CalcText beamLimitText(DesignCode code);

// Whether MuKNm can be a design moment: a finite number of 0 or more.
bool isDesignMoment(double MuKNm);

// Checks section to code. Mu (kN-m) is optional; one that isDesignMoment refuses counts as none.
DesignCheck checkDesign(const SectionData &section, SectionType type, DesignCode code,
                        std::optional<double> MuKNm = std::nullopt);

// The cracking moment fr·Ig/yt, kN-m: fr = 0.62·√fc, Ig = b·h³/36 about the centroid,
// yt = h/3 (Tipe1, the base is the tension fibre) or 2h/3 (Tipe2, the apex is).
double crackingMoment(const SectionData &section, SectionType type);

// SNI 03-2847-2002: As,max = (0.75·Cc,b + Cs,b)/fy at the balanced depth c_b = 600·d/(600 + fy),
// with A's compressed or stretched at c_b; mm2.
double maximumTensionSteel2002(const SectionData &section, SectionType type);

// Why the check fails, one sentence per reason, each naming the code: the beam limit
// ("SNI 2847:2019: εt = 0.0036 < 0.004, not allowed for a beam"), φMn below Mu
// ("ACI 318-19: φMn = 119.09 kN-m < Mu = 150.00 kN-m"), no result. Numbers compared are shown
// with as many decimals as it takes to read the comparison true. Empty when the check does
// not fail.
std::vector<std::string> designFailures(const DesignCheck &check);
// The same sentences as their templates and arguments, for a view to translate.
std::vector<CalcText> designFailureTexts(const DesignCheck &check);

// One design value as a row of a report, keyed for scripts by the JSON names.
struct DesignRow
{
    enum class Kind { Number, Word, Flag, Null };
    const char *key;     // "phiMn", "eps_t", "As_required"
    const char *symbol;  // UTF-8, as an engineer writes it: "φMn", "εt"
    const char *meaning; // "design strength φ·Mn"
    const char *unit;    // "kN-m", "mm2", or "" for a number without unit
    Kind kind = Kind::Null;
    double value = 0;   // Number: the exact value
    bool flag = false;  // Flag
    std::string word;   // Word: the value for scripts ("sni2847-2019", "transition")
    std::string text;   // the value as shown; kNoValue for Null
    bool inJson = true; // false for rows shown to people only (1.2·Mcr)
    // The value as a person reads it, for a view to translate (all but Number): text is its
    // English.
    CalcText words{};
};

// The rows of a check: code, beta1, Mn, c, eps_t, eps_ty, phi, phiMn, class, limit, limit_ok,
// As_max, Mcr, Mcr_1_2 (not in JSON), Mu, ratio, ok, As_required, As_required_note; every row
// always, null where the value is.
std::vector<DesignRow> designRows(const DesignCheck &check);

// The curve of Mn and φMn against As, all other inputs as they are, for a chart.
struct DesignCurvePoint
{
    double As = 0;          // mm2
    bool hasResult = false; // the point's values hold only with a result
    double Mn = 0;          // kN-m
    double phiMn = 0;       // kN-m
    double epsT = 0;
    std::optional<StrainClass> strainClass;
};

struct DesignCurve
{
    std::vector<DesignCurvePoint> points; // As rising from 0 to AsEnd, the areas below included
    double AsEnd = 0;                     // mm2, past the balanced area
    // The areas where the class changes (none for SNI 03-2847-2002, or where the strain is not
    // reached from 0 up to AsEnd): up to AsTensionControlled εt ≥ the tension-controlled strain,
    // from AsCompressionControlled on εt ≤ εty.
    std::optional<double> AsTensionControlled;
    std::optional<double> AsCompressionControlled;
    std::optional<double> AsBeamLimit; // εt = 0.004, or As,max for SNI 03-2847-2002
};

// Samples the curve at samples + 1 areas evenly from 0 to AsEnd, and at the class and limit
// areas. AsEnd is a quarter past the largest of the balanced area (where εt = εty), the beam
// limit's area and the section's own As (1000 mm2 when all of them are 0).
DesignCurve designCurve(const SectionData &section, SectionType type, DesignCode code,
                        int samples = 200);

// Texts of the design check, each written once; %1 and %2 stand for the numbers filled in.
inline constexpr const char *kDesignOk = QT_TRANSLATE_NOOP("Calculation", "OK");
inline constexpr const char *kDesignNotOk = QT_TRANSLATE_NOOP("Calculation", "NOT OK");
inline constexpr const char *kNoValue = "—";
inline constexpr const char *kLimitStrainWords
        = QT_TRANSLATE_NOOP("Calculation", "net tensile strain εt ≥ %1");
inline constexpr const char *kLimit2002Words
        = QT_TRANSLATE_NOOP("Calculation", "As ≤ As,max = (0.75·Cc,b + Cs,b)/fy");
inline constexpr const char *kBelowCrackingWarning = QT_TRANSLATE_NOOP(
        "Calculation", "φMn is less than 1.2·Mcr: less steel than cracking needs.");
inline constexpr const char *kMinimumSteelNote = QT_TRANSLATE_NOOP(
        "Calculation",
        "The minimum tension steel is judged by the cracking moment, φMn ≥ 1.2·Mcr: the codes' "
        "minimum-steel formula needs a web width, which a triangle lacks.");
inline constexpr const char *kBarSetNote = QT_TRANSLATE_NOOP(
        "Calculation",
        "An indication: the fewest bars of each size whose area reaches As,req, and whether "
        "they fit in one layer with %1 mm to each side face and a clear spacing of the larger "
        "of %2 mm and db.");

// kBarSetNote with its numbers.
std::string barSetNote();
// The same as its template and arguments, for a view to translate.
CalcText barSetNoteText();
inline constexpr const char *kDesignMomentRule
        = QT_TRANSLATE_NOOP("Calculation", "Mu is a number of 0 kN-m or more.");

} // namespace tarvo
