#include "cli/sectiontext.h"

#include "report/designwords.h"
#include "report/report.h"
#include "report/vocabulary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace tarvo::cli {

namespace {

QJsonValue jsonNumber(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QString english(const CalcText &text)
{
    return QString::fromStdString(englishText(text));
}

// A row's value in JSON: its number, its word for scripts, its flag, its sentences, or null.
QJsonValue jsonValue(const RowValue &value)
{
    switch (value.kind) {
    case RowValue::Kind::Number:
        return jsonNumber(value.number);
    case RowValue::Kind::Words:
        return QString::fromStdString(scriptText(value));
    case RowValue::Kind::Flag:
        return value.flag;
    case RowValue::Kind::Sentences: {
        QJsonArray sentences;
        for (const CalcText &sentence : value.sentences)
            sentences.append(english(sentence));
        return sentences;
    }
    case RowValue::Kind::None:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

// The rows for the JSON, each under its key.
QJsonObject jsonRows(const std::vector<Row> &rows)
{
    QJsonObject object;
    for (const Row &row : rows) {
        if (row.info().audience & kForJson)
            object.insert(QLatin1String(row.info().key), jsonValue(row.value));
    }
    return object;
}

// "<key> = <value> <unit>" and a line end, the unit left out where the row's value is blank.
std::string rowLine(const Row &row)
{
    const RowInfo &info = row.info();
    std::string line = std::string(info.key) + " = " + rowText(row);
    if (*info.unit && !row.value.isBlank())
        line += std::string(" ") + info.unit;
    return line + '\n';
}

// The design object: every row of the check for the JSON, and the bars proposed for As,req, or
// null where there are none.
QJsonObject designJson(const DesignReport &report, const DesignCheck &check)
{
    QJsonObject design = jsonRows(report.rows);
    const BarSet *bars = proposedBarSet(check.barSets);
    design.insert(QLatin1String("bars"),
                  bars ? QJsonObject{{"count", qint64(bars->count)},
                                     {"diameter", bars->db},
                                     {"area", jsonNumber(bars->area)}}
                       : QJsonValue(QJsonValue::Null));
    return design;
}

} // namespace

std::string sectionText(const Calculation &calculation, bool working)
{
    const Report report = buildReport(calculation);
    std::string text;
    if (!report.moment.empty())
        text += "Mn = " + report.moment + " kN-m\n";
    text += englishText(report.status) + '\n';
    if (report.design) {
        for (const Row &row : report.design->rows)
            text += rowLine(row);
    }
    if (!working)
        return text;

    for (const Row &row : report.working) {
        if (row.value.kind != RowValue::Kind::None)
            text += rowLine(row);
    }
    text += "balanced area: " + englishText(report.balancedArea) + '\n';
    for (const CalcText &warning : report.warnings)
        text += "warning: " + englishText(warning) + '\n';
    return text;
}

QByteArray sectionJson(const Calculation &calculation)
{
    const Report report = buildReport(calculation);
    QJsonObject inputs = jsonRows(report.section);
    // The tipe stands beside the inputs.
    const QJsonValue tipe = inputs.take(QLatin1String(rowInfo(RowId::Tipe).key));

    const BalancedArea &balanced = calculation.balanced;
    const QJsonObject balancedArea{
            {"text", english(report.balancedArea)},
            {"As",
             balanced.kind == BalancedArea::Kind::Found ? jsonNumber(balanced.As)
                                                        : QJsonValue(QJsonValue::Null)},
    };

    QJsonArray warnings;
    for (const CalcText &warning : report.warnings)
        warnings.append(english(warning));

    const Row *moment = findRow(report.working, RowId::Mn);
    QJsonObject object{
            {QLatin1String(rowInfo(RowId::Tipe).key), tipe},
            {"orientation", QString::fromUtf8(typeDescription(calculation.type))},
            {"inputs", inputs},
            {"hasResult", calculation.result.hasResult},
            {"Mn", moment ? jsonValue(moment->value) : QJsonValue(QJsonValue::Null)},
            {"momentText", QString::fromStdString(report.moment)},
            {"statusText", english(report.status)},
            {"working", jsonRows(report.working)},
            {"balancedArea", balancedArea},
            {QLatin1String(rowInfo(RowId::Warnings).key), warnings},
    };
    if (report.design)
        object.insert(QLatin1String("design"), designJson(*report.design, *calculation.design));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace tarvo::cli
