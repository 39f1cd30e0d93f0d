// Vehicle fleet waste: the norms by mileage and by fuel, the wash, and the actual mass
// of one waste, alone or chosen together with a vehicle, through the group box.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;
using testing_support::Cells;
using testing_support::nonZero;

// Drives the fleet group by script and compares three results: the totals of a run, the sums of
// added entries and the log in Memo14. An entry can hold a vehicle with mileage, fuel and wash, a
// waste with an actual mass, or both; a run counts it while it is being edited, and adding moves
// it to the added sums and empties the inputs. The mass inputs sit on Panel3, which CheckBox29
// shows and hides, so scripts click that box before choosing a waste. The vehicle inputs accept
// nothing until ComboBox22 has a kind.
class FleetWaste : public testing_support::SwitchedOn<app::ModuleId::TBOAvto> {
 protected:
  sources::TBOAvtoControls& g() { return h.form1().groups.tboAvto; }
  sources::TTBOAvto& m() { return *h.form1().modules().tboAvto; }

  // The example truck: 50 thousand km, 20000 litres.
  static constexpr const char* kTruck =
      "select ComboBox22 \"Грузовые на дизельном топливе\"\ntype Edit25 50\ntype Edit28 20000\n";
  // What its norms give without a wash, tonnes.
  static Cells truckNorms() {
    // Cells 82 and 83 are left out on purpose: the tests below add them for an actual mass and for
    // the wash, and a norm there would spoil both.
    return Cells{{75, 0.0109},  {76, 0.0955}, {77, 0.101},  {78, 0.00275},
                 {79, 0.17145}, {80, 0.0209}, {84, 0.1386}, {85, 0.009}};
  }
};

struct Wash {
  bool wash;
  // Merged by insert, which keeps a value already present, so the cells here must be ones the
  // truck norms lack, such as 83.
  Cells extra;  // beyond the truck's mileage and fuel norms
  const char* line;
};

class FleetWasteWash : public FleetWaste, public ::testing::WithParamInterface<Wash> {};

TEST_P(FleetWasteWash, TruckByMileageAndFuel) {
  // The wash box comes after the truck's lines because it is disabled until a kind of vehicle is
  // chosen.
  h.run(std::string(kTruck) + (GetParam().wash ? "click CheckBox21\n" : "") + "click BitBtn1\n");
  Cells expected = truckNorms();
  expected.insert(GetParam().extra.begin(), GetParam().extra.end());
  EXPECT_EQ(nonZero(h.totals().Main), expected);
  h.run("add\nclick BitBtn1\n");
  // The same cells as before adding: the entry has moved to the added sums and the inputs are
  // empty, so the second run does not count it twice.
  EXPECT_EQ(nonZero(h.totals().Main), expected);
  EXPECT_EQ(g().Memo14.lines(),
            (Lines{"Добавленно:", "==============1==============",
                   "Вид транспорта: Грузовые на дизельном топливе", "Расход топлива: 20000 литров",
                   "Средний пробег транспорта: 50 тыс.км", GetParam().line}));
}

INSTANTIATE_TEST_SUITE_P(Wash, FleetWasteWash,
                         ::testing::Values(Wash{false, {}, "Наличие мойки: НЕТ"},
                                           Wash{true, {{83, 0.01495}}, "Наличие мойки: ЕСТЬ"}),
                         [](const auto& info) { return info.param.wash ? "Wash" : "NoWash"; });

// With no vehicle chosen the entry's log has two lines, the waste and its mass, and none about
// fuel, mileage or wash. Adding also closes the panel and clears its box.
TEST_F(FleetWaste, ALoneActualMassIsLoggedByItself) {
  h.run(
      "click CheckBox29\nselect ComboBox25 \"Отработанные покрышки\"\ntype Edit35 1,5\n"
      "add\nclick BitBtn1\n");
  EXPECT_EQ(g().Memo14.lines(),
            (Lines{"Добавленно:", "==============1==============",
                   "Вид отхода: Отработанные покрышки", "Количество: 1,5 тонн"}));
  EXPECT_EQ(nonZero(h.totals().Main), (Cells{{127, 1.5}}));
  EXPECT_FALSE(g().Panel3.visible());
  EXPECT_FALSE(g().CheckBox29.checked());
}

