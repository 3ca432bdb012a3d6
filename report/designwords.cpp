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
    return {requiredAreaTemplate(required.kind), {argument}};
}

CalcText barSetText(const BarSet &set)
{
    // Numbers and the bar size's letter: the same in every language.
    return {.source = "%1 D%2 = %3 mm2",
            .arguments
            = {std::to_string(set.count), std::to_string(set.db), formatFixed(set.area, 0)},
            .marked = false};
}

CalcText beamLimitText(DesignCode code)
{
    if (code == DesignCode::Sni2847_2002)
        return {kLimit2002Words, {}};
    return {kLimitStrainWords, {shortestText(kCodeStrainLimit)}};
}

CalcText barSetNoteText(const BarDetailing &detailing)
{
    return {kBarSetNote,
            {std::to_string(kLeastBars), shortestText(kLeastClearSpacing),
             shortestText(detailing.cover), shortestText(detailing.stirrup),
             shortestText(detailing.aggregate)}};
}

CalcText noBarSetFitsText(const SectionData &section)
{
    return {kNoBarSetFits, {shortestText(section.d)}};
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
             code.clauses.modulusOfRupture, formatPowerOfTen(m.Ig, 4), trimmedFixed(m.yt, 2),
             formatFixed(m.Mcr, 2)},
            1u << 3};
}

