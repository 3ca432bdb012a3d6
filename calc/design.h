// Design to a code: the strength reduction φ from the net tensile strain and its class, the
// design strength φMn, the beam limit, the cracking moment, the check against a design moment
// Mu, the least tension steel As,req that carries Mu, bar sets that give it as they are
// detailed, and the curve of Mn and φMn against As.
//
// How it is built: everything here stands on computeCapacity, the window's own calculation,
// run under the code's rules (codeRules): the code's β1 in place of the program's, and
// compression steel inside the stress block displacing the concrete there, Cs = A's·(f's −
// 0.85·fc), as the textbooks compute it. The search, its formulas and their order are the
// window's, so where the rules give the same forces (the factors agree, fc ≤ 28 MPa or SNI
// 03-2847-2002, and A's lies outside the block) Mn and c are the window's to the last bit. One
// function, the check of one tension steel area, takes that calculation and adds εt, φ, φMn
// and the beam limit; the check of the section, every trial area of the As,req search and
// every point of the curve go through it, so no view computes a design value of its own. The
// window's stored result, its Mn and verdict, is never the code's: it keeps its own rules.
// The texts a person reads are English here, each written once, in the block of texts below
// or beside the row it belongs to; a text filled with numbers comes also as its template and
// arguments (CalcText), for a view to translate.
//
// Units: lengths mm, areas mm2, stresses MPa, moments kN-m unless a name says N-mm; strains
// and factors have no unit.
#pragma once

#include "calc/capacity.h"
#include "calc/translatable.h"
#include "calc/vocabulary.h"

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

// Where a code states each rule the check uses, as the code names it ("clause 22.2.2.1",
// "Table 22.2.2.4.3"), marked for translation; null where the program names no clause.
struct CodeClauses
{
    const char *concreteStrain = nullptr;   // εcu = 0.003 at the compression fibre
    const char *stressBlock = nullptr;      // the block of 0.85·fc over a = β1·c
    const char *beta1 = nullptr;            // β1 from fc
    const char *phi = nullptr;              // φ and the strain classes
    const char *strainLimit = nullptr;      // a beam's εt ≥ 0.004
    const char *maximumSteel = nullptr;     // a beam's As ≤ As,max
    const char *modulusOfRupture = nullptr; // fr
    const char *steelModulus = nullptr;     // Es
};

struct DesignCodeInfo
{
    DesignCode code;
    const char *key;  // for scripts and settings: "sni2847-2019"
    const char *name; // on screen: QT_TRANSLATE_NOOP("Calculation", "SNI 2847:2019 (follows ACI
                      // 318M-14)")
    const char *shortName; // in a sentence: "SNI 2847:2019"
    double ruptureFactor;  // the modulus of rupture fr = ruptureFactor·√fc, MPa
    CodeClauses clauses;
};

// The clauses of SNI 2847:2019 and of ACI 318-19, which number them alike.
inline constexpr CodeClauses kCurrentCodeClauses{
        .concreteStrain = QT_TRANSLATE_NOOP("Calculation", "clause 22.2.2.1"),
        .stressBlock = QT_TRANSLATE_NOOP("Calculation", "clause 22.2.2.4.1"),
        .beta1 = QT_TRANSLATE_NOOP("Calculation", "Table 22.2.2.4.3"),
        .phi = QT_TRANSLATE_NOOP("Calculation", "Table 21.2.2"),
        .strainLimit = QT_TRANSLATE_NOOP("Calculation", "clause 9.3.3.1"),
        .modulusOfRupture = QT_TRANSLATE_NOOP("Calculation", "clause 19.2.3.1"),
        .steelModulus = QT_TRANSLATE_NOOP("Calculation", "clause 20.2.2.2"),
};

// The clauses of SNI 03-2847-2002 that the program names.
inline constexpr CodeClauses kSni2002Clauses{
        .beta1 = QT_TRANSLATE_NOOP("Calculation", "clause 12.2.7.3"),
        .phi = QT_TRANSLATE_NOOP("Calculation", "clause 11.3.2.1"),
        .maximumSteel = QT_TRANSLATE_NOOP("Calculation", "clause 12.3.3"),
        .modulusOfRupture = QT_TRANSLATE_NOOP("Calculation", "clause 11.5.2.3"),
};

