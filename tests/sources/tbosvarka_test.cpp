// Welding waste: electrode stubs and lime slag by the material consumed, through the
// group box of "Сварка" in the waste list.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;
using testing_support::Cells;
using testing_support::nonZero;

// Drives the welding group by script: a kind is chosen in ComboBox21, which enables Edit23 and
// sets the unit in Label61, then an amount of material is typed. A run turns the amount into waste
// at one cell per kind, whether the entry is still on screen or already added. Adding logs the
// entry in Memo13, sums it and empties the inputs; switching the group off drops the sums and the
// log.
class WeldingWaste : public testing_support::SwitchedOn<app::ModuleId::TBOSvarka> {
 protected:
  sources::TBOSvarkaControls& g() { return h.form1().groups.tboSvarka; }
  sources::TTBOSvarka& m() { return *h.form1().modules().tboSvarka; }
};

struct Example {
  const char* kind;
  const char* amount;  // tonnes of material, as typed
  const char* unit;    // the caption after the amount
  std::size_t index;
  // The amount times the kind's factor: 2 tonnes of electrodes by 0.15 give 0.3, and 0.5 tonnes of
  // carbide by 1.156 give 0.578, so the slag weighs more than the material used.
  double waste;  // tonnes
};

class WeldingWasteExample : public WeldingWaste, public ::testing::WithParamInterface<Example> {};

// Runs once with the entry on screen and once after adding it. The totals must be the same both
// times, which fails if an added entry is also left in the inputs.
TEST_P(WeldingWasteExample, CountedWhileEditedAndOnceAdded) {
  const Example& e = GetParam();
  h.run("select ComboBox21 \"" + std::string(e.kind) + "\"\ntype Edit23 " + e.amount +
        "\nclick BitBtn1\n");
  EXPECT_EQ(g().Label61.text(), e.unit);
  EXPECT_EQ(nonZero(h.totals().Main), (Cells{{e.index, e.waste}}));
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(nonZero(h.totals().Main), (Cells{{e.index, e.waste}}));
  // The log repeats the amount as typed, comma included, followed by the caption of the unit.
  EXPECT_EQ(
      g().Memo13.lines(),
      (Lines{"Добавленно:", "==============1==============", "Вид отходов: " + std::string(e.kind),
             "Количество: " + std::string(e.amount) + " " + e.unit}));
  // Back to an empty entry; the unit caption stays with the kind last chosen.
  EXPECT_EQ(g().ComboBox21.text(), "");
  EXPECT_EQ(g().Edit23.text(), "0");
  EXPECT_FALSE(g().Edit23.enabled());
  EXPECT_EQ(g().Label61.text(), e.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WeldingWasteExample,
    ::testing::Values(Example{"Огарки (электроды)", "2", "тонн   израсходованных электродов", 72,
                              0.3},
                      Example{"Шлак известковый от газосварки", "0,5",
                              "тонн   израсходованного карбита кальция", 73, 0.578}),
    [](const auto& info) { return "Index" + std::to_string(info.param.index); });

TEST_F(WeldingWaste, EntriesAddUpUntilTheGroupIsSwitchedOff) {
  h.run(
      "select ComboBox21 \"Огарки (электроды)\"\ntype Edit23 2\nadd\n"
      "select ComboBox21 \"Огарки (электроды)\"\ntype Edit23 4\nadd\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 2);
  // 2 and 4 tonnes by 0.15 make 0.3 + 0.6; the comparison allows for rounding in the sum.
  EXPECT_DOUBLE_EQ(h.totals().Main[72], 0.9);
  EXPECT_EQ(g().Memo13.lines().at(4), "==============2==============");
  // Off and on again: the group is back in use, but its entries are gone, the log is down to its
  // heading and hidden, and the run counts nothing.
  h.run("click CheckBox18\nclick CheckBox18\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(g().Memo13.lines(), Lines{"Добавленно:"});
  EXPECT_FALSE(g().Memo13.visible());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

TEST_F(WeldingWaste, AddWithoutAKindDoesNothing) {
  h.run("add\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_FALSE(g().Memo13.visible());
  // The edit opens with the choice of a kind, so without one there is no amount to read.
  EXPECT_FALSE(g().Edit23.enabled());
}

class WeldingWasteBadNumber : public WeldingWaste,
                              public ::testing::WithParamInterface<const char*> {};

// The electrodes entry added first must stay as it was: 0.3 at 72 and four log lines. The totals
// remain zero because the failing run ends before it sets them, even for the entry already added.
TEST_P(WeldingWasteBadNumber, StopsTheActionAndChangesNothing) {
  h.run(
      "select ComboBox21 \"Огарки (электроды)\"\ntype Edit23 2\nadd\n"
      "select ComboBox21 \"Шлак известковый от газосварки\"\ntype Edit23 полтонны\n");
  const std::string out = h.run(std::string(GetParam()) + "\n");
  EXPECT_EQ(out, testing_support::conversionError("полтонны", "Сварка — отходы — Количество"));
  EXPECT_EQ(m().entries.AddedCount(), 1);
  EXPECT_EQ(g().Memo13.lines().size(), 4u);
  EXPECT_EQ(nonZero(m().entries.Added), (Cells{{72, 0.3}}));
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  // The entry stays on screen for correction; once corrected it is the second entry.
  EXPECT_EQ(g().ComboBox21.text(), "Шлак известковый от газосварки");
  EXPECT_EQ(g().Edit23.text(), "полтонны");
  h.run("type Edit23 0,5\nadd\n");
  // The corrected entry gets number 2, so the failed attempt has not used up a number.
  EXPECT_EQ(g().Memo13.lines().at(4), "==============2==============");
}

INSTANTIATE_TEST_SUITE_P(Actions, WeldingWasteBadNumber, ::testing::Values("add", "click BitBtn1"),
                         [](const auto& info) {
                           // Converted to a string first, since comparing two const char* values
                           // would compare addresses.
                           return std::string(info.param) == "add" ? "Add" : "Run";
                         });

// Only code can make the pick-only list report a change that chooses nothing.
TEST_F(WeldingWaste, AChangeThatChoosesNoKindIndexesNothing) {
  h.run("select ComboBox21 \"Шлак известковый от газосварки\"\ntype Edit23 3\n");
  g().ComboBox21.setItemIndex(-1);
  // Called by hand, with the list emptied but the amount still typed, to show that the handler
  // accepts an index of -1.
  g().ComboBox21.OnChange();
  EXPECT_EQ(m().KindIndex, -1);
  // The caption is not cleared with the choice; it changes when another kind is chosen.
  EXPECT_EQ(g().Label61.text(), "тонн   израсходованного карбита кальция");
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

}  // namespace
