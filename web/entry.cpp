// The browser's way into the calculation: the page hands over the eight inputs, the
// orientation, the code, Mu and the bars' detailing, and gets back the report of that one
// calculation, made by report/ as for every desktop view. sectionJson is the very JSON of
// tarvo-cli --json; view is what the page shows and sheetView what its sheet shows, their texts
// translated in the language the page loaded into the module (addTranslation), by the one rule
// of report/text.h.
#include "calc/calculation.h"
#include "calc/method.h"
#include "report/designwords.h"
#include "report/findings.h"
#include "report/format.h"
#include "report/inputtext.h"
#include "report/json.h"
#include "report/method.h"
#include "report/numbertext.h"
#include "report/report.h"
#include "report/sectionjson.h"
#include "report/sheetfields.h"
#include "report/sheettexts.h"
#include "report/vocabulary.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvo::web {

namespace {

using emscripten::val;

// The translations of the report's marked texts in the page's language; none in English.
std::unordered_map<std::string, std::string> &translations()
{
    static std::unordered_map<std::string, std::string> catalogue;
    return catalogue;
}

std::string translated(const char *marked)
{
    const auto found = translations().find(marked);
    return found == translations().end() || found->second.empty() ? std::string(marked)
                                                                  : found->second;
}

// The decimal mark of the page's language. The page is in English or in Indonesian, and only
// Indonesian loads a catalogue: with one the numbers a person reads take the comma.
DecimalMark pageDecimalMark()
{
    return translations().empty() ? DecimalMark::Period : DecimalMark::Comma;
}

// A text of the report as a person reads it: translated, its numbers with the language's decimal
// mark, its units as an engineer writes them (mm², kN·m).
std::string shown(const CalcText &text)
{
    return withWrittenUnits(translatedText(text, translated, pageDecimalMark()));
}

// A number text of report/format.h as the page's language writes it: "151,44" in Indonesian.
std::string shownNumber(std::string number)
{
    return withDecimalMark(std::move(number), pageDecimalMark());
}

double number(const val &request, const char *name, double otherwise)
{
    const val value = request[name];
    return value.isNumber() ? value.as<double>() : otherwise;
}

// What the page asks for: {b, h, dp, Asp, d, As, fy, fc, tipe (1 or 2), code (a code's key, or
// none for the window's calculation alone), mu (kN-m, or none), cover, stirrup, aggregate (mm,
// or none for their defaults)}.
Calculation calculationOf(const val &request)
{
    SectionData section;
    section.b = number(request, "b", 0);
    section.h = number(request, "h", 0);
    section.dPrime = number(request, "dp", 0);
    section.AsPrime = number(request, "Asp", 0);
    section.d = number(request, "d", 0);
    section.As = number(request, "As", 0);
    section.fy = number(request, "fy", 0);
    section.fc = number(request, "fc", 0);
    const SectionType type
            = number(request, "tipe", 1) == 2 ? SectionType::Tipe2 : SectionType::Tipe1;
    std::optional<DesignRequest> design;
    const val code = request["code"];
    if (code.isString()) {
        if (const std::optional<DesignCode> parsed = parseDesignCode(code.as<std::string>())) {
            design = DesignRequest{};
            design->code = *parsed;
            const val mu = request["mu"];
            if (mu.isNumber() && isDesignMoment(mu.as<double>()))
                design->MuKNm = mu.as<double>();
            const BarDetailing defaults;
            design->detailing.cover = number(request, "cover", defaults.cover);
            design->detailing.stirrup = number(request, "stirrup", defaults.stirrup);
            design->detailing.aggregate = number(request, "aggregate", defaults.aggregate);
        }
    }
    // The views show the check's chart: its curve is asked for.
    return calculate(section, type, design, CalculationOptions{.curve = true});
}

// A row as a person reads it: its key, symbol, meaning (with the clause of a design row), value
// as its notation writes it (exponent forms as a power of ten) with the language's decimal mark,
// unit as an engineer writes it (mm², kN·m), and its number for the drawing and the charts.
JsonObject rowJson(const Row &row)
{
    const RowInfo &info = row.info();
    JsonObject object;
    object.insert("key", info.key);
    object.insert("symbol", info.symbol);
    std::string meaning = translatedText(row.meaning, translated, pageDecimalMark());
    if (row.clause)
        meaning += " (" + translated(row.clause) + ")";
    object.insert("meaning", meaning);
    object.insert("unit", row.value.isBlank() ? "" : std::string(writtenUnit(info.unit)));
    std::string text;
    switch (row.value.kind) {
    case RowValue::Kind::Words:
    case RowValue::Kind::Flag:
        text = shown(row.value.words);
        break;
    case RowValue::Kind::Sentences:
        for (const CalcText &sentence : row.value.sentences)
            text += (text.empty() ? "" : " ") + shown(sentence);
        break;
    case RowValue::Kind::Number:
        // An input as its box and default.txt write it; a value of the calculation in its
        // row's notation.
        text = info.notation.kind == Notation::Kind::None
                ? shownNumber(numberToText(row.value.number))
                : powerOfTenText(shown(rowValueText(row)));
        break;
    case RowValue::Kind::None:
        text = rowText(row);
        break;
    }
    object.insert("text", text);
    object.insert("hasValue", row.hasValue());
    if (row.hasValue() && *info.symbol)
        object.insert("statement", withWrittenUnits(shownStatement(row, text)));
    if (row.value.kind == RowValue::Kind::Number && !row.value.isBlank()
        && std::string_view(info.unit) == "N") {
        object.insert("force", forceStatement(row, pageDecimalMark()));
        // The sheet's working gives the forces in kN, the search's net force in N.
        if (row.id != RowId::DeltaF)
            object.insert("kN", shownNumber(forceText(row, kWorkingForces)));
    }
    object.insert("number",
                  row.value.kind == RowValue::Kind::Number ? JsonValue(row.value.number)
                                                           : JsonValue());
    if (row.value.kind == RowValue::Kind::Flag)
        object.insert("flag", row.value.flag);
    if (info.group == RowGroup::Design)
        object.insert("apart",
                      std::find(kSheetDesignRowsApart.begin(), kSheetDesignRowsApart.end(), row.id)
                              != kSheetDesignRowsApart.end());
    return object;
}

// The rows a person reads, or all of them (the section's inputs, which the text forms leave
// to the boxes); with withoutValue also those without a value.
JsonArray rowsJson(const std::vector<Row> &rows, bool withoutValue, bool everyRow = false)
{
    JsonArray array;
    for (const Row &row : rows) {
        if ((everyRow || (row.info().audience & kForPerson)) && (withoutValue || row.hasValue()))
            array.emplace_back(rowJson(row));
    }
    return array;
}

JsonArray textsJson(const std::vector<CalcText> &texts)
{
    JsonArray array;
    for (const CalcText &text : texts)
        array.emplace_back(shown(text));
    return array;
}

const char *strainClassKey(const std::optional<StrainClass> &strainClass)
{
    if (!strainClass)
        return "";
    switch (*strainClass) {
    case StrainClass::TensionControlled:
        return "tension";
    case StrainClass::Transition:
        return "transition";
    case StrainClass::CompressionControlled:
        return "compression";
    }
    return "";
}

JsonValue optionalNumber(const std::optional<double> &value)
{
    return value ? JsonValue(*value) : JsonValue();
}

JsonObject designJson(const Calculation &calculation, const DesignReport &report)
{
    const DesignCheck &check = *calculation.design;
    const DesignCodeInfo &code = designCodeInfo(check.code);
    JsonObject design;
    design.insert("code", code.key);
    design.insert("name", translated(code.name));
    design.insert("rows", rowsJson(report.rows, true));
    design.insert("verdict", report.verdict ? JsonValue(shown(*report.verdict)) : JsonValue());
    design.insert("ok", check.ok ? JsonValue(*check.ok) : JsonValue());
    design.insert("failures", textsJson(report.failures));
    design.insert("cautions", textsJson(report.cautions));
    JsonArray notes;
    for (const DesignNote &note : report.notes)
        notes.emplace_back(shown(note.text));
    design.insert("notes", std::move(notes));

    // The bar sets for As,req at d.
    const std::vector<BarSet> none;
    const std::vector<BarSet> &sets = check.requiredBars ? check.requiredBars->sets : none;
    const BarSet *proposed = proposedBarSet(sets);
    JsonArray bars;
    for (const BarSet &set : sets) {
        JsonObject row;
        row.insert("size", shown(barSetText(set)));
        row.insert("db", set.db);
        row.insert("count", static_cast<long long>(set.count));
        row.insert("area", shownNumber(trimmedFixed(set.area, 0)));
        row.insert("chordNeeded", shownNumber(formatFixed(set.chordNeeded, 1)));
        row.insert("chord",
                   set.chord ? shownNumber(formatFixed(*set.chord, 1)) : std::string(kNoValue));
        row.insert("fits", set.fitsOneLayer);
        row.insert("proposed", &set == proposed);
        bars.emplace_back(std::move(row));
    }
    design.insert("bars", std::move(bars));

    const DesignCurve curve = designCurveOf(calculation);
    JsonArray points;
    for (const DesignCurvePoint &point : curve.points) {
        if (!point.hasResult)
            continue;
        JsonObject p;
        p.insert("As", point.As);
        p.insert("Mn", point.Mn);
        p.insert("phiMn", point.phiMn);
        p.insert("class", strainClassKey(point.strainClass));
        points.emplace_back(std::move(p));
    }
    JsonObject chart;
    chart.insert("points", std::move(points));
    chart.insert("AsEnd", curve.AsEnd);
    chart.insert("AsTension", optionalNumber(curve.AsTensionControlled));
    chart.insert("AsCompression", optionalNumber(curve.AsCompressionControlled));
    chart.insert("AsLimit", optionalNumber(curve.AsBeamLimit));
    chart.insert("As", calculation.section.As);
    chart.insert("AsRequired", optionalNumber(check.required.As));
    chart.insert("Mu", optionalNumber(check.Mu));
    chart.insert("McrFactored", optionalNumber(check.McrFactored));
    // The names of the classes' bands, and the legend's numbers as the desktop's chart writes
    // them.
    JsonObject bands;
    bands.insert("tension", translated(strainClassWord(StrainClass::TensionControlled)));
    bands.insert("transition", translated(strainClassWord(StrainClass::Transition)));
    bands.insert("compression", translated(strainClassWord(StrainClass::CompressionControlled)));
    chart.insert("bands", std::move(bands));
    chart.insert("code", code.shortName);
    chart.insert("AsLimitText",
                 curve.AsBeamLimit ? JsonValue(shownNumber(formatFixed(*curve.AsBeamLimit, 0)))
                                   : JsonValue());
    chart.insert("AsText", shownNumber(numberToText(calculation.section.As)));
    chart.insert("AsRequiredText",
                 check.required.As ? JsonValue(std::to_string(*check.required.As)) : JsonValue());
    chart.insert("MuText",
                 check.Mu ? JsonValue(shownNumber(formatFixed(*check.Mu, 2))) : JsonValue());
    chart.insert("McrFactoredText",
                 check.McrFactored ? JsonValue(shownNumber(formatFixed(*check.McrFactored, 2)))
                                   : JsonValue());
    design.insert("chart", std::move(chart));
    return design;
}

// What the page shows of a calculation.
JsonObject viewJson(const Calculation &calculation)
{
    const Report report = buildReport(calculation);
    JsonObject object;
    object.insert("tipe", calculation.type == SectionType::Tipe2 ? 2 : 1);
    object.insert("caption", typeCaption(calculation.type));
    object.insert("orientation", translated(typeDescription(calculation.type)));
    object.insert("compressed", translated(orientationInfo(calculation.type).compressed));
    object.insert("hasResult", calculation.result.hasResult);
    // The moment as a person reads it, with the language's decimal mark.
    object.insert("moment", shownNumber(report.moment));
    object.insert("status", shown(report.status));
    object.insert("section", rowsJson(report.section, true, true));
    object.insert("working", rowsJson(report.working, false));
    // The strain at the compression fibre, the top of the strain diagram.
    object.insert("fibreStrain", kConcreteStrain);
    object.insert("fibreStrainText", shownNumber(shortestText(kConcreteStrain)));
    object.insert("balancedArea", shown(report.balancedArea));
    object.insert("warnings", textsJson(report.warnings));
    JsonArray passes;
    for (const SearchPass &pass : calculation.trace) {
        JsonObject row;
        row.insert("lo", shownNumber(searchDepthText(pass.lo)));
        row.insert("hi", shownNumber(searchDepthText(pass.hi)));
        row.insert("c", shownNumber(searchDepthText(pass.c)));
        row.insert("deltaF", pass.deltaF);
        row.insert("deltaFText", powerOfTenText(shownNumber(formatScientific(pass.deltaF, 4))));
        passes.emplace_back(std::move(row));
    }
    object.insert("passes", std::move(passes));
    object.insert("searchSummary", shown(searchSummaryText(calculation)));
    // What the search ends below, N, and as its chart writes it.
    object.insert("tolerance", kForceTolerance);
    object.insert("toleranceText", shownNumber(formatFixed(kForceTolerance, 4)));
    if (report.design)
        object.insert("design", designJson(calculation, *report.design));
    return object;
}

} // namespace

