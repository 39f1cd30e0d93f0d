// The bakery and the grain store: one amount each, no added entries, no popup menu.
#include <gtest/gtest.h>

#include <string>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using testing_support::Cells;
using testing_support::expectOnly;

struct Case {
  const char* name;
  app::ModuleId module;
  const char* edit;
  const char* amount;  // tonnes per year
  Cells cells;
};

void PrintTo(const Case& e, std::ostream* os) {
  *os << e.name;
}

struct SingleEntry : ::testing::TestWithParam<Case> {
  testing_support::Harness h;
  ui::Control& group = app::groupBoxOf(h.form1().groups, GetParam().module);
  ui::Control& edit = *h.form1().form.find(GetParam().edit);
  std::string check() { return app::switchOf(h.form1().groups, GetParam().module).name(); }

  void SetUp() override {
    testing_support::switchOn(h, GetParam().module);
    h.run(std::string("type ") + GetParam().edit + " " + GetParam().amount + "\n");
  }
};

TEST_P(SingleEntry, Calculated) {
  h.run("click BitBtn1");
  expectOnly(h.totals().Main, GetParam().cells);
}

// Switched off, the edit goes back to "0" and nothing is counted, whatever was typed.
TEST_P(SingleEntry, SwitchedOffCountsNothing) {
  h.run("click " + check() + "\nclick BitBtn1");
  EXPECT_EQ(edit.text(), "0");
  EXPECT_FALSE(edit.enabled());
  expectOnly(h.totals().Main, {});
  h.run("click " + check());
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
  EXPECT_EQ(h.run("click BitBtn1"), testing_support::conversionError("много", edit));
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
        Case{"Bread", app::ModuleId::Hleb, "Edit1", "1000", kBread},
        Case{"BreadNegative", app::ModuleId::Hleb, "Edit1", "-250", scaled(kBread, -0.25)},
        Case{"Grain", app::ModuleId::Zerno, "Edit4", "1000", {{31, 0.002002}}},
        Case{"GrainFraction", app::ModuleId::Zerno, "Edit4", "2,5", {{31, 0.000005005}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
