// The words of the design check: what each code is called and where it states each rule, the
// verdicts, the notes and the rules as a person reads them, each written once. A text filled
// with numbers is made as its template and arguments (CalcText), for a view to translate.
#pragma once

#include "calc/designcheck.h"
#include "report/text.h"
#include "report/translatable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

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
    const char *planeSections = nullptr;    // strain linear with depth: plane sections
    const char *steelStress = nullptr;      // fs = Es·εs up to fy, fy from it on
    const char *minimumSteel = nullptr;     // the least tension steel of a beam
    const char *cover = nullptr;            // the concrete cover of the bars
    const char *spacing = nullptr;          // the clear spacing of the bars
};

struct DesignCodeInfo
{
    DesignCode code;
    const char *key;  // for scripts and settings: "sni2847-2019"
    const char *name; // on screen: QT_TRANSLATE_NOOP("Calculation", "SNI 2847:2019 (follows ACI
                      // 318M-14)")
    const char *shortName; // in a sentence: "SNI 2847:2019"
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
        .planeSections = QT_TRANSLATE_NOOP("Calculation", "clause 22.2.1.1"),
        .steelStress = QT_TRANSLATE_NOOP("Calculation", "clause 20.2.2.1"),
        .minimumSteel = QT_TRANSLATE_NOOP("Calculation", "clauses 9.6.1.1 to 9.6.1.3"),
        .cover = QT_TRANSLATE_NOOP("Calculation", "clause 20.6.1.3.1"),
        .spacing = QT_TRANSLATE_NOOP("Calculation", "clause 25.2.1"),
};

// The clauses of SNI 03-2847-2002 that the program names.
inline constexpr CodeClauses kSni2002Clauses{
        .concreteStrain = QT_TRANSLATE_NOOP("Calculation", "clause 12.2.3"),
        .stressBlock = QT_TRANSLATE_NOOP("Calculation", "clause 12.2.7.1"),
        .beta1 = QT_TRANSLATE_NOOP("Calculation", "clause 12.2.7.3"),
        .phi = QT_TRANSLATE_NOOP("Calculation", "clause 11.3.2.1"),
        .maximumSteel = QT_TRANSLATE_NOOP("Calculation", "clause 12.3.3"),
        .modulusOfRupture = QT_TRANSLATE_NOOP("Calculation", "clause 11.5.2.3"),
        .steelModulus = QT_TRANSLATE_NOOP("Calculation", "clause 10.5.2"),
        .planeSections = QT_TRANSLATE_NOOP("Calculation", "clause 12.2.2"),
        .minimumSteel = QT_TRANSLATE_NOOP("Calculation", "clauses 12.5.1 and 12.5.3"),
        .cover = QT_TRANSLATE_NOOP("Calculation", "clause 9.7.1"),
        .spacing = QT_TRANSLATE_NOOP("Calculation", "clause 9.6.1"),
};

// Every code, in the order a choice lists them.
inline constexpr std::array<DesignCodeInfo, 3> kDesignCodes{{
        {DesignCode::Sni2847_2019, "sni2847-2019",
         QT_TRANSLATE_NOOP("Calculation", "SNI 2847:2019 (follows ACI 318M-14)"), "SNI 2847:2019",
         kCurrentCodeClauses},
        {DesignCode::Aci318_19, "aci318-19", "ACI 318-19", "ACI 318-19", kCurrentCodeClauses},
        {DesignCode::Sni2847_2002, "sni2847-2002", "SNI 03-2847-2002", "SNI 03-2847-2002",
         kSni2002Clauses},
}};

const DesignCodeInfo &designCodeInfo(DesignCode code);

// The code whose key is key, exactly as kDesignCodes spells it; none for any other text.
std::optional<DesignCode> parseDesignCode(std::string_view key);

// The class as scripts and people read it: "tension-controlled", "transition",
// "compression-controlled".
const char *strainClassWord(StrainClass strainClass);

// The beam limit of a code in words, "net tensile strain εt ≥ 0.004", as its template and
// arguments.
CalcText beamLimitText(DesignCode code);

// The finding of the search for As,req in one sentence, as its template and arguments: what
// As,req is, or why there is none.
CalcText requiredAreaText(const RequiredArea &required);

// A bar set as an engineer writes it: "3 D19 = 851 mm2".
CalcText barSetText(const BarSet &set);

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

// kBarSetNote with its numbers, as its template and arguments.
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
