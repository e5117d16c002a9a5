// Small helpers shared by the core's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Names a table row after its case, so a failure says which one.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& row) {
  return row.param.name;
}