// Every code, in the order a choice lists them.
inline constexpr std::array<DesignCodeInfo, 3> kDesignCodes{{
        {DesignCode::Sni2847_2019, "sni2847-2019",
         QT_TRANSLATE_NOOP("Calculation", "SNI 2847:2019 (follows ACI 318M-14)"), "SNI 2847:2019",
         0.62, kCurrentCodeClauses},
        {DesignCode::Aci318_19, "aci318-19", "ACI 318-19", "ACI 318-19", 0.62, kCurrentCodeClauses},
        {DesignCode::Sni2847_2002, "sni2847-2002", "SNI 03-2847-2002", "SNI 03-2847-2002", 0.7,
         kSni2002Clauses},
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
inline constexpr double kCodeBeta1FirstCorner = 28; // fc, MPa: the current codes' β1 falls above
inline constexpr double kCodeBeta1LastCorner = 55;  // fc, MPa: ... and is 0.65 from it on

// The rules of a code's calculation for the concrete strength fc (MPa): its β1, and compression
// steel inside the stress block displacing concrete.
CapacityRules codeRules(DesignCode code, double fc);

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

// The main bar sizes, by their diameter db (mm); D10 is a stirrup size.
inline constexpr std::array<int, 7> kBarDiameters{13, 16, 19, 22, 25, 29, 32};
inline constexpr int kLeastBars = 2;             // a beam is detailed with two bars at least
inline constexpr double kLeastClearSpacing = 25; // mm; db, or 4/3·dagg, when larger
inline constexpr double kAggregateSpacingFactor = 4.0 / 3; // the clear spacing is ≥ 4/3·dagg

// How the bars are detailed: what the clear spacing and the room to the faces take.
struct BarDetailing
{
    double cover = 40;     // cc: clear cover to the stirrup, mm
    double stirrup = 10;   // ds: diameter of the stirrup, mm
    double aggregate = 20; // dagg: largest size of the aggregate, mm

    friend bool operator==(const BarDetailing &, const BarDetailing &) = default;
};

// Whether mm can be a size of the detailing: a finite number of 0 or more.
bool isDetailingSize(double mm);

// The clear spacing of bars of diameter db (mm): s = max(25, db, 4/3·dagg), mm.
double clearSpacing(double db, const BarDetailing &detailing);

// The chord at depth y (mm, from the compression fibre) of the section inset by r (mm): every
// face moved inwards by r, perpendicular to it. With tan α = b/(2h) for the half-angle at the
// apex, b·y/h − 2r/cos α apex up (Tipe1, for y ≤ h − r) and b·(h − y)/h − 2r/cos α base up
// (Tipe2, for y ≥ r); none for a depth outside that range. It may be negative.
std::optional<double> insetChord(const SectionData &section, SectionType type, double y, double r);

// n bars of one size in one layer at the depth d of As.
struct BarSet
{
    int db = 0;                  // mm
    std::int64_t count = 0;      // the fewest bars, at least kLeastBars, whose area reaches As,req
    double area = 0;             // count·π·db²/4, mm2
    double inset = 0;            // r = cc + ds + db/2: from each face to the bars' centres, mm
    double chordNeeded = 0;      // (count − 1)·(db + s), between the outer bars' centres, mm
    std::optional<double> chord; // insetChord at d, by r; none where d is outside its range
    bool fitsOneLayer = false;   // count ≥ 2 and chord ≥ chordNeeded
    std::string text;            // "3 D19 = 851 mm2"

    friend bool operator==(const BarSet &, const BarSet &) = default;
};

// For every size of kBarDiameters, the fewest bars (at least kLeastBars) whose area reaches
// AsRequired (mm2, > 0), and whether they fit in one layer as detailing places them.
std::vector<BarSet> barSets(const SectionData &section, SectionType type, double AsRequired,
                            const BarDetailing &detailing = {});

// The set to propose for As,req: of those that fit in one layer, the fewest bars, then the
// least area. Null where none fits.
const BarSet *proposedBarSet(const std::vector<BarSet> &sets);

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

// The cracking moment and its inputs.
struct CrackingMoment
{
    double fr = 0;  // modulus of rupture, the code's factor times √fc, MPa
    double Ig = 0;  // moment of inertia of the gross section about its centroid, b·h³/36, mm4
    double yt = 0;  // from the centroid to the tension fibre, mm
    double Mcr = 0; // fr·Ig/yt, kN-m
};

// The cracking moment of section to code: fr = 0.62·√fc (SNI 2847:2019, ACI 318-19) or 0.7·√fc
// (SNI 03-2847-2002), Ig = b·h³/36, yt = h/3 (Tipe1, the base is the tension fibre) or 2h/3
// (Tipe2, the apex is).
CrackingMoment crackingMoment(const SectionData &section, SectionType type, DesignCode code);

// The design check of a section. Null values, in the order of designRows:
// - Without a result (capacity.hasResult false) every value is null, except code, the limit's
//   words, Mu as given, ok (false) and the note.
// - strainClass is null for SNI 03-2847-2002, and AsMax for the current codes (and where it is
//   no finite number, fy = 0).
// - Mcr (with fr, Ig, yt and 1.2·Mcr) is also null where it is no finite number (fc < 0).
// - ratio is null without Mu, and where Mu/φMn is no finite number (φMn = 0).
// - ok is null without Mu (with a result).
// - required.As is null without Mu, without a result, or when no area passes.
struct DesignCheck
{
    DesignCode code = kDefaultDesignCode;
    BarDetailing detailing;  // of the bar sets
    CapacityResult capacity; // under the code's rules (codeRules)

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
    std::optional<double> AsMax;            // mm2, SNI 03-2847-2002 only
    std::optional<CrackingMoment> cracking; // Mcr with fr, Ig and yt
    std::optional<double> Mcr;              // cracking moment fr·Ig/yt, kN-m
    std::optional<double> McrFactored;      // 1.2·Mcr, kN-m
    bool belowCracking = false;             // φMn < 1.2·Mcr: less steel than cracking needs
    std::optional<double> Mu;               // kN-m
    std::optional<double> ratio;            // Mu / φMn
    std::optional<bool> ok;                 // φMn ≥ Mu and the beam limit holds
    RequiredArea required;
    std::vector<BarSet> barSets; // for required.As when it is more than 0, as detailing gives
};

// The beam limit of a code in words: "net tensile strain εt ≥ 0.004".
std::string beamLimitWords(DesignCode code);
// The same as its template and arguments, for a view to translate.
CalcText beamLimitText(DesignCode code);

// Whether MuKNm can be a design moment: a finite number of 0 or more.
bool isDesignMoment(double MuKNm);

// Checks section to code. Mu (kN-m) is optional; one that isDesignMoment refuses counts as none.
// The bar sets are detailed as detailing says; a size that isDetailingSize refuses counts as
// its default.
DesignCheck checkDesign(const SectionData &section, SectionType type, DesignCode code,
                        std::optional<double> MuKNm = std::nullopt,
                        const BarDetailing &detailing = {});

// SNI 03-2847-2002: As,max = (0.75·Cc,b + Cs,b)/fy at the balanced depth c_b = 600·d/(600 + fy),
// with A's compressed or stretched at c_b, and, compressed inside the block a_b = β1·c_b,
// displacing concrete: Cs,b = A's·(f's − 0.85·fc); mm2.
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
    // Where the code states the rule of the row, from its CodeClauses (marked), or null.
    const char *clause = nullptr;
};

// The rows of a check: code, beta1, Mn, c, eps_t, eps_ty, phi, phiMn, class, limit, limit_ok,
// As_max, fr, Ig, yt, Mcr, Mcr_1_2 (not in JSON), Mu, ratio, ok, As_required,
// As_required_note; every row always, null where the value is. A symbol is empty where the
// value has none (code, class, limit, ok).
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
        "An indication: for each size the fewest bars, at least %1, that reach As,req; one "
        "layer holds them where the chord at d of the section inset by cc + ds + db/2 is at "
        "least (n − 1)·(db + s), s = max(%2 mm, db, 4/3·dagg); cc = %3 mm, ds = %4 mm, dagg = "
        "%5 mm.");
