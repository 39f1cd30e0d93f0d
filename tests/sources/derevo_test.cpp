// WoodworkingAir: kinds, machines, hours and gas cleaning through the group box.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;

// Two ФА-4 milling machines of wood machining, 2000 h/year.
constexpr const char* kMillingEntry =
    "select ComboBox3 \"Механическая обработка древесины\"\n"
    "select ComboBox4 \"Станок фрезерный: ФА-4\"\n"
    "type Edit9 2\ntype Edit6 2000\n";

// The harness h comes from the base. Tests fill the group through it and look at the controls with
// g() and at the parsed numbers and indexes with m().
class WoodworkingAir : public testing_support::SwitchedOn<app::ModuleId::Derevo> {
 protected:
  sources::DerevoControls& g() { return h.form1().groups.derevo; }
  sources::TDerevo& m() { return *h.form1().modules().derevo; }
};

// Clicking the gas cleaning box copies the working hours into the cleaning hours, both when it is
// ticked and when it is cleared. Typing new working hours in between does not, so 2000 stays until
// the second click brings 3000.
TEST_F(WoodworkingAir, GasCleaningStartsWithTheWorkingHours) {
  h.run(kMillingEntry);
  EXPECT_FALSE(g().Edit8.enabled());
  h.run("click CheckBox5\n");
  EXPECT_EQ(g().Edit8.text(), "2000");
  // The two edits and the four labels of the gas cleaning must be enabled together with the box.
  const std::initializer_list<const ui::Control*> cleaning = {
      &g().Edit8, &g().Edit7, &g().Label25, &g().Label23, &g().Label26, &g().Label24};
  for (const ui::Control* c : cleaning) {
    EXPECT_TRUE(c->enabled()) << c->name();
  }
  // The cleaning hours stay where they were when the working hours change later.
  h.run("type Edit6 3000\ntype Edit7 50\n");
  EXPECT_EQ(g().Edit8.text(), "2000");
  h.run("click CheckBox5\n");
  EXPECT_FALSE(g().Edit7.enabled());
  EXPECT_EQ(g().Edit7.text(), "50");
  EXPECT_EQ(g().Edit8.text(), "3000");
  // Off again: the typed percentage is parsed but takes nothing off.
  h.run("click BitBtn1\n");
  EXPECT_EQ(m().CleaningPercent, 50);
  // The full 3000 h count: 0.2 x 2 machines x 8.8 x 3000 x 0.001 = 10.56 t.
  EXPECT_DOUBLE_EQ(h.totals().Main[33], 0.2 * 2 * 8.8 * 3000 * 0.001);
}

// The result is not cut off at zero when the cleaning outweighs the work. The -700 h give 0.2 x 2
// x 8.8 x -700 x 0.001 = -2.464 t.
TEST_F(WoodworkingAir, MoreCleaningThanWorkingGivesANegativeAmount) {
  h.run(std::string(kMillingEntry) +
        "click CheckBox5\ntype Edit8 3000\ntype Edit7 90\nclick BitBtn1\n");
  // E = 2000 - 3000 x 90 / 100 = -700 h
  EXPECT_DOUBLE_EQ(h.totals().Main[33], -2.464);
}

// Which catalogue cell a machine's dust goes to: one machine over 1000 h gives 0.2 x q t.
struct DustCase {
  int kind;
  int machine;
  std::size_t target;
  double amount;
};
// Lets GoogleTest name the kind and the machine of a failing case instead of printing the bytes of
// the struct.
void PrintTo(const DustCase& c, std::ostream* os) {
  *os << "kind " << c.kind << " machine " << c.machine;
}

class WoodworkingAirDust : public WoodworkingAir, public ::testing::WithParamInterface<DustCase> {};

TEST_P(WoodworkingAirDust, GoesToItsSubstance) {
  const DustCase& c = GetParam();
  // The # form picks a list item by its index, counted from 0. The kind must come first, because
  // it fills the list of machines. The machine count is not typed and stays at its starting value
  // of 1.
  h.run("select ComboBox3 #" + std::to_string(c.kind) + "\nselect ComboBox4 #" +
        std::to_string(c.machine) + "\ntype Edit6 1000\nclick BitBtn1\n");
  // Dust goes to index 32 or 33. The one not expected must stay zero, so an amount written to both
  // would be noticed.
  const std::size_t other = c.target == 32 ? 33 : 32;
  EXPECT_DOUBLE_EQ(m().Current[c.target], c.amount);
  EXPECT_EQ(m().Current[other], 0);
}

// Kind 1 is split between the two cells: its machines 0 and 1 go to 32, its machine 2 to 33. The
// target therefore depends on the machine and not on the kind alone.
INSTANTIATE_TEST_SUITE_P(Machines, WoodworkingAirDust,
                         ::testing::Values(DustCase{1, 0, 32, 0.676},  // ШЛПС-5П
                                           DustCase{1, 1, 32, 1.339},  // ШЛПС-7
                                           DustCase{1, 2, 33, 0.286},  // ШЛНСВ
                                           DustCase{0, 0, 33, 0.6266}, DustCase{2, 8, 33, 9.1},
                                           DustCase{3, 12, 33, 0.34}));

// A bad number in any of the four edits, gas cleaning on or off, stops "Добавить" before
// it counts, logs or adds anything, and leaves the entry on screen.
struct BadEdit {
  const char* name;
  const char* steps;
  const char* edit;
};
void PrintTo(const BadEdit& e, std::ostream* os) {
  *os << e.name;
}