std::string sectionJsonOf(const val &request)
{
    return sectionJson(calculationOf(request));
}

std::string view(const val &request)
{
    return jsonDocument(viewJson(calculationOf(request)));
}

namespace {

// A sheet's view with the method it states, each line translated, the verdict as the sheet
// states it, the design check's notes as the sheet gives them, and the program's version. The
// page is in English where it loaded no translations.
JsonObject sheetJson(JsonObject object, const Calculation &calculation)
{
    const Report report = buildReport(calculation);
    object.insert("verdict", shown(sheetVerdictText(calculation, report)));
    // The one moment of the result, "Mn = 151.44 kN·m"; none without a result.
    const std::optional<CalcText> moment = sheetMomentText(report);
    object.insert("momentLine", moment ? JsonValue(shown(*moment)) : JsonValue());
    if (calculation.design) {
        // The notes as a person reads them on a sheet, their units as written (mm², kN·m).
        JsonArray notes;
        for (const CalcText &note : sheetDesignNotes(*calculation.design, *report.design))
            notes.emplace_back(shown(note));
        object.insert("designNotes", std::move(notes));
        const std::optional<CalcText> limits = sheetLimitLine(calculation, *report.design);
        object.insert("limitLine", limits ? JsonValue(shown(*limits)) : JsonValue());
    }
    JsonArray lines;
    for (const MethodLine &pieces : calculation.rulesOf
                 ? methodLines(*calculation.rulesOf, calculation.type, report)
                 : methodLines(calculation.type, report)) {
        std::string line;
        for (const CalcText &piece : pieces)
            line += shown(piece);
        lines.emplace_back(withWrittenUnits(line));
    }
    object.insert("method", std::move(lines));
    object.insert("methodCode",
                  calculation.rulesOf ? JsonValue(designCodeInfo(*calculation.rulesOf).shortName)
                                      : JsonValue());
    object.insert("version", TARVO_VERSION);
    return object;
}

} // namespace

