// Mobile sources: the fuel the vehicles burned and whether control is in place, entered
// as a user does.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;
using Flags = std::array<bool, 6>;

// The harness h comes from the base. The tests drive the form through it, then read the controls
// with g() and the stored fuels with m().
class MobileSources : public testing_support::SwitchedOn<app::ModuleId::Avto> {
 protected:
  sources::AvtoControls& g() { return h.form1().groups.avto; }
  sources::TAvto& m() { return *h.form1().modules().avto; }
  // One entry of a fuel: chosen, typed, the control box clicked or not, then added.
  void enter(const std::string& fuel, const std::string& amount, bool control) {
    // The fuel is quoted here because its name may hold spaces, while the amount goes in as it is,
    // so a caller must quote one that needs it. The click toggles the box, so control comes out as
    // asked only if the box starts clear; adding an entry clears it again, which lets calls follow
    // one another.
    h.run("select ComboBox23 \"" + fuel + "\"\ntype Edit31 " + amount + "\n" +
          (control ? "click CheckBox26\n" : "") + "add\n");
  }
};

// The two entries share one cell, 10 + 5 = 15 at index 94, but stay separate in the log with their
// own number, control state and amount. Comparing whole vectors also shows that no other cell is
// touched.
TEST_F(MobileSources, EntriesOfOneFuelAddUpAtItsIndex) {
  enter("Дизельное топливо", "10", true);
  enter("Дизельное топливо", "5", false);
  core::SubstanceVector expected{};
  expected[94] = 15;
  EXPECT_EQ(m().entries.Added, expected);
  EXPECT_EQ(g().Memo15.lines(),
            (Lines{"Добавленно:", "==============1==============", "Вид топлива: Дизельное топливо",
                   "Наличие контроля: ЕСТЬ", "Количество: 10 т (куб.м)",
                   "==============2==============", "Вид топлива: Дизельное топливо",
                   "Наличие контроля: НЕТ", "Количество: 5 т (куб.м)"}));
  // Adding has emptied the fuel box, so this run has nothing on screen to count and the total is
  // just the sum of the added entries.
  h.run("click BitBtn1\n");
  EXPECT_EQ(h.totals().Main, expected);
}

// Each entry of a fuel counts under the state of the check box when it was added; the flag
// of a fuel is still the state at its latest entry.
struct SplitCase {
  const char* name;
  bool first;
  bool second;
  sources::ControlSplit kerosene;  // the first entry 3 t, the second 4 t
};

class MobileSourceSplit : public MobileSources, public ::testing::WithParamInterface<SplitCase> {};

// A different fuel is entered between the two kerosene entries, so the split has to be kept per
// fuel and not per run of equal entries. In a split the controlled amount comes first: 3 t with
// control and then 4 t without give {3, 4}.
TEST_P(MobileSourceSplit, CountsEachEntryUnderItsOwnControl) {
  enter("Керосин", "3", GetParam().first);
  enter("Сжиженный газ", "1", true);
  enter("Керосин", "4", GetParam().second);
  EXPECT_EQ(m().FuelByControl()[0], GetParam().kerosene);
  EXPECT_EQ(m().FuelByControl()[4], (sources::ControlSplit{1, 0}));
  EXPECT_EQ(m().FuelByControl()[3], sources::ControlSplit{});
  // Kerosene shows the state of its second entry, whatever the first one was. Index 4 is set by
  // the liquefied gas, and the fuels not entered stay false.
  EXPECT_EQ(m().FuelControlFlags(), (Flags{GetParam().second, false, false, false, true, false}));
  // The amount kept for a fuel is that of its latest entry: 4 here, not the 3 + 4 = 7 that the
  // split adds up to.
  EXPECT_DOUBLE_EQ(m().FuelAmounts[0], 4);
  EXPECT_DOUBLE_EQ(m().FuelAmounts[4], 1);
}

