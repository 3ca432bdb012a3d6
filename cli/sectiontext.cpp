#include "cli/sectiontext.h"

#include "report/report.h"

namespace tarvo::cli {

namespace {

// "<key> = <value> <unit>" and a line end, the unit left out where the row's value is blank.
std::string rowLine(const Row &row)
{
    return shownStatement(row, rowText(row), {.byKey = true}) + '\n';
}

} // namespace

std::string sectionText(const Calculation &calculation, bool working)
{
    const Report report = buildReport(calculation);
    std::string text;
    if (!report.moment.empty())
        text += momentStatement(report.moment) + '\n';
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

} // namespace tarvo::cli
