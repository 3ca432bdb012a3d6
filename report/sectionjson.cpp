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

// The design object: every row of the check for the JSON, and the bars proposed for As,req, or
// null where there are none.
JsonObject designJson(const DesignReport &report, const DesignCheck &check)
{
    JsonObject design = jsonRows(report.rows);
    JsonValue proposed;
    if (const BarSet *bars = proposedBarSet(check.barSets)) {
        JsonObject set;
        set.insert("count", static_cast<long long>(bars->count));
        set.insert("diameter", bars->db);
        set.insert("area", bars->area);
        proposed = std::move(set);
    }
    design.insert("bars", std::move(proposed));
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

    JsonArray warnings;
    for (const CalcText &warning : report.warnings)
        warnings.emplace_back(englishText(warning));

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