struct Together {
  const char* waste;
  std::size_t index;
  // At 77 the truck has a norm of its own, so the result stays 0.101 and the typed 7 is dropped;
  // 82 has no norm, so the 7 tonnes remain.
  double expected;  // at `index`, tonnes
};

class FleetWasteTogether : public FleetWaste, public ::testing::WithParamInterface<Together> {};

// The mass goes in with the vehicle's entry, unlogged; a norm of the same cell replaces it.
TEST_P(FleetWasteTogether, AnActualMassWithAVehicleIsPartOfItsEntry) {
  h.run("click CheckBox29\nselect ComboBox25 \"" + std::string(GetParam().waste) +
        "\"\ntype Edit35 7\n" + kTruck + "add\nclick BitBtn1\n");
  Cells expected = truckNorms();
  // Overwrites the cell at 77 with the value it already had, but creates a new one at 82.
  expected[GetParam().index] = GetParam().expected;
  EXPECT_EQ(nonZero(h.totals().Main), expected);
  EXPECT_EQ(m().entries.AddedCount(), 1);
  // Heading, separator and the four vehicle lines; a logged mass would make it longer.
  EXPECT_EQ(g().Memo14.lines().size(), 6u);
  EXPECT_EQ(g().ComboBox25.itemIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Wastes, FleetWasteTogether,
                         ::testing::Values(Together{"Лом черных металлов", 77, 0.101},
                                           Together{"Отработанные масляные фильтра", 82, 7}),
                         [](const auto& info) {
                           return "Index" + std::to_string(info.param.index);
                         });

TEST_F(FleetWaste, AWasteChosenStaysCountedWhenItsPanelIsHidden) {
  // The second click on CheckBox29 hides the panel but leaves the chosen waste and its 2 tonnes in
  // the entry, so the run still finds them at 78.
  h.run(
      "click CheckBox29\nselect ComboBox25 \"Лом цветных металлов\"\ntype Edit35 2\n"
      "click CheckBox29\nclick BitBtn1\n");
  EXPECT_FALSE(g().Panel3.visible());
  EXPECT_EQ(nonZero(h.totals().Main), (Cells{{78, 2}}));
  // Clicking CheckBox20 twice switches the group off and on again, which drops the entry; the next
  // run then replaces the earlier totals with zeros.
  h.run("click CheckBox20\nclick CheckBox20\nclick BitBtn1\n");
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

TEST_F(FleetWaste, TheVehicleInputsWaitForAKind) {
  // Both inputs are disabled at this point, and the script refuses to act on a disabled control by
  // throwing.
  EXPECT_THROW(h.run("type Edit25 50\n"), script::ScriptError);
  EXPECT_THROW(h.run("click CheckBox21\n"), script::ScriptError);
  h.run(std::string(kTruck) + "click CheckBox21\nclick CheckBox29\nadd\n");
  // Back to an empty entry: the kind's inputs disabled again, the panel hidden.
  EXPECT_EQ(g().ComboBox22.text(), "");
  EXPECT_EQ(g().Edit25.text(), "0");
  EXPECT_EQ(g().Edit28.text(), "0");
  EXPECT_FALSE(g().Edit25.enabled());
  EXPECT_FALSE(g().CheckBox21.checked());
  EXPECT_FALSE(g().CheckBox21.enabled());
  EXPECT_FALSE(g().Panel3.visible());
  EXPECT_TRUE(g().CheckBox29.enabled());
}

TEST_F(FleetWaste, AddIsOfferedOnTheActualMassPanelToo) {
  h.run("click CheckBox29\nselect ComboBox25 \"Лом цветных металлов\"\ntype Edit35 0,4\n");
  // Performs the menu action directly because the script line "add" names no target, while this
  // test needs Panel3 to be the control under the menu.
  const ui::Outcome done = h.program().app.perform(
      ui::Action{.kind = ui::ActionKind::Popup, .target = &g().Panel3, .text = "Добавить"});
  EXPECT_TRUE(done.accepted) << done.refusal;
  EXPECT_EQ(nonZero(m().entries.Added), (Cells{{78, 0.4}}));
}

struct BadNumber {
  const char* name;
  const char* script;  // leaves the text "x" in one edit that is read
  const char* where;   // the place the error box names
};

class FleetWasteBadNumber : public FleetWaste, public ::testing::WithParamInterface<BadNumber> {};

// One good entry is added first, so the checks can tell an untouched state from an empty one. The
// totals stay zero even though that entry holds 1 tonne, because the run stops before it delivers
// any result.
TEST_P(FleetWasteBadNumber, StopsTheActionAndChangesNothing) {
  h.run("click CheckBox29\nselect ComboBox25 \"Отработанные покрышки\"\ntype Edit35 1\nadd\n");
  h.run(GetParam().script);
  for (const char* action : {"add", "click BitBtn1"}) {
    // The failed "add" must leave the bad text in its edit, or the run that follows would not
    // report the same error.
    const std::string out = h.run(std::string(action) + "\n");
    EXPECT_EQ(out, testing_support::conversionError("x", GetParam().where)) << action;
  }
  EXPECT_EQ(m().entries.AddedCount(), 1);
  // Heading, separator and the two lines of the tyre entry; the failed add has logged nothing.
  EXPECT_EQ(g().Memo14.lines().size(), 4u);
  EXPECT_EQ(nonZero(m().entries.Added), (Cells{{127, 1}}));
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FleetWasteBadNumber,
    ::testing::Values(
        BadNumber{"Mileage", "select ComboBox22 Легковые\ntype Edit25 x\n",
                  "Передвижные источники — отходы — Средний пробег транспорта"},
        BadNumber{"Fuel", "select ComboBox22 Легковые\ntype Edit28 x\n",
                  "Передвижные источники — отходы — Расход топлива"},
        BadNumber{"ActualMass",
                  "click CheckBox29\nselect ComboBox25 \"Лом цветных металлов\"\ntype Edit35 x\n",
                  "Передвижные источники — отходы — Количество"},
        BadNumber{"ActualMassWithVehicle",
                  "click CheckBox29\nselect ComboBox25 \"Лом цветных металлов\"\ntype Edit35 x\n"
                  "select ComboBox22 Легковые\n",
                  "Передвижные источники — отходы — Количество"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mass edit is read only while a waste is chosen.
TEST_F(FleetWaste, AMassTypedWithoutAWasteIsNotRead) {
  // The unreadable text stands in an enabled edit, yet adding succeeds with the plain truck norms;
  // reading the mass regardless of the choice would stop here with a conversion error.
  h.run("click CheckBox29\ntype Edit35 x\n" + std::string(kTruck) + "add\n");
  EXPECT_EQ(nonZero(m().entries.Added), truckNorms());
}

// Only code can make the pick-only list report a change that chooses nothing.
TEST_F(FleetWaste, AChangeThatChoosesNoKindIndexesNothing) {
  h.run(kTruck);
  g().ComboBox22.setItemIndex(-1);
  // The handler is called by hand after the index is set, so that it sees a list with nothing
  // chosen while mileage and fuel are still filled in.
  g().ComboBox22.OnChange();
  EXPECT_EQ(m().KindIndex, -1);
  // KindIndex is -1 now, so neither adding nor the run may look up a row of norms with it; both
  // leave everything at zero.
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

}  // namespace