// What the sheet shows: with a design check the calculation to its code only, as the desktop's
// sheet is.
std::string sheetView(const val &request)
{
    const Calculation shown = shownCalculation(calculationOf(request));
    return jsonDocument(sheetJson(viewJson(shown), shown));
}

// default.txt read from the bytes of a file (a Uint8Array) by the desktop's rules, at most its
// first kInputReadLimit bytes: {ok, empty, valuesRead, whole, cutShort, values}, the values in
// the order of the file and those not read null.
std::string readInputFile(const val &bytes)
{
    const std::vector<std::uint8_t> all
            = emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    const bool cutShort = all.size() > kInputReadLimit;
    const std::string text(all.begin(), cutShort ? all.begin() + kInputReadLimit : all.end());
    SectionData section;
    const InputTextRead read = readInputsFromText(text, section, cutShort);
    JsonObject object;
    object.insert("ok", read.ok);
    object.insert("empty", read.empty);
    object.insert("valuesRead", read.valuesRead);
    object.insert("whole", read.whole);
    object.insert("cutShort", cutShort);
    JsonArray values;
    for (int i = 0; i < kInputCount; ++i)
        values.emplace_back(i < read.valuesRead ? JsonValue(section.*kInputFields[std::size_t(i)])
                                                : JsonValue());
    object.insert("values", std::move(values));
    return jsonDocument(object);
}