std::vector<DesignRow> designRows(const DesignCheck &check)
{
    using Kind = DesignRow::Kind;
    std::vector<DesignRow> rows;
    // A row without a value: kNoValue, in every language.
    const auto none
            = [&rows](const char *key, const char *symbol, const char *meaning, const char *unit) {
                  rows.push_back({key,
                                  symbol,
                                  meaning,
                                  unit,
                                  Kind::Null,
                                  0,
                                  false,
                                  {},
                                  kNoValue,
                                  true,
                                  {kNoValue, {}}});
              };
    const auto number
            = [&rows, &none](const char *key, const char *symbol, const char *meaning,
                             const char *unit, std::optional<double> value, int decimals) {
                  if (!value) {
                      none(key, symbol, meaning, unit);
                      return;
                  }
                  rows.push_back({key,
                                  symbol,
                                  meaning,
                                  unit,
                                  Kind::Number,
                                  *value,
                                  false,
                                  {},
                                  formatFixed(*value, decimals)});
              };
    const auto word = [&rows, &none](const char *key, const char *symbol, const char *meaning,
                                     std::optional<std::string> value, CalcText shown) {
        if (!value) {
            none(key, symbol, meaning, "");
            return;
        }
        std::string text = englishText(shown);
        rows.push_back({key, symbol, meaning, "", Kind::Word, 0, false, *value, std::move(text),
                        true, std::move(shown)});
    };
    const auto flag = [&rows, &none](const char *key, const char *symbol, const char *meaning,
                                     std::optional<bool> value, const char *yes, const char *no) {
        if (!value) {
            none(key, symbol, meaning, "");
            return;
        }
        rows.push_back({key,
                        symbol,
                        meaning,
                        "",
                        Kind::Flag,
                        0,
                        *value,
                        {},
                        *value ? yes : no,
                        true,
                        {*value ? yes : no, {}}});
    };

    // The clause of the row just added.
    const auto cite = [&rows](const char *clause) { rows.back().clause = clause; };

    const DesignCodeInfo &code = designCodeInfo(check.code);
    const CodeClauses &clauses = code.clauses;
    const bool old = check.code == DesignCode::Sni2847_2002;
    word("code", "", QT_TRANSLATE_NOOP("Calculation", "design code"), code.key, {code.name, {}});
    number("beta1", "β1", QT_TRANSLATE_NOOP("Calculation", "depth factor of the stress block"), "",
           check.beta1, 4);
    cite(clauses.beta1);
    number("Mn", "Mn", QT_TRANSLATE_NOOP("Calculation", "nominal moment"), "kN-m", check.Mn, 2);
    cite(clauses.stressBlock);
    number("c", "c", QT_TRANSLATE_NOOP("Calculation", "neutral-axis depth"), "mm", check.c, 2);
    number("eps_t", "εt",
           QT_TRANSLATE_NOOP("Calculation", "net tensile strain of As, 0.003·(d − c)/c"), "",
           check.epsT, 6);
    cite(clauses.concreteStrain);
    number("eps_ty", "εty", QT_TRANSLATE_NOOP("Calculation", "yield strain of the steel, fy / Es"),
           "", check.epsTy, 6);
    cite(clauses.steelModulus);
    number("phi", "φ", QT_TRANSLATE_NOOP("Calculation", "strength reduction factor"), "", check.phi,
           3);
    cite(clauses.phi);
    number("phiMn", "φMn", QT_TRANSLATE_NOOP("Calculation", "design strength φ·Mn"), "kN-m",
           check.phiMn, 2);
    std::optional<std::string> strainClass;
    if (check.strainClass)
        strainClass = strainClassWord(*check.strainClass);
    word("class", "", QT_TRANSLATE_NOOP("Calculation", "strain class"), strainClass,
         {check.strainClass ? strainClassWord(*check.strainClass) : "", {}});
    cite(old ? nullptr : clauses.phi);
    const char *limitClause = old ? clauses.maximumSteel : clauses.strainLimit;
    const CalcText limit = beamLimitText(check.code);
    word("limit", "", QT_TRANSLATE_NOOP("Calculation", "the beam limit"), englishText(limit),
         limit);
    cite(limitClause);
    flag("limit_ok", "", QT_TRANSLATE_NOOP("Calculation", "whether the beam limit holds"),
         check.limitOk, QT_TRANSLATE_NOOP("Calculation", "holds"),
         QT_TRANSLATE_NOOP("Calculation", "does not hold"));
    cite(limitClause);
    number("As_max", "As,max",
           QT_TRANSLATE_NOOP("Calculation", "largest tension steel, (0.75·Cc,b + Cs,b)/fy"), "mm2",
           check.AsMax, 1);
    cite(clauses.maximumSteel);
    const auto cracking = [&check](double CrackingMoment::*value) -> std::optional<double> {
        if (!check.cracking)
            return std::nullopt;
        return (*check.cracking).*value;
    };
    number("fr", "fr", QT_TRANSLATE_NOOP("Calculation", "modulus of rupture"), "MPa",
           cracking(&CrackingMoment::fr), 2);
    cite(clauses.modulusOfRupture);
    number("Ig", "Ig",
           QT_TRANSLATE_NOOP("Calculation", "moment of inertia of the gross section, b·h³/36"),
           "mm4", cracking(&CrackingMoment::Ig), 0);
    if (check.cracking)
        rows.back().text = formatScientific(check.cracking->Ig, 4);
    number("yt", "yt", QT_TRANSLATE_NOOP("Calculation", "from the centroid to the tension fibre"),
           "mm", cracking(&CrackingMoment::yt), 2);
    number("Mcr", "Mcr", QT_TRANSLATE_NOOP("Calculation", "cracking moment, fr·Ig/yt"), "kN-m",
           check.Mcr, 2);
    cite(clauses.modulusOfRupture);
    number("Mcr_1_2", "1.2·Mcr",
           QT_TRANSLATE_NOOP("Calculation", "least φMn for the minimum steel"), "kN-m",
           check.McrFactored, 2);
    rows.back().inJson = false;
    number("Mu", "Mu", QT_TRANSLATE_NOOP("Calculation", "design moment"), "kN-m", check.Mu, 2);
    number("ratio", "Mu/φMn",
           QT_TRANSLATE_NOOP("Calculation", "design moment over design strength"), "", check.ratio,
           3);
    flag("ok", "", QT_TRANSLATE_NOOP("Calculation", "φMn ≥ Mu and the beam limit holds"), check.ok,
         kDesignOk, kDesignNotOk);
    std::optional<double> AsRequired;
    if (check.required.As)
        AsRequired = double(*check.required.As);
    number("As_required", "As,req", QT_TRANSLATE_NOOP("Calculation", "least tension steel for Mu"),
           "mm2", AsRequired, 0);
    const CalcText note = requiredAreaText(check.required);
    word("As_required_note", "", QT_TRANSLATE_NOOP("Calculation", "about As,req"),
         englishText(note), note);
    return rows;
}

} // namespace tarvo
