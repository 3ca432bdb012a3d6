/*
 * Keeps one compile-time table that describes each row a person, the JSON or the CSV reads,
 * together with the functions that take its value, meaning and clause from a calculation.
 * rowSource gathers pointers to the parts of a calculation, rowValue runs a row's value function
 * once the part it reads is known to be there, and rowsOf builds the rows of one group from both.
 * The text functions at the end then write a row's value, alone or as a statement with its name
 * and unit. A RowSource owns nothing, so the calculation must outlive it.
 */
#include "report/rows.h"

#include "report/designwords.h"
#include "report/format.h"
#include "report/translatable.h"
#include "report/vocabulary.h"

#include <cmath>
#include <string>
#include <utility>

namespace tarvo {

namespace {

// The meanings that more than one row has.
constexpr const char *kDepthFactor
        = QT_TRANSLATE_NOOP("Calculation", "depth factor of the stress block");
// QT_TRANSLATE_NOOP only marks the literal for the translation tools and gives it back unchanged,
// so these can be constexpr and fill the constexpr table; the translation itself is left to the
// view.
constexpr const char *kNeutralAxisDepth = QT_TRANSLATE_NOOP("Calculation", "neutral-axis depth");
constexpr const char *kNominalMoment = QT_TRANSLATE_NOOP("Calculation", "nominal moment");
constexpr const char *kYieldStrain
        = QT_TRANSLATE_NOOP("Calculation", "yield strain of the steel, fy / Es");
constexpr const char *kForceOfCompressionSteel = QT_TRANSLATE_NOOP("Calculation", "force of A's");
// The meanings that hold calc/'s constants, each in a mark (meaningWith).
constexpr const char *kConcreteForce = QT_TRANSLATE_NOOP("Calculation", "concrete force, %1·fc·Ac");
// The table's meaning field holds this text with its mark still open. rowsOf puts the filled text
// of meaningOf into the Row instead, so a view should show the Row's meaning and not
// rowInfo(id).meaning.
constexpr const char *kNetTensileStrain
        = QT_TRANSLATE_NOOP("Calculation", "net tensile strain of As, %1·(d − c)/c");
constexpr const char *kLargestTensionSteel
        = QT_TRANSLATE_NOOP("Calculation", "largest tension steel, (%1·Cc,b + Cs,b)/fy");
constexpr const char *kMinimumSteelHolds = QT_TRANSLATE_NOOP(
        "Calculation", "whether the minimum tension steel holds, φMn ≥ %1·Mcr or As ≥ %2/%3·As,s");

// A meaning with its numbers, written as the texts write a constant (shortestText).
CalcText meaningWith(const char *meaning, std::vector<std::string> numbers)
{
    // numbers[0] stands for %1, numbers[1] for %2 and so on, so a caller must give them in the
    // order of the marks.
    return {.source = meaning, .arguments = std::move(numbers)};
}
constexpr const char *kPasses = QT_TRANSLATE_NOOP("Calculation", "passes of the search");

constexpr Notation fixed(int decimals)
{
    return {Notation::Kind::Fixed, decimals};
}
constexpr Notation scientific(int digits)
{
    return {Notation::Kind::Scientific, digits};
}
constexpr Notation kNoNotation{};
constexpr Notation kMomentPicture{Notation::Kind::Moment, 2};

// The audience is a set of bits. It also keeps the CSV from naming a column twice where a key
// repeats between groups: "Mn" is the key of Moment, Mn and DesignMn, but only Moment has the CSV
// bit, and of the two "passes" rows only PassCount. A row given or denied kForCsv must also enter
// or leave one of the column lists, or the build stops at columnsAreTheCsvRows.
constexpr std::uint8_t kForAll = kForPerson | kForJson | kForCsv;
constexpr std::uint8_t kForPersonAndJson = kForPerson | kForJson;
constexpr std::uint8_t kForScripts = kForJson | kForCsv;

RowValue number(double value)
{
    return {.kind = RowValue::Kind::Number, .number = value};
}

RowValue number(const std::optional<double> &value)
{
    // A missing number gives the default RowValue, the same that rowValue gives for a missing
    // part, so a value that was not worked out is never shown as 0.
    return value ? number(*value) : RowValue{};
}

RowValue words(CalcText text, const char *script = nullptr)
{
    // Where script is given, scriptView returns it in place of the English of the text; with null,
    // scripts read the English text itself.
    return {.kind = RowValue::Kind::Words, .words = std::move(text), .script = script};
}

// Pieces marked for translation one by one, joined as they stand: "compressed, yielded".
RowValue joined(const char *first, const char *second)
{
    // The template only joins, so it is not marked for translation itself, while the two bits of
    // 0b11 mark both arguments. As nothing is put between them, the second piece must bring its
    // own comma and blank.
    return words({.source = "%1%2",
                  .arguments = {first, second},
                  .markedArguments = 0b11,
                  .marked = false});
}

RowValue flag(const std::optional<bool> &value, const char *yes, const char *no)
{
    // No value is kept apart from false: a check that was not made gives the default RowValue, not
    // the words of a failed one.
    if (!value)
        return {};
    return {.kind = RowValue::Kind::Flag, .flag = *value, .words = {*value ? yes : no}};
}

RowValue whole(const std::optional<std::int64_t> &value)
{
    // A whole number keeps its exact value as a double up to 2^53.
    return value ? number(double(*value)) : RowValue{};
}

// The bars of a layer as given: the set taken where one fits in one layer, or that none does;
// none for an area that needs no bars.
RowValue bars(const std::optional<BarLayer> &layer)
{
    if (!layer)
        return {};
    // The flag lets a reader tell the two outcomes apart without comparing words: false for a
    // layer that no set fits, true with the set's own text otherwise.
    if (!layer->proposed) {
        return {.kind = RowValue::Kind::Flag,
                .flag = false,
                .words = {QT_TRANSLATE_NOOP("Calculation", "no set fits")}};
    }
    return {.kind = RowValue::Kind::Flag, .flag = true, .words = barSetText(*layer->proposed)};
}

// A value of the last pass of the search.
const WorkingValues &pass(const RowSource &s)
{
    // Reads s.result without a test. The value functions of the Working group may do so, since
    // rowValue runs them only after hasPartOf has found a result with at least one pass. The
    // applies and meaningOf functions run without that check, so they must ask searchedNot first.
    return s.result->working;
}

// A value only a result has.
RowValue withResult(const RowSource &s, double value)
{
    // The depths c and a are shown from any search that ran, but a_bal and Mn only count with a
    // result. A search that made passes and ended without one therefore shows its c and a and
    // leaves a_bal and Mn blank.
    return s.result->hasResult ? number(value) : RowValue{};
}

RowValue state(const SteelLayer &layer)
{
    return joined(layer.compressed ? QT_TRANSLATE_NOOP("Calculation", "compressed")
                                   : QT_TRANSLATE_NOOP("Calculation", "stretched"),
                  layer.yielded ? QT_TRANSLATE_NOOP("Calculation", ", yielded")
                                : QT_TRANSLATE_NOOP("Calculation", ", elastic"));
}

// The force of A's under one of its names: Cs compressed, T's stretched; without a search, both.
bool searchedNot(const RowSource &s)
{
    // The null test comes first, so the passes are read only where there is a result. Once a pass
    // has run, the conditions of the Cs and T's rows are exact opposites and rowsOf lists one of
    // them; before that both are listed, each without a value.
    return !s.result || s.result->passes == 0;
}

RowValue input(const RowSource &s, std::size_t i)
{
    // Each input row uses one index both here and in kInputInfo, so the two arrays must keep the
    // same order, or a value would appear under another input's symbol and unit. The index is not
    // checked.
    return number(s.section->*kInputFields[i]);
}

RowValue cracking(const RowSource &s, double CrackingMoment::*value)
{
    // The pointer to member lets fr, Ig and yt share this one test: where the check holds no
    // cracking moment, all three rows go blank together.
    const std::optional<CrackingMoment> &m = s.design->cracking;
    return m ? number((*m).*value) : RowValue{};
}

const CodeClauses &clausesOf(DesignCode code)
{
    return designCodeInfo(code).clauses;
}

// The beam limit's clause: As,max for SNI 03-2847-2002, εt for the current codes.
const char *limitClause(DesignCode code)
{
    return limitedByMaximumSteel(code) ? clausesOf(code).maximumSteel : clausesOf(code).strainLimit;
}

using G = RowGroup;
using S = const RowSource &;

// The table. Each row's value reads only the part of the calculation its group names, and that
// part is there (rowValue sees to it): the section, the result, a result whose search ran
// (working), the design check.
constexpr std::array<RowInfo, kRowCount> kRows{{
        {RowId::Tipe, G::Section, "tipe", "", "", "", kNoNotation, kForScripts,
         // As orientationInfo(type).number names it.
         [](S s) { return number(s.type == SectionType::Tipe1 ? 1 : 2); }},
        {RowId::B, G::Section, kInputInfo[0].symbol, kInputInfo[0].symbol, kInputInfo[0].meaning,
         kInputInfo[0].unit, kNoNotation, kForScripts, [](S s) { return input(s, 0); }},
        {RowId::H, G::Section, kInputInfo[1].symbol, kInputInfo[1].symbol, kInputInfo[1].meaning,
         kInputInfo[1].unit, kNoNotation, kForScripts, [](S s) { return input(s, 1); }},
        {RowId::DPrime, G::Section, kInputInfo[2].symbol, kInputInfo[2].symbol,
         kInputInfo[2].meaning, kInputInfo[2].unit, kNoNotation, kForScripts,
         [](S s) { return input(s, 2); }},
        {RowId::AsPrime, G::Section, kInputInfo[3].symbol, kInputInfo[3].symbol,
         kInputInfo[3].meaning, kInputInfo[3].unit, kNoNotation, kForScripts,
         [](S s) { return input(s, 3); }},
        {RowId::D, G::Section, kInputInfo[4].symbol, kInputInfo[4].symbol, kInputInfo[4].meaning,
         kInputInfo[4].unit, kNoNotation, kForScripts, [](S s) { return input(s, 4); }},
        {RowId::As, G::Section, kInputInfo[5].symbol, kInputInfo[5].symbol, kInputInfo[5].meaning,
         kInputInfo[5].unit, kNoNotation, kForScripts, [](S s) { return input(s, 5); }},
        {RowId::Fy, G::Section, kInputInfo[6].symbol, kInputInfo[6].symbol, kInputInfo[6].meaning,
         kInputInfo[6].unit, kNoNotation, kForScripts, [](S s) { return input(s, 6); }},
        {RowId::Fc, G::Section, kInputInfo[7].symbol, kInputInfo[7].symbol, kInputInfo[7].meaning,
         kInputInfo[7].unit, kNoNotation, kForScripts, [](S s) { return input(s, 7); }},

        // The moment and the verdict under the window's own names, Mn and Kondisi.
        {RowId::Moment, G::Result, "Mn", "Mn", kNominalMoment, "kN-m", kMomentPicture, kForCsv,
         [](S s) { return withResult(s, s.result->Mn); }},
        {RowId::Status, G::Result, "Kondisi", "", "", "", kNoNotation, kForCsv,
         [](S s) { return words(statusText(*s.result)); }},
        {RowId::PassCount, G::Result, "passes", "n", kPasses, "", fixed(0), kForCsv,
         [](S s) { return number(s.result->passes); }},
        {RowId::Warnings, G::Result, "warnings", "", "", "", kNoNotation, kForScripts,
         [](S s) {
             // The kind is Sentences even when the list stays empty, so isBlank is false for this
             // value. rowText writes no sentences and gives kNoValue for it; readers such as
             // buildReport take the vector itself.
             RowValue value{.kind = RowValue::Kind::Sentences};
             // The row is in the Result group, so hasPartOf answers only for s.result. The
             // warnings and the design check are other parts of the source, and each is tested
             // here before it is read.
             if (s.warnings) {
                 for (const InputWarning warning : *s.warnings)
                     value.sentences.push_back({warningText(warning)});
             }
             // A search for As,req that stopped at its bound says so among them, so that the
             // batch's empty As,req is never taken for a quiet one.
             if (s.design && s.design->required.kind == RequiredAreaKind::SearchTooLong)
                 value.sentences.push_back(requiredAreaText(s.design->required));
             return value;
         }},

        {RowId::Beta1, G::Working, "beta1", "β1", kDepthFactor, "", fixed(4), kForPersonAndJson,
         [](S s) { return number(pass(s).beta1); }},
        {RowId::C, G::Working, "c", "c", kNeutralAxisDepth, "mm", fixed(2), kForAll,
         [](S s) { return number(s.result->c); }},
        {RowId::A, G::Working, "a", "a", QT_TRANSLATE_NOOP("Calculation", "stress-block depth, β1·c"),
         "mm", fixed(2), kForAll, [](S s) { return number(s.result->a); }},
        {RowId::ABal, G::Working, "a_bal", "a_bal",
         QT_TRANSLATE_NOOP("Calculation", "stress-block depth at balanced strain"), "mm", fixed(2),
         kForAll, [](S s) { return withResult(s, s.result->aBal); }},
        {RowId::COverD, G::Working, "c_over_d", "c/d",
         QT_TRANSLATE_NOOP("Calculation", "neutral-axis depth over d"), "", fixed(4),
         kForPersonAndJson, [](S s) { return number(s.result->c / pass(s).tension.depth); }},
        {RowId::BlockArea, G::Working, "block_area", "Ac",
         QT_TRANSLATE_NOOP("Calculation", "area of the stress block"), "mm2", fixed(1),
         kForPersonAndJson, [](S s) { return number(pass(s).block.area); }},
        {RowId::Cc, G::Working, "Cc", "Cc", kConcreteForce, "N", fixed(1), kForPersonAndJson,
         [](S s) { return number(pass(s).block.Cc); }, nullptr,
         [](S) { return meaningWith(kConcreteForce, {shortestText(kBlockStressFactor)}); }},
        {RowId::Y0, G::Working, "y0", "y0",
         QT_TRANSLATE_NOOP("Calculation", "depth of the concrete force"), "mm", fixed(2),
         kForPersonAndJson, [](S s) { return number(pass(s).block.y0); }},
        {RowId::ArmC, G::Working, "arm_c", "zc", QT_TRANSLATE_NOOP("Calculation", "lever arm of Cc"),
         "mm", fixed(2), kForPersonAndJson, [](S s) { return number(pass(s).blockLeverArm); }},
        {RowId::EpsY, G::Working, "eps_y", "εy", kYieldStrain, "", fixed(6), kForPersonAndJson,
         [](S s) { return number(pass(s).yieldStrain); }},
        {RowId::EpsSPrime, G::Working, "eps_s_prime", "ε's",
         QT_TRANSLATE_NOOP("Calculation", "strain of A's"), "", fixed(6), kForPersonAndJson,
         [](S s) { return number(pass(s).compression.strain); }},
        {RowId::FsPrime, G::Working, "f_s_prime", "f's",
         QT_TRANSLATE_NOOP("Calculation", "stress of A's"), "MPa", fixed(2), kForPersonAndJson,
         [](S s) { return number(pass(s).compression.stress); }},
        {RowId::StateSPrime, G::Working, "state_s_prime", "A's",
         QT_TRANSLATE_NOOP("Calculation", "state of A's"), "", kNoNotation, kForPersonAndJson,
         [](S s) { return state(pass(s).compression); }},
        {RowId::Cs, G::Working, "Cs", "Cs", kForceOfCompressionSteel, "N", fixed(1),
         kForPersonAndJson, [](S s) { return number(pass(s).compression.force); },
         [](S s) { return searchedNot(s) || pass(s).compression.compressed; },
         [](S s) {
             // The meaning follows the pass: where A's displaces concrete, the text shows the
             // stress taken off f's, with kBlockStressFactor in place of %1. searchedNot is asked
             // first because rowsOf wants the meaning even when no pass ran; the plain meaning
             // then stands beside a blank value.
             return !searchedNot(s) && pass(s).compression.displacesConcrete
                     ? meaningWith(QT_TRANSLATE_NOOP("Calculation",
                                                     "force of A's, A's·(f's − %1·fc)"),
                                   {shortestText(kBlockStressFactor)})
                     : CalcText{kForceOfCompressionSteel};
         }},
        {RowId::TsPrime, G::Working, "Ts_prime", "T's", kForceOfCompressionSteel, "N", fixed(1),
         kForPersonAndJson, [](S s) { return number(pass(s).compression.force); },
         [](S s) { return searchedNot(s) || !pass(s).compression.compressed; }},
        {RowId::ArmSPrime, G::Working, "arm_s_prime", "z's",
         QT_TRANSLATE_NOOP("Calculation", "lever arm of A's"), "mm", fixed(2), kForPersonAndJson,
         [](S s) { return number(pass(s).compression.leverArm); }},
        {RowId::EpsS, G::Working, "eps_s", "εs", QT_TRANSLATE_NOOP("Calculation", "strain of As"),
         "", fixed(6), kForPersonAndJson, [](S s) { return number(pass(s).tension.strain); }},
        {RowId::Fs, G::Working, "f_s", "fs", QT_TRANSLATE_NOOP("Calculation", "stress of As"), "MPa",
         fixed(2), kForPersonAndJson, [](S s) { return number(pass(s).tension.stress); }},
        {RowId::StateS, G::Working, "state_s", "As", QT_TRANSLATE_NOOP("Calculation", "state of As"),
         "", kNoNotation, kForPersonAndJson, [](S s) { return state(pass(s).tension); }},
        {RowId::Ts, G::Working, "Ts", "Ts", QT_TRANSLATE_NOOP("Calculation", "force of As"), "N",
         fixed(1), kForPersonAndJson, [](S s) { return number(pass(s).tension.force); }},
        {RowId::ArmS, G::Working, "arm_s", "zs", QT_TRANSLATE_NOOP("Calculation", "lever arm of As"),
         "mm", fixed(2), kForPersonAndJson, [](S s) { return number(pass(s).tension.leverArm); }},
        {RowId::MomentAxis, G::Working, "moment_axis", "",
         QT_TRANSLATE_NOOP("Calculation", "moments taken about"), "", kNoNotation,
         kForPersonAndJson,
         [](S s) {
             return words({pass(s).momentAxis == MomentAxis::TensionSteel
                                   ? QT_TRANSLATE_NOOP("Calculation", "the tension steel")
                                   : QT_TRANSLATE_NOOP("Calculation", "the line of Cc")});
         }},
        {RowId::SumC, G::Working, "sum_C", "ΣC", QT_TRANSLATE_NOOP("Calculation", "total compression"),
         "N", fixed(1), kForPersonAndJson, [](S s) { return number(pass(s).sumC); }},
        {RowId::SumT, G::Working, "sum_T", "ΣT", QT_TRANSLATE_NOOP("Calculation", "total tension"),
         "N", fixed(1), kForPersonAndJson, [](S s) { return number(pass(s).sumT); }},
        {RowId::DeltaF, G::Working, "delta_F", "ΔF",
         QT_TRANSLATE_NOOP("Calculation", "net force ΣT − ΣC"), "N", scientific(3),
         kForPersonAndJson, [](S s) { return number(pass(s).deltaF); }},
        {RowId::MnNmm, G::Working, "Mn_Nmm", "Mn", kNominalMoment, "N-mm", fixed(0),
         kForPersonAndJson, [](S s) { return number(pass(s).MnNmm); }},
        {RowId::Mn, G::Working, "Mn", "Mn", kNominalMoment, "kN-m", fixed(4), kForPersonAndJson,
         [](S s) { return withResult(s, s.result->Mn); }},
        {RowId::Passes, G::Working, "passes", "n", kPasses, "", fixed(0), kForPersonAndJson,
         [](S s) { return number(s.result->passes); }},

        {RowId::Code, G::Design, "code", "", QT_TRANSLATE_NOOP("Calculation", "design code"), "",
         kNoNotation, kForAll,
         [](S s) {
             // A person reads the name and scripts read the key, so a change to the name's wording
             // leaves what scripts receive as it was.
             const DesignCodeInfo &code = designCodeInfo(s.design->code);
             return words({code.name}, code.key);
         }},
        {RowId::DesignBeta1, G::Design, "beta1", "β1", kDepthFactor, "", fixed(4), kForPersonAndJson,
         [](S s) { return number(s.design->beta1); }, nullptr, nullptr,
         [](DesignCode c) { return clausesOf(c).beta1; }},
        {RowId::DesignMn, G::Design, "Mn", "Mn", kNominalMoment, "kN-m", fixed(2), kForPersonAndJson,
         [](S s) { return number(s.design->Mn); }, nullptr, nullptr,
         [](DesignCode c) { return clausesOf(c).stressBlock; }},
        {RowId::DesignC, G::Design, "c", "c", kNeutralAxisDepth, "mm", fixed(2), kForPersonAndJson,
         [](S s) { return number(s.design->c); }},
        {RowId::EpsT, G::Design, "eps_t", "εt",
         kNetTensileStrain, "", fixed(6), kForAll, [](S s) { return number(s.design->epsT); },
         nullptr, [](S) { return meaningWith(kNetTensileStrain, {shortestText(kConcreteStrain)}); },
         [](DesignCode c) { return clausesOf(c).concreteStrain; }},
        {RowId::EpsTy, G::Design, "eps_ty", "εty", kYieldStrain, "", fixed(6), kForPersonAndJson,
         [](S s) { return number(s.design->epsTy); }, nullptr, nullptr,
         [](DesignCode c) { return clausesOf(c).steelModulus; }},
        {RowId::Phi, G::Design, "phi", "φ", QT_TRANSLATE_NOOP("Calculation", "strength reduction factor"),
         "", fixed(3), kForAll, [](S s) { return number(s.design->phi); }, nullptr, nullptr,
         [](DesignCode c) { return clausesOf(c).phi; }},
        {RowId::PhiMn, G::Design, "phiMn", "φMn", QT_TRANSLATE_NOOP("Calculation", "design strength φ·Mn"),
         "kN-m", fixed(2), kForAll, [](S s) { return number(s.design->phiMn); }},
        {RowId::StrainClass, G::Design, "class", "", QT_TRANSLATE_NOOP("Calculation", "strain class"),
         "", kNoNotation, kForAll,
         [](S s) {
             if (!s.design->strainClass)
                 return RowValue{};
             // The same word is given as text and as script word, so scriptView returns it
             // directly.
             const char *word = strainClassWord(*s.design->strainClass);
             return words({word}, word);
         },
         nullptr, nullptr,
         // SNI 03-2847-2002 has no strain classes.
         [](DesignCode c) {
             return codeProvisions(c).phi.scheme == PhiScheme::Fixed ? nullptr : clausesOf(c).phi;
         }},
        {RowId::Limit, G::Design, "limit", "", QT_TRANSLATE_NOOP("Calculation", "the beam limit"),
         "", kNoNotation, kForPersonAndJson,
         [](S s) { return words(beamLimitText(*s.design)); }, nullptr, nullptr, limitClause},
        {RowId::LimitOk, G::Design, "limit_ok", "",
         QT_TRANSLATE_NOOP("Calculation", "whether the beam limit holds"), "", kNoNotation, kForAll,
         [](S s) {
             return flag(s.design->limitOk, QT_TRANSLATE_NOOP("Calculation", "holds"),
                         QT_TRANSLATE_NOOP("Calculation", "does not hold"));
         },
         nullptr, nullptr, limitClause},
        {RowId::AsMax, G::Design, "As_max", "As,max",
         kLargestTensionSteel, "mm2", fixed(1), kForPersonAndJson,
         [](S s) { return number(s.design->AsMax); }, nullptr,
         [](S) { return meaningWith(kLargestTensionSteel, {shortestText(kMaximumSteelFactor)}); },
         [](DesignCode c) { return clausesOf(c).maximumSteel; }},
        {RowId::Fr, G::Design, "fr", "fr", QT_TRANSLATE_NOOP("Calculation", "modulus of rupture"),
         "MPa", fixed(2), kForPersonAndJson, [](S s) { return cracking(s, &CrackingMoment::fr); },
         nullptr, nullptr, [](DesignCode c) { return clausesOf(c).modulusOfRupture; }},
        {RowId::Ig, G::Design, "Ig", "Ig",
         QT_TRANSLATE_NOOP("Calculation", "moment of inertia of the gross section, b·h³/36"), "mm4",
         scientific(3), kForPersonAndJson, [](S s) { return cracking(s, &CrackingMoment::Ig); }},
        {RowId::Yt, G::Design, "yt", "yt",
         QT_TRANSLATE_NOOP("Calculation", "from the centroid to the tension fibre"), "mm", fixed(2),
         kForPersonAndJson, [](S s) { return cracking(s, &CrackingMoment::yt); }},
        {RowId::Mcr, G::Design, "Mcr", "Mcr", QT_TRANSLATE_NOOP("Calculation", "cracking moment, fr·Ig/yt"),
         "kN-m", fixed(2), kForPersonAndJson, [](S s) { return number(s.design->Mcr); }, nullptr,
         nullptr, [](DesignCode c) { return clausesOf(c).modulusOfRupture; }},
        {RowId::McrFactored, G::Design, "Mcr_1_2", "1.2·Mcr",
         QT_TRANSLATE_NOOP("Calculation", "least φMn for the minimum steel"), "kN-m", fixed(2),
         kForPerson, [](S s) { return number(s.design->McrFactored); }},
        {RowId::Mu, G::Design, "Mu", "Mu", QT_TRANSLATE_NOOP("Calculation", "design moment"), "kN-m",
         fixed(2), kForAll, [](S s) { return number(s.design->Mu); }},
        {RowId::Ratio, G::Design, "ratio", "Mu/φMn",
         QT_TRANSLATE_NOOP("Calculation", "design moment over design strength"), "", fixed(3),
         kForAll, [](S s) { return number(s.design->ratio); }},
        {RowId::AsStrength, G::Design, "As_s", "As,s",
         QT_TRANSLATE_NOOP("Calculation", "least tension steel for φMn ≥ Mu and the beam limit"),
         "mm2", fixed(0), kForPerson,
         [](S s) { return whole(s.design->required.strengthAs); }},
        {RowId::AsExempt, G::Design, "As_exempt", "4/3·As,s",
         QT_TRANSLATE_NOOP("Calculation", "least tension steel exempt from the minimum steel"),
         "mm2", fixed(0), kForPerson, [](S s) { return whole(s.design->required.exemptAs); },
         nullptr, nullptr, [](DesignCode c) { return clausesOf(c).minimumSteelExemption; }},
        {RowId::MinSteelOk, G::Design, "min_steel_ok", "",
         kMinimumSteelHolds, "", kNoNotation, kForAll,
         [](S s) {
             return flag(s.design->minimumSteelOk, QT_TRANSLATE_NOOP("Calculation", "holds"),
                         QT_TRANSLATE_NOOP("Calculation", "does not hold"));
         },
         nullptr,
         [](S) {
             // The order is that of the marks: the factor for %1, the numerator for %2, the
             // denominator for %3. With 1.2, 4 and 3 the meaning reads "φMn ≥ 1.2·Mcr or As ≥
             // 4/3·As,s".
             return meaningWith(kMinimumSteelHolds,
                                {shortestText(kMinimumSteel.crackingFactor),
                                 std::to_string(kMinimumSteel.exemptionNumerator),
                                 std::to_string(kMinimumSteel.exemptionDenominator)});
         },
         [](DesignCode c) { return clausesOf(c).minimumSteel; }},
        {RowId::AsFits, G::Design, "As_fits", "",
         QT_TRANSLATE_NOOP("Calculation", "bars of As as given, one layer at d"), "", kNoNotation,
         kForPerson | kForCsv, [](S s) { return bars(s.design->tensionBars); }},
        {RowId::AsPrimeFits, G::Design, "As_prime_fits", "",
         QT_TRANSLATE_NOOP("Calculation", "bars of A's as given, one layer at d'"), "",
         kNoNotation, kForPerson | kForCsv, [](S s) { return bars(s.design->compressionBars); }},
        {RowId::Ok, G::Design, "ok", "",
         QT_TRANSLATE_NOOP("Calculation",
                           "φMn ≥ Mu, the beam limit and the minimum steel hold, and the bars fit"),
         "", kNoNotation, kForAll,
         [](S s) { return flag(s.design->ok, kDesignOk, kDesignNotOk); }},
        {RowId::AsRequired, G::Design, "As_required", "As,req",
         QT_TRANSLATE_NOOP("Calculation",
                           "least tension steel for Mu, the beam limit and the minimum steel"),
         "mm2", fixed(0), kForAll,
         [](S s) {
             // An empty As leaves this row blank without a reason. The reason is in the next row,
             // As_required_note, and for a search that stopped at its bound in the warnings row as
             // well, which the CSV carries though it has no note column.
             const std::optional<std::int64_t> &As = s.design->required.As;
             return As ? number(double(*As)) : RowValue{};
         }},
        {RowId::AsRequiredNote, G::Design, "As_required_note", "",
         QT_TRANSLATE_NOOP("Calculation", "about As,req"), "", kNoNotation, kForPersonAndJson,
         [](S s) { return words(requiredAreaText(s.design->required)); }},
}};

// The table is in the order of RowId, so a row is found by its id.
constexpr bool inOrderOfIds()
{
    // rowInfo, and rowValue through it, index the table with the id as a number. A row out of
    // place would give another row's meaning and value with no error at run time; this check makes
    // it a build error. A row left out in the middle shifts those after it and fails here too.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].id != RowId(i))
            return false;
    }
    return true;
}
static_assert(inOrderOfIds());

// The batch's columns are the rows for the CSV, each once.
constexpr bool columnsAreTheCsvRows()
{
    // Counts how often each id is listed in the three column lists together. The count must be 1
    // for a row with the CSV bit and 0 for any other, which catches a CSV row that is in no list
    // (0), one that is listed twice (2), and a listed row without the bit, such as Fr if it were
    // added to the design columns (1 where 0 is due).
    std::array<int, kRowCount> listed{};
    // The lists are seen as spans so that one loop can walk arrays of different lengths.
    for (const auto &columns :
         {std::span<const RowId>(kCsvSectionColumns), std::span<const RowId>(kCsvResultColumns),
          std::span<const RowId>(kCsvDesignColumns)}) {
        for (const RowId id : columns)
            ++listed[std::size_t(id)];
    }
    for (const RowInfo &row : kRows) {
        if (listed[std::size_t(row.id)] != ((row.audience & kForCsv) ? 1 : 0))
            return false;
    }
    return true;
}
static_assert(columnsAreTheCsvRows());

// Whether the part of the calculation that the row's group reads is there.
bool hasPartOf(const RowInfo &row, const RowSource &s)
{
    // There is no default case, so a compiler that warns of unhandled enum values can point here
    // when a group is added. Until the group has a case, the false at the end leaves its rows
    // without values.
    switch (row.group) {
    case RowGroup::Section:
        return s.section;
    case RowGroup::Result:
        return s.result;
    case RowGroup::Working:
        // Inputs refused before the search still have a result, with 0 passes, and its working
        // values come from no pass. The Working rows are therefore blank while the Result rows
        // still give the status and a pass count of 0.
        return s.result && s.result->passes > 0;
    case RowGroup::Design:
        return s.design;
    }
    return false;
}

} // namespace