INSTANTIATE_TEST_SUITE_P(Kerosene, MobileSourceSplit,
                         ::testing::Values(SplitCase{"ControlledThenNot", true, false, {3, 4}},
                                           SplitCase{"NotThenControlled", false, true, {4, 3}},
                                           SplitCase{"BothControlled", true, true, {7, 0}},
                                           SplitCase{"NeitherControlled", false, false, {0, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run takes in the entry on screen as well as the added ones. It records the amount, the flag
// and the split at fuel index 5, yet the count of added entries stays 0. The amount is quoted
// because of its decimal comma.
TEST_F(MobileSources, AnEntryNotAddedIsCountedByTheRun) {
  h.run(
      "select ComboBox23 \"Сжатый природный газ\"\ntype Edit31 \"12,5\"\nclick CheckBox26\n"
      "click BitBtn1\n");
  EXPECT_EQ(h.totals().Main[96], 12.5);
  EXPECT_EQ(m().FuelControlFlags(), (Flags{false, false, false, false, false, true}));
  EXPECT_EQ(m().FuelByControl()[5], (sources::ControlSplit{12.5, 0}));
  EXPECT_EQ(m().entries.AddedCount(), 0);
}

// After the add no fuel is chosen, so the run computes an empty Current. It must not write a flag
// or a split for the missing fuel, nor clear those of the entry added before, at index 1.
TEST_F(MobileSources, ARunWithNoFuelChosenLeavesTheFlags) {
  enter("Бензин неэтилированный АИ-93", "7", true);
  h.run("click BitBtn1\n");
  EXPECT_EQ(m().Current, core::SubstanceVector{});
  EXPECT_EQ(m().FuelControlFlags(), (Flags{false, true, false, false, false, false}));
  EXPECT_EQ(m().FuelByControl()[1], (sources::ControlSplit{7, 0}));
}

TEST_F(MobileSources, SwitchingOffAndOnKeepsAmountsAndFlags) {
  enter("Бензин неэтилированный АИ-76", "20", true);
  // The first click switches the module off and the second on again. That drops the added entries
  // and cuts the log back to its hidden heading, while the amount and both kinds of flag for fuel
  // index 2 survive. Code reading them must not take them as proof that an entry still exists.
  h.run("click CheckBox22\nclick CheckBox22\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(m().entries.Added, core::SubstanceVector{});
  EXPECT_EQ(g().Memo15.lines(), Lines{"Добавленно:"});
  EXPECT_FALSE(g().Memo15.visible());
  EXPECT_DOUBLE_EQ(m().FuelAmounts[2], 20);
  EXPECT_TRUE(m().ControlFlags[2]);
  EXPECT_TRUE(m().FuelControlFlags()[2]);
}

// The amount and the control box are disabled until a fuel is chosen. Changing to another fuel
// leaves both as they were; adding the entry is what resets and disables them.
TEST_F(MobileSources, TheAmountAndTheControlBoxWaitForAFuel) {
  EXPECT_FALSE(g().Edit31.enabled());
  EXPECT_FALSE(g().CheckBox26.enabled());
  h.run(
      "select ComboBox23 Керосин\nclick CheckBox26\ntype Edit31 9\nselect ComboBox23 "
      "\"Дизельное топливо\"\n");
  // Another fuel keeps what was typed and ticked.
  EXPECT_TRUE(g().CheckBox26.checked());
  EXPECT_EQ(g().Edit31.text(), "9");
  h.run("add\n");
  EXPECT_FALSE(g().CheckBox26.checked());
  EXPECT_FALSE(g().CheckBox26.enabled());
  EXPECT_FALSE(g().Edit31.enabled());
  EXPECT_EQ(g().Edit31.text(), "0");
  EXPECT_EQ(g().ComboBox23.text(), "");
  // Adding clears the choice but keeps the six fuels in the list.
  EXPECT_EQ(g().ComboBox23.items().size(), 6u);
}

class MobileSourceBadNumber : public MobileSources,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(MobileSourceBadNumber, StopsTheActionAndChangesNothing) {
  // The first entry is made without control and the second has the box ticked. The flag checks
  // below would therefore notice if a stopped action stored the box before it failed on the
  // amount.
  enter("Керосин", "3", false);
  h.run("select ComboBox23 Керосин\ntype Edit31 \"3 т\"\nclick CheckBox26\n");
  const std::string out = h.run(std::string(GetParam()) + "\n");
  EXPECT_EQ(out, testing_support::conversionError("3 т", "Передвижные источники — Количество"));
  EXPECT_EQ(m().entries.AddedCount(), 1);
  // The log still has its heading and the four lines of the first entry.
  EXPECT_EQ(g().Memo15.lines().size(), 5u);
  EXPECT_DOUBLE_EQ(m().FuelAmounts[0], 3);
  EXPECT_FALSE(m().ControlFlags[0]);
  EXPECT_FALSE(m().FuelControlFlags()[0]);
  // The 3 t of the first entry remain on the side without control, and nothing of the second has
  // been counted.
  EXPECT_EQ(m().FuelByControl()[0], (sources::ControlSplit{0, 3}));
  EXPECT_EQ(g().Edit31.text(), "3 т");
  EXPECT_TRUE(g().CheckBox26.checked());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

INSTANTIATE_TEST_SUITE_P(Actions, MobileSourceBadNumber, ::testing::Values("add", "click BitBtn1"));

TEST_F(MobileSources, AListChangeThatSelectsNothingLeavesNoFuel) {
  h.run("select ComboBox23 Керосин\ntype Edit31 5\n");
  g().ComboBox23.pick(-1);  // as when text is typed into the box
  EXPECT_EQ(m().FuelIndex, -1);
  // A fuel index of -1 makes both actions skip the entry, even though an amount of 5 is still
  // typed in.
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

}  // namespace
