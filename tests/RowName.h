#pragma once

// Shared by the table tests: each row of a table is a struct with a
// `Name` member, unique within its table.

#include <gtest/gtest.h>

#include <string>

namespace weekcal {

// Names each instantiated test after its row.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& param) {
    return param.param.Name;
}

}  // namespace weekcal
