#include "report/sectionjson.h"

#include "report/designwords.h"
#include "report/json.h"
#include "report/report.h"
#include "report/vocabulary.h"

namespace tarvo {

namespace {

// A row's value in JSON: its number, its word for scripts, its flag, its sentences, or null.
JsonValue jsonValue(const RowValue &value)
{
    switch (value.kind) {
    case RowValue::Kind::Number:
        return value.number;
    case RowValue::Kind::Words:
        return scriptText(value);
    case RowValue::Kind::Flag:
        return value.flag;
    case RowValue::Kind::Sentences: {
        JsonArray sentences;
        for (const CalcText &sentence : value.sentences)
            sentences.emplace_back(englishText(sentence));
        return sentences;
    }
    case RowValue::Kind::None:
        break;
    }
    return {};
}

// The rows for the JSON, each under its key.
JsonObject jsonRows(const std::vector<Row> &rows)
{
    JsonObject object;
    for (const Row &row : rows) {
        if (row.info().audience & kForJson)
            object.insert(row.info().key, jsonValue(row.value));
    }
    return object;
}

// A bar set in JSON, {count, diameter, area}, or null for none.
JsonValue jsonBars(const std::optional<BarSet> &set)
{
    if (!set)
        return {};
    JsonObject bars;
    bars.insert("count", static_cast<long long>(set->count));
    bars.insert("diameter", set->db);
    bars.insert("area", set->area);
    return bars;
}

// The set a layer of bars takes, where it has one.
std::optional<BarSet> proposedOf(const std::optional<BarLayer> &layer)
{
    return layer ? layer->proposed : std::nullopt;
}

// The design object: every row of the check for the JSON, the bars proposed for As,req, and the
// bars of As and of A's as given; null where there are none.
JsonObject designJson(const DesignReport &report, const DesignCheck &check)
{
    JsonObject design = jsonRows(report.rows);
    design.insert("bars", jsonBars(proposedOf(check.requiredBars)));
    design.insert("bars_As", jsonBars(proposedOf(check.tensionBars)));
    design.insert("bars_As_prime", jsonBars(proposedOf(check.compressionBars)));
    return design;
}

} // namespace

std::string sectionJson(const Calculation &calculation)
{
    const Report report = buildReport(calculation);
    JsonObject inputs = jsonRows(report.section);
    // The tipe stands beside the inputs.
    const std::string tipeKey = rowInfo(RowId::Tipe).key;
    JsonValue tipe = inputs.take(tipeKey);

    const BalancedArea &balanced = calculation.balanced;
    JsonObject balancedArea;
    balancedArea.insert("text", englishText(report.balancedArea));
    balancedArea.insert("As",
                        balanced.kind == BalancedArea::Kind::Found ? JsonValue(balanced.As)
                                                                   : JsonValue());

    // The warnings on the inputs, and with a check its code's cautions.
    JsonArray warnings;
    for (const CalcText &warning : report.warnings)
        warnings.emplace_back(englishText(warning));
    if (report.design) {
        for (const CalcText &caution : report.design->cautions)
            warnings.emplace_back(englishText(caution));
    }

    const Row *moment = findRow(report.working, RowId::Mn);
    JsonObject object;
    object.insert(tipeKey, std::move(tipe));
    object.insert("orientation", typeDescription(calculation.type));
    object.insert("inputs", std::move(inputs));
    object.insert("hasResult", calculation.result.hasResult);
    object.insert("Mn", moment ? jsonValue(moment->value) : JsonValue());
    object.insert("momentText", report.moment);
    object.insert("statusText", englishText(report.status));
    object.insert("working", jsonRows(report.working));
    object.insert("balancedArea", std::move(balancedArea));
    object.insert(rowInfo(RowId::Warnings).key, std::move(warnings));
    if (report.design)
        object.insert("design", designJson(*report.design, *calculation.design));
    return jsonDocument(object);
}

} // namespace tarvo
