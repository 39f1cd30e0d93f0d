#include <gtest/gtest.h>

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/RowLookup.h"

namespace {

struct Row {
  std::string_view name;
};

constexpr std::array<Row, 3> kRows = {{{"first"}, {"second"}, {"last"}}};

// A list's item index against a table of three rows: -1 is nothing chosen, an index at
// or past the end is an item the table does not have.
struct LookupCase {
  const char* label;
  int index;
  std::string_view expected;  // empty: no row
};

class RowLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(RowLookup, FindsTheRowOrNone) {
  const LookupCase& c = GetParam();
  const std::span<const Row> nested(kRows);
  for (const Row* row : {core::rowAt(kRows, c.index), core::rowAt(nested, c.index)}) {
    if (c.expected.empty()) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->name, c.expected);
    }
  }
  if (c.expected.empty()) {
    EXPECT_THROW(core::selectedRow(kRows, c.index), std::out_of_range);
  } else {
    EXPECT_EQ(core::selectedRow(nested, c.index).name, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Indices, RowLookup,
    testing::Values(LookupCase{"nothing_chosen", -1, ""}, LookupCase{"first", 0, "first"},
                    LookupCase{"last", 2, "last"}, LookupCase{"past_the_end", 3, ""}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.label); });

}  // namespace
