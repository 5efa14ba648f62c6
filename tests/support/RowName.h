#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each instance of a table-driven test after its row's `name`, so a
// failure says which case it was; the names read as identifiers.
struct RowName
{
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};