class WoodworkingAirBadNumber : public WoodworkingAir,
                                public ::testing::WithParamInterface<BadEdit> {};

TEST_P(WoodworkingAirBadNumber, StopsAddingAndChangesNothing) {
  // The form is filled again after the first add because adding empties it. The steps then spoil
  // one edit of an entry that is otherwise valid.
  h.run(std::string(kMillingEntry) + "add\n" + kMillingEntry + GetParam().steps);
  // Reads the four parsed numbers as one list, so that they can be compared before and after the
  // failed add. If one edit is bad, the good values in the others must not be stored either.
  auto fields = [this] {
    return std::vector<double>{m().MachineCount, m().WorkHours, m().CleaningHours,
                               m().CleaningPercent};
  };
  const std::vector<double> before = fields();
  const std::string out = h.run("add\n");
  // The message has to name the edit that failed, so the control is looked up by its name.
  EXPECT_EQ(out, testing_support::conversionError("x", *h.form1().form.find(GetParam().edit)));
  EXPECT_EQ(m().entries.AddedCount(), 1);
  // The heading and six lines of the first entry, whose amount is 0.2 x 2 x 8.8 x 2000 x 0.001 =
  // 7.04 t.
  EXPECT_EQ(g().Memo2.lines().size(), 7u);
  EXPECT_EQ(m().entries.Added[33], 7.04);
  EXPECT_EQ(fields(), before);
  EXPECT_EQ(g().ComboBox4.text(), "Станок фрезерный: ФА-4");
  // The cast is unchecked, so the name in a case must be that of an Edit.
  const auto* edit = static_cast<const ui::Edit*>(h.form1().form.find(GetParam().edit));
  EXPECT_EQ(edit->text(), "x");
  // The run parses the same bad text and stops too, before the first entry can reach the totals.
  h.run("click BitBtn1\n");
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

// The last case clears the cleaning box again and still expects an error, as the percentage is
// parsed either way. Cleaning hours have no such case: the second click would overwrite the x with
// the working hours.
INSTANTIATE_TEST_SUITE_P(
    Edits, WoodworkingAirBadNumber,
    ::testing::Values(BadEdit{"MachineCount", "type Edit9 x\n", "Edit9"},
                      BadEdit{"WorkHours", "type Edit6 x\n", "Edit6"},
                      BadEdit{"CleaningHours", "click CheckBox5\ntype Edit8 x\n", "Edit8"},
                      BadEdit{"CleaningPercent", "click CheckBox5\ntype Edit7 x\n", "Edit7"},
                      BadEdit{"PercentWithCleaningOff",
                              "click CheckBox5\ntype Edit7 x\nclick CheckBox5\n", "Edit7"}),
    [](const auto& info) { return std::string(info.param.name); });

// Choosing a kind alone is not enough for an entry. Kind 1 replaces the list with its own three
// machines and selects none of them, so both actions skip it.
TEST_F(WoodworkingAir, AKindWithoutAMachineIsNoEntry) {
  h.run(std::string(kMillingEntry) + "click CheckBox5\nselect ComboBox3 #1\n");
  // The new kind discards the machine, the hours and the gas cleaning.
  EXPECT_EQ(m().MachineIndex, -1);
  EXPECT_FALSE(g().CheckBox5.checked());
  EXPECT_FALSE(m().HasGasCleaning);
  EXPECT_EQ(g().Edit6.text(), "0");
  EXPECT_EQ(g().ComboBox4.items().size(), 3u);
  EXPECT_EQ(g().ComboBox4.itemIndex(), -1);
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

// Adding returns the group to its starting state: the four kinds stay in their list, while the
// machines, which depend on a kind, are removed. The machine count goes back to 1, not 0, unlike
// the other edits.
TEST_F(WoodworkingAir, AddingEmptiesBothListsAndTheGasCleaning) {
  h.run(std::string(kMillingEntry) + "click CheckBox5\nadd\n");
  EXPECT_EQ(g().ComboBox3.itemIndex(), -1);
  EXPECT_EQ(g().ComboBox3.items().size(), 4u);
  EXPECT_TRUE(g().ComboBox4.items().empty());
  EXPECT_FALSE(g().ComboBox4.enabled());
  EXPECT_FALSE(g().CheckBox5.checked());
  EXPECT_FALSE(g().Edit8.enabled());
  EXPECT_EQ((Lines{g().Edit9.text(), g().Edit6.text(), g().Edit8.text(), g().Edit7.text()}),
            (Lines{"1", "0", "0", "0"}));
}

// Losing the machine keeps the kind at 3, but losing the kind also empties the machine list.
// Either index may thus be -1, and the actions must check for it before using it in a table.
TEST_F(WoodworkingAir, ListChangesThatSelectNothingIndexNoTable) {
  h.run(kMillingEntry);
  g().ComboBox4.setItemIndex(-1);
  g().ComboBox4.OnChange();
  EXPECT_EQ(m().MachineIndex, -1);
  EXPECT_EQ(m().KindIndex, 3);
  g().ComboBox3.setItemIndex(-1);
  g().ComboBox3.OnChange();
  EXPECT_EQ(m().KindIndex, -1);
  EXPECT_TRUE(g().ComboBox4.items().empty());
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

}  // namespace
