// Table rows of the GoogleTest suites: each row is a struct whose first member, name, says the
// case it shows; the test output names the row by it.
#pragma once

#include <ostream>
#include <string>

namespace tarvo::test {

template<typename Row>
requires requires(const Row &row)
{
    row.name;
}
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for such rows.
inline constexpr auto rowName = [](const auto &info) { return std::string(info.param.name); };

} // namespace tarvo::test
