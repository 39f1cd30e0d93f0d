// Woodworking waste: the four materials by their shares and by actual masses, the
// half-year accounting of sawn wood, and the captions of each material and mode.
#include <gtest/gtest.h>

#include <map>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;
// Non-zero cells of the entry's vectors, as "Current 66" or "CurrentHalf1 64".
using Cells = std::map<std::string, double>;

// Drives the woodworking group by script and checks the entry's vectors, the totals, the log in
// Memo11 and the captions. A run fills Current, CurrentHalf1 and CurrentHalf2 from the entry on
// screen; adding moves them to the added sums, logs the amounts and returns the group to norm mode
// with nothing chosen. Sawn wood uses the two half-year vectors with Edit21 and Edit26, while the
// other three materials use Current with Edit21 alone. CheckBox32 switches between shares of the
// raw material and masses typed as they are.
class WoodWaste : public testing_support::SwitchedOn<app::ModuleId::TBODerevo> {
 protected:
  sources::TBODerevoControls& g() { return h.form1().groups.tboDerevo; }
  sources::TTBODerevo& m() { return *h.form1().modules().tboDerevo; }
  // Flattens the three vectors into one map, so a value written to the wrong vector shows up as an
  // unexpected key rather than going unnoticed.
  Cells cells() {
    Cells found;
    const std::pair<const char*, const core::SubstanceVector*> vectors[] = {
        {"Current", &m().Current},
        {"CurrentHalf1", &m().CurrentHalf1},
        {"CurrentHalf2", &m().CurrentHalf2}};
    for (const auto& [name, v] : vectors) {
      for (std::size_t i = 0; i < v->size(); ++i) {
        if ((*v)[i] != 0) found[std::string(name) + " " + std::to_string(i)] = (*v)[i];
      }
    }
    return found;
  }
};

