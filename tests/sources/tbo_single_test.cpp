// Heating slag, spent lamps and construction waste: one number each, counted by every
// calculation run, nothing added.
#include <gtest/gtest.h>

#include <map>

#include "core/Messages.h"
#include "support/Harness.h"

namespace {

using Cells = std::map<std::size_t, double>;

Cells nonZero(const core::SubstanceVector& v) {
  Cells cells;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != 0) cells[i] = v[i];
  }
  return cells;
}

struct Group {
  const char* item;  // of the waste list
  const char* check;
  const char* edit;
  const char* amount;  // as typed
  std::size_t index;
  double waste;  // tonnes
  bool offersAdd;
};

class SingleWaste : public ::testing::TestWithParam<Group> {
 protected:
  void SetUp() override {
    h.run("select ComboBox10 Отходы\nselect ListBox2 \"" + std::string(GetParam().item) +
          "\"\nclick " + GetParam().check + "\n");
  }
  const ui::Edit& edit() {
    return static_cast<const ui::Edit&>(*h.form1().form.find(GetParam().edit));
  }
  testing_support::Harness h;
};

TEST_P(SingleWaste, EveryRunCountsTheNumberTyped) {
  const Group& g = GetParam();
  h.run("type " + std::string(g.edit) + " " + g.amount + "\nclick BitBtn1\nclick BitBtn1\n");
  EXPECT_EQ(nonZero(h.totals().Main), (Cells{{g.index, g.waste}}));
}

TEST_P(SingleWaste, SwitchingOffSetsTheEditBackToZero) {
  const Group& g = GetParam();
  h.run("type " + std::string(g.edit) + " " + g.amount + "\nclick " + g.check +
        "\nclick BitBtn1\n");
  EXPECT_EQ(edit().text(), "0");
  EXPECT_FALSE(edit().enabled());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

TEST_P(SingleWaste, ABadNumberStopsTheRun) {
  const Group& g = GetParam();
  const std::string out = h.run("type " + std::string(g.edit) + " много\nclick BitBtn1\n");
  EXPECT_EQ(out, "message " + script::quoted(core::messages::notANumber("много")) + "\n");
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
    EXPECT_THROW(h.run("add\n"), script::ScriptError);
  }
  EXPECT_EQ(edit().text(), g.amount);
  EXPECT_TRUE(edit().enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, SingleWaste,
    ::testing::Values(Group{"Отопление", "CheckBox19", "Edit24", "10", 74, 3.85, true},
                      Group{"Отраб.люминесцентные лампы", "CheckBox30", "Edit27", "0,2", 125, 0.2,
                            false},
                      Group{"Строительные отходы", "CheckBox31", "Edit36", "15", 128, 15, false}),
    [](const auto& info) { return std::string(info.param.check); });

}  // namespace
