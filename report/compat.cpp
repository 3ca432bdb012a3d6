/*
 * Flattens the row table into plain structs that a view can search by key. Both functions put a
 * pointer to their argument in a RowSource, take one group from rowsOf and copy each row's info,
 * value and rowText, in the order rowsOf gives. Working rows without a value are dropped, while
 * design rows are all kept and typed by kind.
 */
#include "report/compat.h"

#include "report/designwords.h"

namespace tarvo {

std::vector<ReportRow> reportRows(const CapacityResult &result)
{
    RowSource source;
    source.result = &result;
    std::vector<ReportRow> rows;
    for (const Row &row : rowsOf(RowGroup::Working, source)) {
        if (row.value.kind == RowValue::Kind::None)
            continue;
        const RowInfo &info = row.info();
        const bool isNumber = row.value.kind == RowValue::Kind::Number;
        // A row of another kind gets 0 and isNumber false, so a reader must test isNumber before
        // using value.
        rows.push_back({info.key, info.symbol, row.meaning, info.unit,
                        isNumber ? row.value.number : 0, rowText(row), isNumber, row.value.words});
    }
    return rows;
}

std::vector<DesignRow> designRows(const DesignCheck &check)
{
    RowSource source;
    source.design = &check;
    std::vector<DesignRow> rows;
    for (const Row &row : rowsOf(RowGroup::Design, source)) {
        const RowInfo &info = row.info();
        DesignRow design{info.key, info.symbol, row.meaning, info.unit};
        design.text = rowText(row);
        design.inJson = info.audience & kForJson;
        design.clause = row.clause;
        design.words = row.value.words;
        switch (row.value.kind) {
        case RowValue::Kind::Number:
            design.kind = DesignRow::Kind::Number;
            design.value = row.value.number;
            break;
        case RowValue::Kind::Words:
            design.kind = DesignRow::Kind::Word;
            design.word = scriptText(row.value);
            break;
        case RowValue::Kind::Flag:
            design.kind = DesignRow::Kind::Flag;
            design.flag = row.value.flag;
            break;
        case RowValue::Kind::None:
        case RowValue::Kind::Sentences:
            // kind stays Null from its initializer; only words changes, to an unmarked dash.
            design.words = {.source = kNoValue, .arguments = {}, .marked = false};
            break;
        }
        rows.push_back(std::move(design));
    }
    return rows;
}

} // namespace tarvo
