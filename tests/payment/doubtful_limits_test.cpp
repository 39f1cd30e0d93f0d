// The payment window marks a row whose second limit lies below its first, compared as its
// report compares them: both rounded to the row's decimals, an empty cell as 0.
#include <gtest/gtest.h>

#include "PaymentHarness.h"
#include "document/Grammar.h"

namespace {

using payment_test::PaymentHarness;

// Expected for rows of StringGrid1. The test compares the whole text of the mark, so a reworded
// hint must be changed here too.
constexpr const char* kAirHint = "ВСВ меньше ПДВ: сверх ВСВ плата сверхлимитная";
// Shared by StringGrid2 and StringGrid4.
constexpr const char* kWaterHint = "ВСС меньше ПДС: сверх ВСС плата сверхлимитная";

// The limits are kept as typed text, not numbers, so that an empty cell or a word can be a case of
// its own.
struct Pair {
  const char* name;
  const char* grid;
  int row;  // air: 0 "Оксид азота" (6 decimals), 1 "Бензапирен" (11 decimals)
  const char* permitted;  // column 1 as typed
  const char* agreed;     // column 2 as typed
  const char* then;       // a further script line, or ""
  const char* hint;       // of both limit cells; "" for none
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of its pointers.
void PrintTo(const Pair& row, std::ostream* out) {
  *out << row.name;
}

// The name with a space carries its own quotes to stay one argument of the script's select. Any
// other grid falls through to the last tab, so a new grid needs its own branch.
const char* tabOf(const std::string& grid) {
  if (grid == "StringGrid1") return "Воздух";
  if (grid == "StringGrid2") return "Вода";
  return "\"Неорганизованный сброс\"";
}

class DoubtfulLimits : public ::testing::TestWithParam<Pair> {};

TEST_P(DoubtfulLimits, AreMarkedAsTheReportComparesThem) {
  const Pair& c = GetParam();
  PaymentHarness p({{0, 0, 10, 0}, {3, 0, 10, 0}, {97, 1, 10, 0}});
  // Substances 0 and 3 give the air grid its two rows; 97, present in both Main and Runoff, gives
  // the water and runoff grids row 0 only.
  p.open([](core::Totals& t) {
    t.Main[0] = 1;
    t.Main[3] = 0.00001;
    t.Main[97] = 1;
    t.Runoff[97] = 1;
  });
  const std::string cell = "cell Form4." + std::string(c.grid) + " ";
  const std::string row = std::to_string(c.row) + " ";
  // The tab is selected before its cells are typed, and the extra line runs last, so it can change
  // limits already entered.
  p.run("select Form4.PageControl1 " + std::string(tabOf(c.grid)) + "\n" + cell + "1 " + row +
        document::quoted(c.permitted) + "\n" + cell + "2 " + row + document::quoted(c.agreed) +
        "\n" + c.then);
  const auto& grid = static_cast<const ui::StringGrid&>(*p.form4().form.find(c.grid));
  EXPECT_EQ(grid.mark(1, c.row), c.hint);
  EXPECT_EQ(grid.mark(2, c.row), c.hint);
  // The rest of the grid must stay unmarked: the other rows, whose limits are both empty, and the
  // chosen row outside columns 1 and 2.
  for (int other = 0; other < grid.rowCount(); ++other) {
    for (int col = 0; col < grid.colCount(); ++col) {
      if (other != c.row || col == 0 || col > 2) {
        EXPECT_EQ(grid.mark(col, other), "") << other;
      }
    }
  }
  // What the marks say comes back when the window is listed again.
  p.run("activate Form1\nactivate Form4");
  EXPECT_EQ(grid.mark(1, c.row), c.hint);
}

// At 6 decimals 0,0000004 becomes 0 and equals an empty cell, and 0,00000000003 and 0,00000000002
// both become 0. At 11 decimals those two differ, while 0,000000000016 rounds up to 0,00000000002
// and equals its pair.
INSTANTIATE_TEST_SUITE_P(
    Grids, DoubtfulLimits,
    ::testing::Values(Pair{"Equal", "StringGrid1", 0, "0,5", "0,5", "", ""},
                      Pair{"AgreedBelow", "StringGrid1", 0, "0,5", "0,4", "", kAirHint},
                      Pair{"AgreedAbove", "StringGrid1", 0, "0,4", "0,5", "", ""},
                      Pair{"AgreedEmpty", "StringGrid1", 0, "0,4", "", "", kAirHint},
                      Pair{"PermittedEmpty", "StringGrid1", 0, "", "0,4", "", ""},
                      Pair{"BothEmpty", "StringGrid1", 0, "", "", "", ""},
                      // the report's conversion error tells it
                      Pair{"NotANumber", "StringGrid1", 0, "0,5", "сто", "", ""},
                      Pair{"EqualOnceRounded", "StringGrid1", 0, "0,0000004", "", "", ""},
                      Pair{"ElevenDecimalsApart", "StringGrid1", 1, "0,00000000003",
                           "0,00000000002", "", kAirHint},
                      Pair{"SixDecimalsHideThem", "StringGrid1", 0, "0,00000000003",
                           "0,00000000002", "", ""},
                      Pair{"ElevenDecimalsEqualOnceRounded", "StringGrid1", 1, "0,00000000002",
                           "0,000000000016", "", ""},
                      Pair{"ABoxZeroesTheAgreed", "StringGrid1", 0, "0,5", "0,6",
                           "click Form4.CheckBox3", kAirHint},
                      Pair{"ABoxEmptiesThePermitted", "StringGrid1", 0, "0,5", "0,4",
                           "click Form4.CheckBox2\nclick Form4.CheckBox2", ""},
                      Pair{"WaterBelow", "StringGrid2", 0, "2", "1", "", kWaterHint},
                      Pair{"WaterAbove", "StringGrid2", 0, "1", "2", "", ""},
                      Pair{"RunoffBelow", "StringGrid4", 0, "2", "", "", kWaterHint},
                      Pair{"RunoffMendedByTyping", "StringGrid4", 0, "2", "1",
                           "cell Form4.StringGrid4 2 0 3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
