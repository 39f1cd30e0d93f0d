// The bakery and the grain store: one amount each, no added entries, no popup menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/Messages.h"
#include "support/Harness.h"

namespace {

using Cells = std::map<std::size_t, double>;

std::string six(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", v);
  return buffer;
}

void expectOnly(const core::SubstanceVector& v, const Cells& cells) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto found = cells.find(i);
    if (found == cells.end()) {
      EXPECT_EQ(v[i], 0) << "index " << i;
    } else {
      EXPECT_EQ(six(v[i]), six(found->second)) << "index " << i;
    }
  }
}

struct Case {
  const char* name;
  const char* source;  // item of ListBox1
  const char* group;
  const char* check;
  const char* edit;
  const char* amount;  // tonnes per year
  Cells cells;
};

void PrintTo(const Case& e, std::ostream* os) {
  *os << e.name;
}

struct SingleEntry : ::testing::TestWithParam<Case> {
  testing_support::Harness h;
  ui::Control& group = *h.form1().form.find(GetParam().group);
  ui::Control& edit = *h.form1().form.find(GetParam().edit);

  void SetUp() override {
    const Case& e = GetParam();
    h.run(std::string("select ListBox1 \"") + e.source + "\"\nclick " + e.check + "\ntype " +
          e.edit + " " + e.amount + "\n");
  }
};

TEST_P(SingleEntry, Calculated) {
  h.run("click BitBtn1");
  expectOnly(h.totals().Main, GetParam().cells);
}

// Switched off, the edit goes back to "0" and nothing is counted, whatever was typed.
TEST_P(SingleEntry, SwitchedOffCountsNothing) {
  h.run(std::string("click ") + GetParam().check + "\nclick BitBtn1");
  EXPECT_EQ(edit.text(), "0");
  EXPECT_FALSE(edit.enabled());
  expectOnly(h.totals().Main, {});
  h.run(std::string("click ") + GetParam().check);
  EXPECT_EQ(edit.text(), "0");
  EXPECT_TRUE(edit.enabled());
}

// "Добавить" has nothing to add: the group carries no popup menu, and the menu's handler
// leaves the entry as it is.
TEST_P(SingleEntry, NothingToAdd) {
  EXPECT_EQ(group.popupMenu(), nullptr);
  EXPECT_TRUE(group.visible());
  EXPECT_THROW(h.run("add"), script::ScriptError);
  h.form1().N1Click();
  EXPECT_EQ(edit.text(), GetParam().amount);
  h.run("click BitBtn1");
  expectOnly(h.totals().Main, GetParam().cells);
}

TEST_P(SingleEntry, BadNumberStopsTheRun) {
  h.run(std::string("type ") + GetParam().edit + " много");
  EXPECT_EQ(h.run("click BitBtn1"),
            "message " + script::quoted(core::messages::notANumber("много")) + "\n");
  expectOnly(h.totals().Main, {});
  EXPECT_FALSE(h.program().form4.form.shown());
  EXPECT_EQ(edit.text(), "много");
}

const Cells kBread = {{10, 1.11}, {17, 0.1}, {18, 0.00000676}, {19, 0.04}, {20, 0.024}};

Cells scaled(Cells cells, double factor) {
  for (auto& cell : cells) cell.second *= factor;
  return cells;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SingleEntry,
    ::testing::Values(
        Case{"Bread", "Хлеб", "GroupBox1", "CheckBox1", "Edit1", "1000", kBread},
        Case{"BreadNegative", "Хлеб", "GroupBox1", "CheckBox1", "Edit1", "-250",
             scaled(kBread, -0.25)},
        Case{
            "Grain", "Хранение зерна", "GroupBox6", "CheckBox3", "Edit4", "1000", {{31, 0.002002}}},
        Case{"GrainFraction",
             "Хранение зерна",
             "GroupBox6",
             "CheckBox3",
             "Edit4",
             "2,5",
             {{31, 0.000005005}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