RowSource rowSource(const Calculation &calculation)
{
    // Stores addresses, so it must not be given a temporary calculation whose RowSource is used
    // later. The result pointer is always set here; whether there is a moment is told by
    // hasResult, and whether a search ran by passes. Only the design pointer can be null.
    return {&calculation.section, calculation.type, &calculation.result, &calculation.warnings,
            calculation.design ? &*calculation.design : nullptr};
}

bool RowValue::isBlank() const
{
    // A NaN or an infinity counts as no value, so it is written as kNoValue and without a unit.
    // That covers c/d for a depth of 0, where the division gives no finite number. Words, flags
    // and sentences are never blank, whatever they hold.
    return kind == Kind::None || (kind == Kind::Number && !std::isfinite(number));
}

const RowInfo &rowInfo(RowId id)
{
    return kRows[std::size_t(id)];
}

RowValue rowValue(RowId id, const RowSource &source)
{
    const RowInfo &row = rowInfo(id);
    // The test must come before the call, because the table's value functions follow the pointers
    // of their group without asking.
    return hasPartOf(row, source) ? row.value(source) : RowValue{};
}

std::vector<Row> rowsOf(RowGroup group, const RowSource &source)
{
    std::vector<Row> rows;
    for (const RowInfo &info : kRows) {
        // A row that does not apply is left out, while one that applies but has no value is kept
        // with a blank value. A null applies means that the row always belongs to its group. The
        // function runs even where the group's part is missing, so it must cope with that itself.
        // The rows come out in the order of RowId.
        if (info.group != group || (info.applies && !info.applies(source)))
            continue;
        // meaningOf, like applies, runs before any check of the group's part.
        Row row{info.id, info.meaningOf ? info.meaningOf(source) : CalcText{info.meaning}};
        // A clause depends on the design code, which is known only with a design check. Even then
        // clauseOf may give null, as it does for the strain class under a code with a fixed φ, so
        // a reader must test the clause.
        if (info.clauseOf && source.design)
            row.clause = info.clauseOf(source.design->code);
        row.value = rowValue(info.id, source);
        rows.push_back(std::move(row));
    }
    return rows;
}