struct Entry {
  const char* name;
  const char* script;  // the choices and the typed amounts
  // In norm mode the amount is multiplied by a share per cell: 100 of timber gives 12.5 at 64 and
  // 11 at 65, and 50 of chipboard gives 5 at 66 and 1.9 at 124. In actual mode the typed mass goes
  // unchanged to one cell, 64 for timber and 124 for chipboard and plywood.
  Cells cells;
  Lines log;  // after the header and "Отходы от: ..."
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Entry;
// without it a failure would print the raw bytes of the parameter.
void PrintTo(const Entry& c, std::ostream* out) {
  *out << c.name;
}

class WoodWasteEntry : public WoodWaste, public ::testing::WithParamInterface<Entry> {};

// Works in two stages. The first run computes the entry on screen and its cells are checked
// against the row; then the entry is added and a second run must bring exactly the same vectors
// into the totals.
TEST_P(WoodWasteEntry, ComputesItsCellsAndLogsItsAmounts) {
  const Entry& c = GetParam();
  h.run(std::string(c.script) + "click BitBtn1\n");
  const Cells found = cells();
  // Equal sizes, together with the lookups below, rule out extra cells. It is an assertion that
  // ends the test, as is the one on each key, so at() cannot throw.
  ASSERT_EQ(found.size(), c.cells.size());
  for (const auto& [cell, value] : c.cells) {
    ASSERT_TRUE(found.count(cell)) << cell;
    // Compared with a tolerance of a few units in the last place, since a product such as 50 by a
    // share need not equal the literal bit for bit.
    EXPECT_DOUBLE_EQ(found.at(cell), value) << cell;
  }
  // Copied before adding, which empties the entry; the totals are later compared with these copies
  // and not with the row.
  const core::SubstanceVector current = m().Current;
  const core::SubstanceVector half1 = m().CurrentHalf1;
  const core::SubstanceVector half2 = m().CurrentHalf2;
  // Read now because adding takes the choice back, and the log line needs the name.
  const std::string material = g().ComboBox19.text();
  h.run("add\nclick BitBtn1\n");
  // Exact equality is enough here: one added entry is summed from zero, so its values arrive
  // unchanged.
  EXPECT_EQ(h.totals().Main, current);
  EXPECT_EQ(h.totals().WasteHalf1, half1);
  EXPECT_EQ(h.totals().WasteHalf2, half2);
  Lines log{"Добавленно:", "==============1==============", "Отходы от: " + material};
  log.insert(log.end(), c.log.begin(), c.log.end());
  EXPECT_EQ(g().Memo11.lines(), log);
}

INSTANTIATE_TEST_SUITE_P(
    Materials, WoodWasteEntry,
    ::testing::Values(
        Entry{"TimberShares",
              "select ComboBox19 Древесина\ntype Edit21 100\ntype Edit26 80\n",
              {{"CurrentHalf1 64", 12.5},
               {"CurrentHalf2 64", 10},
               {"CurrentHalf1 65", 11},
               {"CurrentHalf2 65", 8.8}},
              {"Количество сырья: 100 куб.м  за I-е полугодие",
               "Количество сырья: 80 тонн   за II-е полугодие"}},
        Entry{"TimberActual",
              "select ComboBox19 Древесина\nclick CheckBox32\ntype Edit21 4\ntype Edit26 6\n",
              {{"CurrentHalf1 64", 4}, {"CurrentHalf2 64", 6}},
              {"Фактическая масса отходов: 4 куб.м  за I-е полугодие",
               "Фактическая масса отходов: 6 тонн   за II-е полугодие"}},
        Entry{"ChipboardShares",
              "select ComboBox19 \"ДСП, ламплита\"\ntype Edit21 50\n",
              {{"Current 66", 5}, {"Current 124", 1.9}},
              {"Количество сырья: 50 т/год"}},
        Entry{"ChipboardActual",
              "select ComboBox19 \"ДСП, ламплита\"\nclick CheckBox32\ntype Edit21 2,5\n",
              {{"Current 124", 2.5}},
              {"Фактическая масса отходов: 2,5 т/год"}},
        Entry{"PlywoodShares",
              "select ComboBox19 Фанера\ntype Edit21 40\n",
              {{"Current 67", 4}, {"Current 68", 0.2}},
              {"Количество сырья: 40 т/год"}},
        Entry{"PlywoodActual",
              "select ComboBox19 Фанера\nclick CheckBox32\ntype Edit21 3\n",
              {{"Current 124", 3}},
              {"Фактическая масса отходов: 3 т/год"}},
        Entry{"GrindingShares",
              "select ComboBox19 \"Шлифовальный станок\"\ntype Edit21 200\n",
              {{"Current 69", 1}},
              {"Количество сырья: 200 т/год"}},
        // The grinding machine has no actual-mass mode: choosing it leaves the mode.
        Entry{"GrindingAfterActualMode",
              "select ComboBox19 Фанера\nclick CheckBox32\n"
              "select ComboBox19 \"Шлифовальный станок\"\ntype Edit21 200\n",
              {{"Current 69", 1}},
              {"Количество сырья: 200 т/год"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WoodWaste, TheGrindingMachineOffersNoActualMass) {
  // Choosing the grinding machine while the mode is on must both clear the box and disable it.
  // Going back to plywood enables the box again but does not restore the tick.
  h.run("select ComboBox19 Фанера\nclick CheckBox32\nselect ComboBox19 \"Шлифовальный станок\"\n");
  EXPECT_FALSE(g().CheckBox32.enabled());
  EXPECT_FALSE(g().CheckBox32.checked());
  h.run("select ComboBox19 Фанера\n");
  EXPECT_TRUE(g().CheckBox32.enabled());
  EXPECT_FALSE(g().CheckBox32.checked());
}

// What the amount labels show after each step of one session.
struct CaptionStep {
  // Run on top of the state the earlier steps left, so the order of the steps matters and a step
  // cannot be moved or dropped alone.
  const char* script;
  const char* label56;
  const char* label52;  // nullptr: Label52 and Edit26 hidden
};

// The captions are compared character by character, so the runs of spaces are part of the expected
// value. The gap before the unit is the room for the edit placed over the label.
constexpr const char* kRawHalf1 =
    "                    Количество сырья:                    куб.м  за I-е полугодие";
constexpr const char* kRawHalf2 =
    "                    Количество сырья:                    тонн   за II-е полугодие";
constexpr const char* kRawYear = "                    Количество сырья:                    т/год";
constexpr const char* kActualHalf1 =
    "Фактическая масса отходов:                    куб.м   за I-е полугодие";
constexpr const char* kActualHalf2 =
    "Фактическая масса отходов:                    тонн   за II-е полугодие";
constexpr const char* kActualYear = "Фактическая масса отходов:                    т/год";

TEST_F(WoodWaste, CaptionsFollowTheMaterialAndTheMode) {
  // The mode outlives a change of material: turned on for chipboard, it is still on for timber and
  // then for plywood, until the box or the grinding machine ends it. Turning it off for timber
  // gives captions with a narrower gap than the first choice did, hence the two literals in place
  // of the constants.
  const CaptionStep steps[] = {
      {"select ComboBox19 Древесина\n", kRawHalf1, kRawHalf2},
      {"click CheckBox32\n", kActualHalf1, kActualHalf2},
      {"click CheckBox32\n",
       "                    Количество сырья:         куб.м  за I-е полугодие",
       "                    Количество сырья:         тонн   за II-е полугодие"},
      {"select ComboBox19 \"ДСП, ламплита\"\n", kRawYear, nullptr},
      {"click CheckBox32\n", kActualYear, nullptr},
      {"select ComboBox19 Древесина\n", kActualHalf1, kActualHalf2},
      {"select ComboBox19 Фанера\n", kActualYear, nullptr},
      {"click CheckBox32\n", kRawYear, nullptr},
      {"click CheckBox32\nselect ComboBox19 \"Шлифовальный станок\"\n", kRawYear, nullptr},
  };
  for (const CaptionStep& step : steps) {
    // Adds the step's script to any failure message, since all steps fail on the same source
    // lines.
    SCOPED_TRACE(step.script);
    h.run(step.script);
    EXPECT_EQ(g().Label56.text(), step.label56);
    // The second label and edit appear together, and for timber alone, because the other materials
    // are counted by the year.
    EXPECT_EQ(g().Label52.visible(), step.label52 != nullptr);
    EXPECT_EQ(g().Edit26.visible(), step.label52 != nullptr);
    if (step.label52 != nullptr) {
      EXPECT_EQ(g().Label52.text(), step.label52);
    }
  }
}

TEST_F(WoodWaste, AnotherMaterialResetsTheSecondHalfYear) {
  // Choosing the same material again is enough to fire the change: the second amount falls back to
  // 0 while the first keeps its 100.
  h.run(
      "select ComboBox19 Древесина\ntype Edit21 100\ntype Edit26 80\nselect ComboBox19 "
      "Древесина\n");
  EXPECT_EQ(g().Edit21.text(), "100");
  EXPECT_EQ(g().Edit26.text(), "0");
}

TEST_F(WoodWaste, AddedEntriesSumByHalfYearAndGoBackToNormMode) {
  // The second entry does not touch CheckBox32 and is still computed by shares, which proves that
  // adding left actual mode.
  h.run(
      "select ComboBox19 Древесина\nclick CheckBox32\ntype Edit21 4\ntype Edit26 6\nadd\n"
      "select ComboBox19 Древесина\ntype Edit21 100\ntype Edit26 80\nadd\n");
  // 4 typed as a mass plus 12.5 from 100 by shares; the second half-year likewise has 6 + 10 = 16.
  EXPECT_DOUBLE_EQ(m().entries.AddedHalf1[64], 16.5);
  EXPECT_DOUBLE_EQ(m().entries.AddedHalf2[64], 16);
  // From the second entry alone, as an actual mass of timber goes to 64 and leaves 65 empty.
  EXPECT_DOUBLE_EQ(m().entries.AddedHalf1[65], 11);
  EXPECT_EQ(m().entries.AddedCount(), 2);
  EXPECT_FALSE(g().CheckBox32.checked());
  EXPECT_FALSE(g().CheckBox32.enabled());
  EXPECT_FALSE(g().Edit26.visible());
  EXPECT_EQ(m().KindIndex, -1);
  // Switches the group off, which discards both entries and cuts the log back to its heading.
  h.run("click CheckBox16\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(g().Memo11.lines(), Lines{"Добавленно:"});
  EXPECT_FALSE(g().Memo11.visible());
}

// A change of the list that names no material, as text typed into an editable list would give.
TEST_F(WoodWaste, TextThatNamesNoMaterialIndexesNoRow) {
  h.run("select ComboBox19 Фанера\nclick CheckBox32\ntype Edit21 40\n");
  g().ComboBox19.setText("Бук");
  // Called by hand so that the handler meets a text that matches no row while actual mode is on
  // and an amount is typed.
  g().ComboBox19.OnChange();
  EXPECT_EQ(m().KindIndex, -1);
  EXPECT_FALSE(g().CheckBox32.checked());
  EXPECT_FALSE(g().CheckBox32.enabled());
  // Without a material the caption falls back to the half-year form, not to the yearly one plywood
  // had.
  EXPECT_EQ(g().Label56.text(), kRawHalf1);
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  EXPECT_EQ(h.totals().WasteHalf1, core::SubstanceVector{});
}

TEST_F(WoodWaste, NothingChosenAddsNothing) {
  h.run("add\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_FALSE(g().Memo11.visible());
}

struct BadNumber {
  const char* id;
  const char* entry;
  const char* text;
  const char* action;
  const char* where;  // the place the error box names
};
// Declared beside BadNumber so that GoogleTest prints the case's id and not its bytes.
void PrintTo(const BadNumber& c, std::ostream* out) {
  *out << c.id;
}

class WoodWasteBadNumber : public WoodWaste, public ::testing::WithParamInterface<BadNumber> {};

// A plywood entry of 40 is added first and must survive intact: 4 at 67, four log lines, one
// entry. The failure comes before anything is stored, even when the first amount is readable and
// the second is not, as with 100 and "8,5,".
TEST_P(WoodWasteBadNumber, StopsTheActionAndChangesNothing) {
  const BadNumber& c = GetParam();
  h.run("select ComboBox19 Фанера\ntype Edit21 40\nadd\n" + std::string(c.entry));
  const std::string out = h.run(std::string(c.action) + "\n");
  EXPECT_EQ(out, testing_support::conversionError(c.text, c.where));
  EXPECT_EQ(m().entries.AddedCount(), 1);
  EXPECT_EQ(g().Memo11.lines().size(), 4u);
  EXPECT_DOUBLE_EQ(m().entries.Added[67], 4);
  // Stays zero in the timber cases too, so a readable first half-year is not kept when the second
  // one fails.
  EXPECT_EQ(m().CurrentHalf1, core::SubstanceVector{});
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  // The choice stays on screen, so the user can correct the number without starting over.
  EXPECT_NE(g().ComboBox19.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, WoodWasteBadNumber,
    ::testing::Values(
        BadNumber{"YearlyOnAdd", "select ComboBox19 \"ДСП, ламплита\"\ntype Edit21 5т\n", "5т",
                  "add", "Деревообработка — отходы — Количество за I-е полугодие"},
        BadNumber{"DecimalPointOnRun", "select ComboBox19 Фанера\ntype Edit21 2.5\n", "2.5",
                  "click BitBtn1", "Деревообработка — отходы — Количество за I-е полугодие"},
        BadNumber{"SecondHalfOnAdd",
                  "select ComboBox19 Древесина\ntype Edit21 100\ntype Edit26 8,5,\n", "8,5,", "add",
                  "Деревообработка — отходы — Количество за II-е полугодие"},
        BadNumber{"ActualSecondHalfOnRun",
                  "select ComboBox19 Древесина\nclick CheckBox32\ntype Edit26 шесть\n", "шесть",
                  "click BitBtn1", "Деревообработка — отходы — Количество за II-е полугодие"}),
    [](const auto& info) { return std::string(info.param.id); });

}  // namespace