// The text of default.txt for the eight values (b, h, d', A's, d, As, fy, fc), as the desktop
// writes it.
std::string inputFileTextOf(const val &values)
{
    SectionData section;
    for (int i = 0; i < kInputCount; ++i)
        section.*kInputFields[std::size_t(i)] = values[i].as<double>();
    return inputFileText(section);
}

// The fields of the title block in the order they are filled in: {name (the storage's key),
// label (the sheet's, translated), date (whether it is the field of the date, empty for the day
// of printing)}, and the most code points a field takes.
std::string sheetFields()
{
    JsonArray fields;
    for (const std::size_t i : kSheetFieldEntryOrder) {
        JsonObject field;
        field.insert("name", kSheetFieldInfo[i].name);
        field.insert("label", translated(kSheetFieldInfo[i].label));
        field.insert("date", i == kSheetDateField);
        fields.emplace_back(std::move(field));
    }
    JsonObject object;
    object.insert("fields", std::move(fields));
    object.insert("mostCodePoints", static_cast<long long>(kSheetFieldMostCodePoints));
    return jsonDocument(object);
}

// The bars' detailing where a box gives none: {cover, stirrup, aggregate}, mm.
val detailingDefaults()
{
    const BarDetailing defaults;
    val object = val::object();
    object.set("cover", defaults.cover);
    object.set("stirrup", defaults.stirrup);
    object.set("aggregate", defaults.aggregate);
    return object;
}

