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
    const char *strainLimit = nullptr;      // a beam's least εt
    const char *maximumSteel = nullptr;     // a beam's As ≤ As,max
    const char *modulusOfRupture = nullptr; // fr
    const char *steelModulus = nullptr;     // Es
    // The minimum tension steel: where the program's rule stands in for the code's formula,
    // the exemption of 4/3·As,s, and the section a failure names (a number, not translated).
    const char *minimumSteel = nullptr;
    const char *minimumSteelExemption = nullptr;
    const char *minimumSteelSection = nullptr;
    const char *concreteRange = nullptr;       // the least fc of structural concrete
    const char *steelRange = nullptr;          // the greatest fy of flexural reinforcement
    const char *planeSections = nullptr;       // strain linear with depth: plane sections
    const char *steelStress = nullptr;         // fs = Es·εs up to fy, fy from it on
    const char *minimumSteelClauses = nullptr; // the code's clauses of a beam's least steel
    const char *cover = nullptr;               // the concrete cover of the bars
    const char *spacing = nullptr;             // the clear spacing of the bars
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
        .minimumSteel
        = QT_TRANSLATE_NOOP("Calculation", "analogous to 9.6.2.1, intent of R9.6.1.1"),
        .minimumSteelExemption = QT_TRANSLATE_NOOP("Calculation", "clause 9.6.1.3"),
        .minimumSteelSection = "9.6.1",
        .concreteRange = QT_TRANSLATE_NOOP("Calculation", "Table 19.2.1.1"),
        .steelRange = QT_TRANSLATE_NOOP("Calculation", "Table 20.2.2.4a"),
        .planeSections = QT_TRANSLATE_NOOP("Calculation", "clause 22.2.1.1"),
        .steelStress = QT_TRANSLATE_NOOP("Calculation", "clause 20.2.2.1"),
        .minimumSteelClauses = QT_TRANSLATE_NOOP("Calculation", "clauses 9.6.1.1 to 9.6.1.3"),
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
        .minimumSteel = QT_TRANSLATE_NOOP("Calculation", "analogous to 12.5"),
        .minimumSteelExemption = QT_TRANSLATE_NOOP("Calculation", "clause 12.5.3"),
        .minimumSteelSection = "12.5",
        .planeSections = QT_TRANSLATE_NOOP("Calculation", "clause 12.2.2"),
        .minimumSteelClauses = QT_TRANSLATE_NOOP("Calculation", "clauses 12.5.1 and 12.5.3"),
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

// The beam limit of the code of check in words, "net tensile strain εt ≥ 0.004", as its template
// and arguments; ACI 318-19's with εty + 0.003 worked out where the check has εty.
CalcText beamLimitText(const DesignCheck &check);

// The finding of the search for As,req in one sentence, as its template and arguments: what
// As,req is, or why there is none.
CalcText requiredAreaText(const RequiredArea &required);

// A bar set as an engineer writes it: "3 D19 = 851 mm2".
CalcText barSetText(const BarSet &set);

// The bars of a set without their area: "3 D19".
std::string barsText(const BarSet &set);

// Texts of the design check, each written once; %1 and %2 stand for the numbers filled in.
inline constexpr const char *kDesignOk = QT_TRANSLATE_NOOP("Calculation", "OK");
inline constexpr const char *kDesignNotOk = QT_TRANSLATE_NOOP("Calculation", "NOT OK");
inline constexpr const char *kNoValue = "—";
inline constexpr const char *kLimitStrainWords
        = QT_TRANSLATE_NOOP("Calculation", "net tensile strain εt ≥ %1");
inline constexpr const char *kLimit2002Words
        = QT_TRANSLATE_NOOP("Calculation", "As ≤ As,max = (0.75·Cc,b + Cs,b)/fy");
inline constexpr const char *kMinimumSteelNote = QT_TRANSLATE_NOOP(
        "Calculation",
        "The minimum tension steel holds where φMn ≥ 1.2·Mcr (%1; the codes' formula needs a web "
        "width, which a triangle lacks) or, with Mu, where As ≥ 4/3·As,s, As,s the least area "
        "for φMn ≥ Mu within the beam limit (%2).");
inline constexpr const char *kBarSetNote = QT_TRANSLATE_NOOP(
        "Calculation",
        "An indication: for each size the fewest bars that reach the area, %1 at least along the "
        "base, %2 in the stirrup's apex corner; one layer holds them where the chord at their "
        "depth of the section inset by cc + ds + db/2 is at least (n − 1)·(db + s), s = max(%3 "
        "mm, db, 4/3·dagg); cc = %4 mm, ds = %5 mm, dagg = %6 mm");
inline constexpr const char *kScopeLine = QT_TRANSLATE_NOOP(
        "Calculation",
        "Flexural strength only: shear, torsion, deflection, cracking and development are not "
        "checked.");
inline constexpr const char *kDisplacedConcreteRule = QT_TRANSLATE_NOOP(
        "Calculation",
        "Compression steel inside the stress block (d' < a) displaces concrete: Cs = "
        "A's·(f's − 0.85·fc).");

// kBarSetNote with its numbers, as its template and arguments, a sentence of its own: the sheet
// cites the clauses of the cover and the spacing before its full stop.
CalcText barSetNoteText(const BarDetailing &detailing = {});

// The note on the minimum steel of code, with its clauses, as its template and arguments.
CalcText minimumSteelNoteText(DesignCode code);

// Why no set of bars for As,req fits in one layer at d, and what to do: the layer is
// check.requiredBars, which does not fit.
CalcText noBarSetFitsText(const BarLayer &layer);

// The cautions on inputs outside the strengths the code of check is written for, each naming
// the code and its table: "SNI 2847:2019: fc = 15 MPa is below ...". section is the one checked.
std::vector<CalcText> codeRangeTexts(const DesignCheck &check, const SectionData &section);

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
