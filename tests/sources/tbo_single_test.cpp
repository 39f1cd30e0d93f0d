// Heating slag, spent lamps and construction waste: one number each, counted by every
// calculation run, nothing added.
#include <gtest/gtest.h>

#include <string>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using testing_support::Cells;
using testing_support::nonZero;

// Runs the same four checks on three waste groups that each take one typed number. A row names the
// module to switch on, the edit to fill, the text to type and the cell of the totals where the
// mass must appear. SetUp switches the module on in the test's own harness, then the tests drive
// the form with script lines and read the totals back. Totals are compared exactly, so the waste
// in a row must be the very double the calculation yields.
struct Group {
  app::ModuleId module;
  const char* edit;
  const char* amount;  // as typed
  std::size_t index;
  double waste;  // tonnes
  bool offersAdd;
};

class SingleWaste : public ::testing::TestWithParam<Group> {
 protected:
  void SetUp() override { testing_support::switchOn(h, GetParam().module); }
  const ui::Edit& edit() {
    // The cast is unchecked and the result of find is dereferenced, so the name in the row must
    // belong to an existing ui::Edit.
    return static_cast<const ui::Edit&>(*h.form1().form.find(GetParam().edit));
  }
  std::string check() { return app::switchOf(h.form1().groups, GetParam().module).name(); }
  testing_support::Harness h;
};

TEST_P(SingleWaste, EveryRunCountsTheNumberTyped) {
  const Group& g = GetParam();
  // Two runs in a row must leave the mass of one: 10 typed for the slag gives 3.85 at 74, not 7.7.
  h.run("type " + std::string(g.edit) + " " + g.amount + "\nclick BitBtn1\nclick BitBtn1\n");
  EXPECT_EQ(nonZero(h.totals().Main), (Cells{{g.index, g.waste}}));
}

TEST_P(SingleWaste, SwitchingOffSetsTheEditBackToZero) {
  const Group& g = GetParam();
  // SetUp has already switched the group on, so this click on its switch turns it off.
  h.run("type " + std::string(g.edit) + " " + g.amount + "\nclick " + check() +
        "\nclick BitBtn1\n");
  EXPECT_EQ(edit().text(), "0");
  EXPECT_FALSE(edit().enabled());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

TEST_P(SingleWaste, ABadNumberStopsTheRun) {
  const Group& g = GetParam();
  const std::string out = h.run("type " + std::string(g.edit) + " много\nclick BitBtn1\n");
  EXPECT_EQ(out, testing_support::conversionError("много", edit()));
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  EXPECT_EQ(edit().text(), "много");
}

// "Добавить" is offered on the slag group alone, and adds nothing there.
TEST_P(SingleWaste, AddChangesNothing) {
  const Group& g = GetParam();
  h.run("type " + std::string(g.edit) + " " + g.amount + "\n");
  if (g.offersAdd) {
    EXPECT_EQ(h.run("add\n"), "");
  } else {
    // Where the menu does not offer the command, the script itself fails, so the call throws
    // instead of returning output.
    EXPECT_THROW(h.run("add\n"), script::ScriptError);
  }
  EXPECT_EQ(edit().text(), g.amount);
  EXPECT_TRUE(edit().enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, SingleWaste,
    ::testing::Values(Group{app::ModuleId::TBOToplivo, "Edit24", "10", 74, 3.85, true},
                      Group{app::ModuleId::TBOLamp, "Edit27", "0,2", 125, 0.2, false},
                      Group{app::ModuleId::TBOStrMaterial, "Edit36", "15", 128, 15, false}),
    [](const auto& info) { return std::string(info.param.edit); });

}  // namespace
