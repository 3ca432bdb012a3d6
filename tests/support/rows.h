// The rows of the row table that the tests compare outputs with: the working rows of a result
// that have a value, and every design row of a check.
#pragma once

#include "report/rows.h"

#include <vector>

namespace tarvo::test {

inline std::vector<Row> workingRows(const CapacityResult &result)
{
    RowSource source;
    source.result = &result;
    std::vector<Row> rows;
    for (Row &row : rowsOf(RowGroup::Working, source)) {
        if (row.hasValue())
            rows.push_back(std::move(row));
    }
    return rows;
}

inline std::vector<Row> designRows(const DesignCheck &check)
{
    RowSource source;
    source.design = &check;
    return rowsOf(RowGroup::Design, source);
}

// The row of the key among rows, or null.
inline const Row *rowOfKey(const std::vector<Row> &rows, std::string_view key)
{
    for (const Row &row : rows) {
        if (row.info().key == key)
            return &row;
    }
    return nullptr;
}

} // namespace tarvo::test
