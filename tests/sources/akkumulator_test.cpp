// Battery charging: the sulphuric acid mist of lead-acid batteries, entered as a user does.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;

// The harness h comes from the base. g() reaches the controls a user sees and m() the module
// behind them, so a test can compare the screen with the stored state.
class Batteries : public testing_support::SwitchedOn<app::ModuleId::Akkumulator> {
 protected:
  sources::AkkumulatorControls& g() { return h.form1().groups.akkumulator; }
  sources::TAkkumulator& m() { return *h.form1().modules().akkumulator; }
};

// The expected acid is 0.9 x the number after the dash x charges x 10^-9: 6СТ-55 charged 100 times
// gives 0.9 x 55 x 100 x 10^-9 = 0.00000495 t.
struct Charging {
  const char* grade;
  const char* charges;  // per year
  double acid;          // [62], tonnes per year
};

class BatteryAcid : public Batteries, public ::testing::WithParamInterface<Charging> {};

TEST_P(BatteryAcid, ComesOutOfTheCalculationRun) {
  const Charging& c = GetParam();
  // Nothing is added beforehand, so the run itself has to count the entry still on screen.
  h.run(std::string("select ComboBox17 ") + c.grade + "\ntype Edit18 " + c.charges +
        "\nclick BitBtn1\n");
  testing_support::expectCells(h.totals().Main, {{62, c.acid}});
}

INSTANTIATE_TEST_SUITE_P(Grades, BatteryAcid,
                         ::testing::Values(Charging{"6СТ-55", "100", 0.00000495},
                                           Charging{"6СТ-190", "250", 0.00004275},
                                           // a fractional number of charges is not rounded
                                           Charging{"6СТ-60", "\"2,5\"", 0.000000135},
                                           Charging{"6СТ-90", "0", 0}));

// The log is its heading plus three lines for the entry. Adding also clears the grade, puts the
// charges back to 0 and disables their edit.
TEST_F(Batteries, AnAddedEntryIsLoggedWithNothingAfterTheNumber) {
  h.run("select ComboBox17 6СТ-75\ntype Edit18 12\nadd\n");
  EXPECT_EQ(g().Memo10.lines(),
            (Lines{"Добавленно:", "==============1==============", "Марка аккумулятора: 6СТ-75",
                   "Количество проведенных зарядок аккумулятора: 12"}));
  EXPECT_EQ(g().ComboBox17.text(), "");
  EXPECT_EQ(g().Edit18.text(), "0");
  EXPECT_FALSE(g().Edit18.enabled());
  EXPECT_DOUBLE_EQ(m().entries.Added[62], 0.00000081);  // 0.9 x 75 x 12 x 10^-9
}

class BatteryBadNumber : public Batteries, public ::testing::WithParamInterface<const char*> {};

TEST_P(BatteryBadNumber, StopsTheActionAndChangesNothing) {
  // A valid entry is added first, so that the stopped action has a count, a log and a sum it could
  // spoil. The second entry then carries text that is no number.
  h.run(
      "select ComboBox17 6СТ-55\ntype Edit18 100\nadd\nselect ComboBox17 6СТ-60\n"
      "type Edit18 \"10 раз\"\n");
  const std::string out = h.run(std::string(GetParam()) + "\n");
  EXPECT_EQ(out,
            testing_support::conversionError(
                "10 раз", "Аккумуляторные работы — Количество проведенных зарядок аккумулятора"));
  // These are still the figures of the first entry: one entry, 1 + 3 log lines and 0.00000495 t.
  EXPECT_EQ(m().entries.AddedCount(), 1);
  EXPECT_EQ(g().Memo10.lines().size(), 4u);
  EXPECT_DOUBLE_EQ(m().entries.Added[62], 0.00000495);
  EXPECT_EQ(g().ComboBox17.text(), "6СТ-60");
  EXPECT_EQ(g().Edit18.text(), "10 раз");
  // Adding does not write the totals, and the stopped run does not either, so they stay zero for
  // both actions.
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

INSTANTIATE_TEST_SUITE_P(Actions, BatteryBadNumber, ::testing::Values("add", "click BitBtn1"));

TEST_F(Batteries, AListChangeThatSelectsNothingLeavesNoGrade) {
  h.run("select ComboBox17 6СТ-55\ntype Edit18 100\n");
  g().ComboBox17.pick(-1);  // as when text is typed into the box
  EXPECT_EQ(m().BatteryIndex, -1);
  EXPECT_TRUE(g().Edit18.enabled());
  // With the index at -1 both actions pass over the entry, although the edit still holds 100 and
  // is enabled.
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_FALSE(g().Memo10.visible());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

}  // namespace