inline constexpr const char *kNoBarSetFits = QT_TRANSLATE_NOOP(
        "Calculation",
        "No set of one size fits in one layer at d = %1 mm: use two layers, which moves d.");
inline constexpr const char *kDisplacedConcreteRule = QT_TRANSLATE_NOOP(
        "Calculation",
        "Compression steel inside the stress block (d' < a) displaces concrete: Cs = "
        "A's·(f's − 0.85·fc).");

// kBarSetNote with its numbers.
std::string barSetNote(const BarDetailing &detailing = {});
// The same as its template and arguments, for a view to translate.
CalcText barSetNoteText(const BarDetailing &detailing = {});

// kNoBarSetFits for the depth d of section, as its template and arguments.
CalcText noBarSetFitsText(const SectionData &section);

// The cracking moment with its inputs: "fr = 0.62·√25 = 3.10 MPa (clause 19.2.3.1), Ig =
// b·h³/36 = 2.400·10⁹ mm4, yt = 200 mm, Mcr = fr·Ig/yt = 37.20 kN-m", as its template and
// arguments (the clause a marked text); empty without a cracking moment. section is the one
// checked.
CalcText crackingMomentText(const DesignCheck &check, const SectionData &section);
inline constexpr const char *kDesignMomentRule
        = QT_TRANSLATE_NOOP("Calculation", "Mu is a number of 0 kN-m or more.");
inline constexpr const char *kDetailingSizeRule = QT_TRANSLATE_NOOP(
        "Calculation", "A size of the bars' detailing (cc, ds, dagg) is a number of 0 mm or more.");

} // namespace tarvo
