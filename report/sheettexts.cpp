#include "report/sheettexts.h"

#include "calc/areacheck.h"
#include "calc/codes.h"
#include "calc/requiredarea.h"
#include "report/designwords.h"
#include "report/numbertext.h"
#include "report/rows.h"
#include "report/translatable.h"
#include "report/vocabulary.h"

#include <string>
#include <utility>

namespace tarvo {

namespace {

using Kind = DesignNote::Kind;

// A template of the report that is the same in every language, filled by texts: "%1 (%2).".
CalcText composed(const char *source, std::vector<CalcText> texts)
{
    return {.source = source, .arguments = {}, .marked = false, .texts = std::move(texts)};
}

// A marked text of its own, a clause: "Table 21.2.2".
CalcText marked(const char *text)
{
    return {text};
}

// A constant of the method as the sheet writes it.
std::string constant(double value)
{
    return numberToText(value);
}

// The same as a text of its own, written with the view's decimal mark.
CalcText constantText(double value)
{
    return numberText(constant(value));
}

// A rule's sentence and the clause of the code that states it, where the program names one,
// with the full stop.
CalcText rule(CalcText sentence, const char *clause)
{
    if (!clause)
        return composed("%1.", {std::move(sentence)});
    return composed("%1 (%2).", {std::move(sentence), marked(clause)});
}

// The code's rule for φ with its clause.
CalcText phiRule(DesignCode code)
{
    const char *clause = designCodeInfo(code).clauses.phi;
    const PhiRule &phi = codeProvisions(code).phi;
    if (phi.scheme == PhiScheme::Fixed) {
        return rule({.source = QT_TRANSLATE_NOOP("Calculation", "φ = %1 for flexure"),
                     .arguments = {constant(phi.fixed)},
                     .numberArguments = 0b1},
                    clause);
    }
    const StrainRule &strain = phi.tensionControlled;
    CalcText tensionControlled = strain.aboveYield
            ? CalcText{.source = QT_TRANSLATE_NOOP("Calculation", "εty + %1"),
                       .arguments = {constant(strain.strain)},
                       .numberArguments = 0b1}
            : constantText(strain.strain);
    return rule({.source = QT_TRANSLATE_NOOP("Calculation",
                                             "φ = %1 where tension-controlled, εt ≥ %2; %3 where "
                                             "compression-controlled, εt ≤ εty; in a line between"),
                 .arguments = {constant(kPhiTensionControlled)},
                 .numberArguments = 0b1,
                 .texts = {std::move(tensionControlled), constantText(kPhiCompressionControlled)}},
                clause);
}

// A design value as the sheet states it, "As,s = 1203 mm2", or nothing where the check has no
// value for it.
std::string statementOf(const DesignReport &design, RowId id)
{
    const Row *row = rowWithValue(design.rows, id);
    return row ? shownStatement(*row, rowText(*row)) : std::string();
}

// The rule of the minimum tension steel with its clauses and, where the check has it, whether it
// holds, with As,s and 4/3·As,s where Mu gives them.
CalcText minimumSteelLine(const DesignCheck &check, const DesignReport &design)
{
    // The program's rule, and the code's clauses of the minimum steel (the exemption among them).
    const CodeClauses &clauses = designCodeInfo(check.code).clauses;
    std::vector<std::string> cited{clauses.minimumSteel, clauses.minimumSteelClauses};
    constexpr unsigned kClauses = 0b11;
    const Row *holds = rowWithValue(design.rows, RowId::MinSteelOk);
    if (!holds) {
        return {QT_TRANSLATE_NOOP("Calculation",
                                  "Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, "
                                  "or with Mu As ≥ 4/3·As,s."),
                std::move(cited), kClauses};
    }
    const bool ok = holds->value.flag;
    const std::string strength = statementOf(design, RowId::AsStrength);
    if (strength.empty()) {
        return {ok ? QT_TRANSLATE_NOOP("Calculation",
                                       "Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu "
                                       "As ≥ 4/3·As,s; here it holds.")
                   : QT_TRANSLATE_NOOP("Calculation",
                                       "Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu "
                                       "As ≥ 4/3·As,s; here it does not hold."),
                std::move(cited), kClauses};
    }
    cited.push_back(strength);
    cited.push_back(statementOf(design, RowId::AsExempt));
    return {ok ? QT_TRANSLATE_NOOP("Calculation",
                                   "Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As "
                                   "≥ 4/3·As,s; here %3 and %4: it holds.")
               : QT_TRANSLATE_NOOP("Calculation",
                                   "Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As "
                                   "≥ 4/3·As,s; here %3 and %4: it does not hold."),
            std::move(cited), kClauses, true, 0b1100};
}

// The bars of As and of A's as given, in one line: "Bars as given, one layer each: As, 2 D25 =
// 982 mm2; A's, no set fits." None where neither area needs bars.
std::optional<CalcText> givenBarsLine(const DesignReport &design)
{
    std::vector<CalcText> layers;
    for (const auto &[id, symbol] : {std::pair{RowId::AsFits, "As"}, {RowId::AsPrimeFits, "A's"}}) {
        if (const Row *row = rowWithValue(design.rows, id)) {
            layers.push_back({.source = QT_TRANSLATE_NOOP("Calculation", "%1, %2"),
                              .arguments = {symbol},
                              .texts = {rowValueText(*row)}});
        }
    }
    if (layers.empty())
        return std::nullopt;
    CalcText joined = layers.size() == 1 ? std::move(layers.front())
                                         : composed("%1; %2", std::move(layers));
    return CalcText{.source
                    = QT_TRANSLATE_NOOP("Calculation", "Bars as given, one layer each: %1."),
                    .arguments = {},
                    .texts = {std::move(joined)}};
}

// The note on the bar sets with the clauses of the cover and the spacing it uses, before its
// full stop.
CalcText barSetsCited(CalcText note, DesignCode code)
{
    const CodeClauses &clauses = designCodeInfo(code).clauses;
    note.sentence = false;
    return composed("%1 (%2; %3).",
                    {std::move(note), marked(clauses.cover), marked(clauses.spacing)});
}

// The note of the kind, which the check has.
CalcText noteOf(const DesignReport &design, Kind kind)
{
    const DesignNote *note = findNote(design.notes, kind);
    return note ? note->text : plainText({});
}

// An area as the limit line states it: "As = 942 mm2", its symbol marked, for Indonesian writes
// As,perlu and As,terpasang.
CalcText areaStatement(const char *source, double mm2)
{
    return {source, {formatFixed(mm2, 0)}};
}

// The relation of a to b as the numbers are: "≤" or ">".
CalcText relation(double a, double b)
{
    return plainText(a <= b ? "≤" : ">");
}

// a and b with a blank between.
CalcText then(CalcText a, CalcText b)
{
    return composed("%1 %2", {std::move(a), std::move(b)});
}

} // namespace

CalcText sheetVerdictText(const CapacityResult &result)
{
    if (!result.hasResult)
        return statusText(result);
    return marked(result.failureMode == FailureMode::UnderReinforced
                          ? QT_TRANSLATE_NOOP("Calculation", "Under-reinforced Section")
                          : QT_TRANSLATE_NOOP("Calculation", "Over-reinforced Section"));
}

CalcText sheetVerdictText(const Calculation &calculation, const Report &report)
{
    const CapacityResult &result = calculation.result;
    if (!calculation.rulesOf || !report.design || !result.hasResult)
        return sheetVerdictText(result);
    const Row *strainClass = rowWithValue(report.design->rows, RowId::StrainClass);
    const Row *epsT = rowWithValue(report.design->rows, RowId::EpsT);
    // SNI 03-2847-2002 has no strain classes: its verdict is the failure mode by As,b.
    if (!strainClass || !epsT)
        return sheetVerdictText(result);
    return composed("%1, εt = %2", {rowValueText(*strainClass), rowValueText(*epsT)});
}

std::optional<CalcText> sheetMomentText(const Report &report)
{
    if (report.moment.empty())
        return std::nullopt;
    // The moment row's statement (shownStatement's form), its number marked for the view's
    // decimal mark.
    const RowInfo &moment = rowInfo(RowId::Moment);
    return CalcText{.source = "%1 = %2 %3",
                    .arguments = {moment.symbol, report.moment, moment.unit},
                    .marked = false,
                    .numberArguments = 0b10};
}

std::optional<CalcText> sheetLimitLine(const Calculation &calculation, const DesignReport &design)
{
    if (!calculation.design || !calculation.result.hasResult)
        return std::nullopt;
    const DesignCheck &check = *calculation.design;
    const double As = calculation.section.As;
    const std::optional<std::int64_t> limit
            = beamLimitArea(CodeCheck(calculation.section, calculation.type, check.code));
    const bool hasLimit = limit && *limit < std::int64_t(kLargestArea);
    CalcText line = areaStatement(QT_TRANSLATE_NOOP("Calculation", "As = %1 mm2"), As);
    if (check.required.As) {
        const double required = double(*check.required.As);
        line = then(
                then(areaStatement(QT_TRANSLATE_NOOP("Calculation", "As,req = %1 mm2"), required),
                     relation(required, As)),
                std::move(line));
    }
    if (hasLimit) {
        CalcText limitStatement = check.limitStrain
                ? CalcText{.source = QT_TRANSLATE_NOOP("Calculation", "As,max (εt = %1) = %2 mm2"),
                           .arguments = {numberToText(*check.limitStrain), std::to_string(*limit)},
                           .numberArguments = 0b1}
                : CalcText{QT_TRANSLATE_NOOP("Calculation", "As,max = 0.75·As,b = %1 mm2"),
                           {std::to_string(*limit)}};
        line = then(then(std::move(line), relation(As, double(*limit))), std::move(limitStatement));
    }
    if (!hasLimit && !check.required.As)
        return std::nullopt;
    if (!design.verdict)
        return line;
    // What to do, where the verdict needs it: less steel than the limit, or more than As,req;
    // with the bars proposed for As,req where they keep to the limit.
    const bool barsWithin = check.requiredBars && check.requiredBars->proposed
            && (!hasLimit || check.requiredBars->proposed->area <= double(*limit));
    const std::optional<CalcText> bars = barsWithin && findNote(design.notes, Kind::ProposedBars)
            ? std::optional<CalcText>(noteOf(design, Kind::ProposedBars))
            : std::nullopt;
    std::optional<CalcText> advice;
    if (hasLimit && As > double(*limit)) {
        advice = bars
                ? CalcText{.source = QT_TRANSLATE_NOOP("Calculation", "reduce As (%1) or add A's"),
                           .arguments = {},
                           .texts = {*bars}}
                : CalcText{QT_TRANSLATE_NOOP("Calculation", "reduce As or add A's")};
    } else if (check.required.As && As < double(*check.required.As)) {
        advice = bars ? CalcText{.source = QT_TRANSLATE_NOOP("Calculation", "increase As (%1)"),
                                 .arguments = {},
                                 .texts = {*bars}}
                      : CalcText{QT_TRANSLATE_NOOP("Calculation", "increase As")};
    }
    CalcText verdict = *design.verdict;
    if (check.ok == false && advice)
        verdict = composed("%1: %2", {std::move(verdict), std::move(*advice)});
    return composed("%1 → %2", {std::move(line), std::move(verdict)});
}

std::vector<CalcText> sheetDesignNotes(const DesignCheck &check, const DesignReport &design)
{
    std::vector<CalcText> notes;
    const Row *limit = findRow(design.rows, RowId::Limit);
    // The code's rules in one paragraph.
    std::vector<CalcText> rules{phiRule(check.code)};
    rules.push_back(
            {.source = check.limitOk == true
                     ? QT_TRANSLATE_NOOP("Calculation", "Beam limit of %1 (%3): %2; it holds.")
                     : QT_TRANSLATE_NOOP("Calculation", "Beam limit of %1 (%3): %2."),
             .arguments = {designCodeInfo(check.code).shortName},
             .texts = {limit ? rowValueText(*limit) : plainText(kNoValue),
                       marked(limit && limit->clause ? limit->clause : "")}});
    if (findNote(design.notes, Kind::CrackingMoment))
        rules.push_back(composed("%1.", {noteOf(design, Kind::CrackingMoment)}));
    notes.push_back(paragraphText(std::move(rules)));
    if (check.required.As) {
        // What As,req is, said short: the required note says it at length.
        CalcText line{QT_TRANSLATE_NOOP("Calculation",
                                        "As,req = %1 mm2, the least for which strength, the beam "
                                        "limit and the minimum steel hold"),
                      {std::to_string(*check.required.As)}};
        if (!findNote(design.notes, Kind::BarSets)) {
            notes.push_back(composed("%1.", {std::move(line)}));
        } else if (findNote(design.notes, Kind::ProposedBars)) {
            CalcText bars{.source = QT_TRANSLATE_NOOP("Calculation", "; bars: %1 in one layer."),
                          .arguments = {},
                          .texts = {noteOf(design, Kind::ProposedBars)}};
            notes.push_back(
                    paragraphText({composed("%1%2", {std::move(line), std::move(bars)}),
                                   barSetsCited(noteOf(design, Kind::BarSets), check.code)}));
        } else {
            notes.push_back(
                    paragraphText({composed("%1.", {std::move(line)}),
                                   asSentence(noteOf(design, Kind::NoBarSetFits)),
                                   barSetsCited(noteOf(design, Kind::BarSets), check.code)}));
        }
    } else if (check.Mu) {
        // Why there is none, as a sentence of its own.
        notes.push_back(asSentence(noteOf(design, Kind::RequiredArea)));
    }
    // The bars as given, the minimum steel with what it holds here, and what the check leaves
    // out, in one paragraph. The minimum steel is said short, with its clauses: the Design page
    // gives its note whole.
    std::vector<CalcText> last;
    if (std::optional<CalcText> bars = givenBarsLine(design))
        last.push_back(std::move(*bars));
    last.push_back(minimumSteelLine(check, design));
    if (findNote(design.notes, Kind::Scope))
        last.push_back(noteOf(design, Kind::Scope));
    notes.push_back(paragraphText(std::move(last)));
    return notes;
}

} // namespace tarvo