CalcText rowValueText(const Row &row)
{
    const RowValue::Kind kind = row.value.kind;
    // Words and flags are handed on as CalcText, with their template and arguments, so that the
    // view can translate them; rowText would already have turned them into English.
    if (kind == RowValue::Kind::Words || kind == RowValue::Kind::Flag)
        return row.value.words;
    // A number, written with the view's decimal mark; a blank value, or none, as it stands.
    return kind == RowValue::Kind::Number && !row.value.isBlank() ? numberText(rowText(row))
                                                                  : plainText(rowText(row));
}

std::string rowText(const Row &row)
{
    const RowValue &value = row.value;
    // Takes out missing and non-finite values before the switch, so the number formats below are
    // given finite numbers only.
    if (value.isBlank())
        return kNoValue;
    switch (value.kind) {
    case RowValue::Kind::None:
    case RowValue::Kind::Sentences:
        break;
    case RowValue::Kind::Number: {
        const Notation &notation = row.info().notation;
        // None and Fixed leave this inner switch and meet in formatFixed below it, with whatever
        // digits the notation holds. The other two kinds return at once, so a number never runs on
        // into the case for words.
        switch (notation.kind) {
        case Notation::Kind::Scientific:
            return formatScientific(value.number, notation.digits);
        case Notation::Kind::Moment:
            return formatMoment(value.number);
        case Notation::Kind::None:
        case Notation::Kind::Fixed:
            break;
        }
        return formatFixed(value.number, notation.digits);
    }
    case RowValue::Kind::Words:
    case RowValue::Kind::Flag:
        return englishText(value.words);
    }
    return kNoValue;
}

