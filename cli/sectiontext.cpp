#include "cli/sectiontext.h"

#include "calc/report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tarvo::cli {

namespace {

QJsonValue jsonNumber(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// The keys of the report of a result, its A's compressed or stretched (which name its force
// differently), in the order of the report's rows.
std::vector<std::string> resultKeys(bool compressed)
{
    CapacityResult result;
    result.hasResult = true;
    result.passes = 1;
    result.working.compression.compressed = compressed;
    std::vector<std::string> keys;
    for (const ReportRow &row : reportRows(result))
        keys.emplace_back(row.key);
    return keys;
}

// The keys of the report of the result: those of a result in its state of A's, or, without a
// search, in either state.
std::vector<std::string> everyKeyOf(const CapacityResult &result)
{
    if (result.passes > 0)
        return resultKeys(result.working.compression.compressed);
    std::vector<std::string> keys = resultKeys(true);
    for (std::string &key : resultKeys(false)) {
        if (std::find(keys.cbegin(), keys.cend(), key) == keys.cend())
            keys.push_back(std::move(key));
    }
    return keys;
}

// A design row's value in JSON: its number, word or flag, or null.
QJsonValue designValue(const DesignRow &row)
{
    switch (row.kind) {
    case DesignRow::Kind::Number:
        return jsonNumber(row.value);
    case DesignRow::Kind::Word:
        return QString::fromStdString(row.word);
    case DesignRow::Kind::Flag:
        return row.flag;
    case DesignRow::Kind::Null:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

} // namespace

std::string sectionText(const Calculation &calculation, bool working)
{
    const CapacityResult &result = calculation.result;
    std::string text;
    if (result.hasResult)
        text += "Mn = " + result.momentText + " kN-m\n";
    text += result.statusText + '\n';
    if (calculation.design) {
        for (const DesignRow &row : designRows(*calculation.design)) {
            text += std::string(row.key) + " = " + row.text;
            if (*row.unit && row.kind != DesignRow::Kind::Null)
                text += std::string(" ") + row.unit;
            text += '\n';
        }
    }
    if (!working)
        return text;

    for (const ReportRow &row : reportRows(result)) {
        text += std::string(row.key) + " = " + row.text;
        if (*row.unit)
            text += std::string(" ") + row.unit;
        text += '\n';
    }
    text += "balanced area: " + balancedAreaText(calculation.balanced) + '\n';
    for (const InputWarning warning : calculation.warnings)
        text += std::string("warning: ") + warningText(warning) + '\n';
    return text;
}

QByteArray sectionJson(const Calculation &calculation)
{
    const SectionData &section = calculation.section;
    const CapacityResult &result = calculation.result;
    QJsonObject inputs;
    for (std::size_t i = 0; i < kInputCount; ++i)
        inputs.insert(QLatin1String(kInputInfo[i].symbol), jsonNumber(section.*kInputFields[i]));

    QJsonObject working;
    for (const std::string &key : everyKeyOf(result))
        working.insert(QString::fromStdString(key), QJsonValue(QJsonValue::Null));
    for (const ReportRow &row : reportRows(result)) {
        working.insert(QLatin1String(row.key),
                       row.isNumber ? jsonNumber(row.value)
                                    : QJsonValue(QString::fromStdString(row.text)));
    }

    const BalancedArea &balanced = calculation.balanced;
    const QJsonObject balancedArea{
            {"text", QString::fromStdString(balancedAreaText(balanced))},
            {"As",
             balanced.kind == BalancedArea::Kind::Found ? jsonNumber(balanced.As)
                                                        : QJsonValue(QJsonValue::Null)},
    };

    QJsonArray warnings;
    for (const InputWarning warning : calculation.warnings)
        warnings.append(QString::fromUtf8(warningText(warning)));

    QJsonObject object{
            {"tipe", calculation.type == SectionType::Tipe1 ? 1 : 2},
            {"orientation", QString::fromUtf8(typeDescription(calculation.type))},
            {"inputs", inputs},
            {"hasResult", result.hasResult},
            {"Mn", result.hasResult ? jsonNumber(result.Mn) : QJsonValue(QJsonValue::Null)},
            {"momentText", QString::fromStdString(result.momentText)},
            {"statusText", QString::fromStdString(result.statusText)},
            {"working", working},
            {"balancedArea", balancedArea},
            {"warnings", warnings},
    };
    if (calculation.design) {
        QJsonObject design;
        for (const DesignRow &row : designRows(*calculation.design)) {
            if (row.inJson)
                design.insert(QLatin1String(row.key), designValue(row));
        }
        // The bars proposed for As,req, or null where there are none.
        const BarSet *bars = proposedBarSet(calculation.design->barSets);
        design.insert(QLatin1String("bars"),
                      bars ? QJsonObject{{"count", qint64(bars->count)},
                                         {"diameter", bars->db},
                                         {"area", jsonNumber(bars->area)}}
                           : QJsonValue(QJsonValue::Null));
        object.insert(QLatin1String("design"), design);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace tarvo::cli