// The inputs at the very first start, in the order of default.txt.
val firstStartInputs()
{
    val values = val::array();
    for (const double value : kFirstStartInputs)
        values.call<void>("push", value);
    return values;
}

// A value as the boxes, the address and default.txt write it (numberToText).
std::string numberTextOf(double value)
{
    return numberToText(value);
}

// A text of the page or of the desktop's views with its %1 to %9 filled in by the strings of
// arguments, by the rule every text of the report is filled by.
std::string filledText(const std::string &text, const val &arguments)
{
    std::vector<std::string> filling;
    const auto count = arguments["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i)
        filling.push_back(arguments[i].as<std::string>());
    return withArguments(text.c_str(), filling);
}

void addTranslation(const std::string &source, const std::string &translation)
{
    translations()[source] = translation;
}

void clearTranslations()
{
    translations().clear();
}

} // namespace tarvo::web

EMSCRIPTEN_BINDINGS(tarvo)
{
    emscripten::function("sectionJson", &tarvo::web::sectionJsonOf);
    emscripten::function("view", &tarvo::web::view);
    emscripten::function("sheetView", &tarvo::web::sheetView);
    emscripten::function("readInputFile", &tarvo::web::readInputFile);
    emscripten::function("inputFileText", &tarvo::web::inputFileTextOf);
    emscripten::function("numberText", &tarvo::web::numberTextOf);
    emscripten::function("firstStartInputs", &tarvo::web::firstStartInputs);
    emscripten::function("detailingDefaults", &tarvo::web::detailingDefaults);
    emscripten::function("sheetFields", &tarvo::web::sheetFields);
    emscripten::function("filledText", &tarvo::web::filledText);
    emscripten::function("addTranslation", &tarvo::web::addTranslation);
    emscripten::function("clearTranslations", &tarvo::web::clearTranslations);
}