std::string scriptText(const RowValue &value)
{
    // room may hold the characters that the view points to, so the text is copied into a string of
    // its own before room goes away.
    std::string room;
    return std::string(scriptView(value, room));
}

std::string_view scriptView(const RowValue &value, std::string &room)
{
    // Reads only the script word and the words, never the number, so a caller must write a value
    // of kind Number by other means, such as rowText. The view may point into value or room; keep
    // both alive and unchanged while it is in use.
    return value.script ? std::string_view(value.script) : englishView(value.words, room);
}

namespace {

std::string statement(const RowInfo &info, bool blank, bool words, const std::string &shownValue,
                      const StatementForm &form)
{
    // Writes "name = value unit": a moment "152.12" with no option set gives "Mn = 152.12 kN-m".
    // wordsAlone drops the name only for values that are not numbers, so a number never stands
    // without its name.
    std::string text = form.wordsAlone && words
            ? std::string()
            : std::string(form.byKey ? info.key : info.symbol) + " = ";
    text += shownValue;
    // A unit in the form replaces the row's own, but nothing is converted here: the caller must
    // already have scaled the shown value to it, as forceStatement does.
    const char *unit = form.unit ? form.unit : info.unit;
    // The first character is read without a null test, so a row without a unit must have "" in the
    // table and not null. A blank value gets no unit, since there is no quantity for it to belong
    // to.
    if (*unit && !blank) {
        text += ' ';
        text += form.writtenUnit ? writtenUnit(unit) : std::string_view(unit);
    }
    return text;
}

} // namespace

std::string shownStatement(const Row &row, const std::string &shownValue, const StatementForm &form)
{
    // Every kind but Number counts as words here, a missing value included: with wordsAlone, a row
    // without a value is shown as its bare text, without its name.
    return statement(row.info(), row.value.isBlank(), row.value.kind != RowValue::Kind::Number,
                     shownValue, form);
}

std::string momentStatement(const std::string &moment, const StatementForm &form)
{
    // The moment comes as finished text with no Row to ask, so it is taken to be a value and the
    // unit is always added. Report::moment is empty without a result, so call this only where
    // there is one.
    return statement(rowInfo(RowId::Moment), false, false, moment, form);
}

std::string forceText(const Row &row, const ForceNotation &notation)
{
    // Divides the row's force by the size of the unit to show: with a perUnit of 1000 and one
    // decimal, 152340 becomes "152.3". Neither the kind nor blankness is tested, so the row must
    // hold a number; rowWithValue finds such a row.
    return formatFixed(row.value.number / notation.perUnit, notation.decimals);
}

std::string forceStatement(const Row &row, DecimalMark mark)
{
    // The scaling, the decimals and the unit all come from kDrawnForces, so the number and its
    // unit cannot drift apart. The decimal mark is set on the number alone, before the name and
    // the unit are joined to it.
    return shownStatement(row, withDecimalMark(forceText(row, kDrawnForces), mark),
                          {.unit = kDrawnForces.unit});
}

std::string columnHeader(std::span<const RowId> columns, char separator)
{
    std::string header;
    for (const RowId id : columns) {
        // An empty header stands for the first column, so the separator goes between keys and
        // never before the first: Moment, Status and PassCount with a comma give
        // "Mn,Kondisi,passes". This needs a first key that is not empty.
        if (!header.empty())
            header += separator;
        // Keys go in without quoting, so a key must not contain the separator, or the header would
        // have more columns than the lines below it.
        header += rowInfo(id).key;
    }
    return header;
}

} // namespace tarvo
