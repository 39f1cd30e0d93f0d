// Bulk building materials: the dust of open stores, entered as a user does.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;

// Gives the tests the controls and the module of the bulk material group, already switched on. An
// entry is a material, a flow and an area; "add" stores its dust in entries.Added and logs it in
// Memo9, while BitBtn1 brings stored and visible entries into the totals.
class BulkMaterials : public testing_support::SwitchedOn<app::ModuleId::Material> {
 protected:
  sources::MaterialControls& g() { return h.form1().groups.material; }
  sources::TMaterial& m() { return *h.form1().modules().material; }
};

// One store and the dust expected from it. Flow and area are texts because they are typed as a
// user would type them, with a decimal comma.
struct Store {
  const char* material;
  const char* flow;  // tonnes per hour
  const char* area;  // square metres
  double dust;       // [54], tonnes per year
};

// Adds the Store parameter to the plain fixture, which the unparameterised tests share.
class BulkMaterialDust : public BulkMaterials, public ::testing::WithParamInterface<Store> {};

// The entry is calculated straight from the screen, without being added first.
TEST_P(BulkMaterialDust, ComesOutOfTheCalculationRun) {
  const Store& s = GetParam();
  h.run(std::string("select ComboBox16 ") + s.material + "\ntype Edit16 " + s.flow +
        "\ntype Edit17 " + s.area + "\nclick BitBtn1\n");
  testing_support::expectCells(h.totals().Main, {{54, s.dust}});
}

// The dust is a sum of two independent terms: 0.230759424 for handling 10 t/h of cement and
// 4.499808768 for 100 square metres of it make 4.730568192. With both inputs zero it is 0, not an
// error.
INSTANTIATE_TEST_SUITE_P(Stores, BulkMaterialDust,
                         ::testing::Values(Store{"Цемент", "10", "100", 4.730568192},
                                           // the handling term alone, then the storage term alone
                                           Store{"Цемент", "10", "0", 0.230759424},
                                           Store{"Цемент", "0", "100", 4.499808768},
                                           Store{"Цемент", "0", "0", 0},
                                           Store{"Песок", "2", "50,5", 2.33009328384},
                                           Store{"Уголь", "10", "100", 7.10306352}));

// Coal with the numbers typed for cement must give the same 7.10306352 as the coal row of the
// table, which shows that both numbers were kept and the new factors used.
TEST_F(BulkMaterials, AnotherMaterialKeepsBothNumbers) {
  h.run("select ComboBox16 Цемент\ntype Edit16 10\ntype Edit17 100\nselect ComboBox16 Уголь\n");
  EXPECT_EQ(g().Edit16.text(), "10");
  EXPECT_EQ(g().Edit17.text(), "100");
  h.run("click BitBtn1\n");
  EXPECT_DOUBLE_EQ(h.totals().Main[54], 7.10306352);
}

TEST_F(BulkMaterials, AnAddedEntryIsLoggedAndTheFormStartsAfresh) {
  // The comma survives into the log: the line repeats the typed text, not a reformatted number.
  h.run("select ComboBox16 Щебенка\ntype Edit16 \"2,5\"\ntype Edit17 40\nadd\n");
  EXPECT_EQ(g().Memo9.lines(),
            (Lines{"Добавленно:", "==============1==============", "Тип материала: Щебенка",
                   "Количество материала: 2,5 тонн/час",
                   "Площадь (поверхность пыления): 40 метров квадратных"}));
  EXPECT_TRUE(g().Memo9.visible());
  EXPECT_EQ(g().ComboBox16.text(), "");
  // The choice is cleared, but the four materials remain to choose from.
  EXPECT_EQ(g().ComboBox16.items().size(), 4u);
  EXPECT_EQ(g().Edit16.text(), "0");
  EXPECT_EQ(g().Edit17.text(), "0");
  EXPECT_FALSE(g().Edit16.enabled());
  EXPECT_FALSE(g().Edit17.enabled());
  // Counted once: the added entry, with nothing being edited.
  const double added = m().entries.Added[54];
  // Keeps the comparison below from passing as 0 == 0.
  EXPECT_GT(added, 0);
  h.run("click BitBtn1\n");
  // Exact equality is right here: the totals take over the stored value and the cleared screen
  // adds nothing to it.
  EXPECT_EQ(h.totals().Main[54], added);
}

// A bad number stops "Добавить" and "РАСЧЕТ" and leaves the entry on screen.
struct BadStore {
  // Name of the control that receives the bad text; it also serves to look the control up for the
  // message.
  const char* edit;
  // The script line that must be refused.
  const char* action;
};

class BulkMaterialBadNumber : public BulkMaterials,
                              public ::testing::WithParamInterface<BadStore> {};

// One cement entry is stored and a valid sand entry stands on screen; then one of its two numbers
// is spoilt, so the message must name that very edit.
TEST_P(BulkMaterialBadNumber, StopsTheActionAndChangesNothing) {
  h.run(
      "select ComboBox16 Цемент\ntype Edit16 10\ntype Edit17 100\nadd\n"
      "select ComboBox16 Песок\ntype Edit16 10\ntype Edit17 100\n");
  const double added = m().entries.Added[54];
  // A second, trailing comma makes the text no number, although "1,5" would be one.
  h.run(std::string("type ") + GetParam().edit + " \"1,5,\"\n");
  const std::string out = h.run(std::string(GetParam().action) + "\n");
  EXPECT_EQ(out, testing_support::conversionError("1,5,", *h.form1().form.find(GetParam().edit)));
  EXPECT_EQ(m().entries.AddedCount(), 1);
  // The title and the four lines of the cement entry.
  EXPECT_EQ(g().Memo9.lines().size(), 5u);
  EXPECT_EQ(m().entries.Added[54], added);
  EXPECT_EQ(g().ComboBox16.text(), "Песок");
  // Zero even though the cement entry is stored, because the calculation stops before filling the
  // totals.
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

// Both edits are paired with both actions, so neither action can pass by checking just one of the
// numbers.
INSTANTIATE_TEST_SUITE_P(Edits, BulkMaterialBadNumber,
                         ::testing::Values(BadStore{"Edit16", "add"}, BadStore{"Edit17", "add"},
                                           BadStore{"Edit16", "click BitBtn1"},
                                           BadStore{"Edit17", "click BitBtn1"}));

// Losing the material does not lock the edits, unlike the reset after "add", but neither action
// counts anything.
TEST_F(BulkMaterials, AListChangeThatSelectsNothingLeavesNoMaterial) {
  h.run("select ComboBox16 Цемент\ntype Edit16 10\n");
  g().ComboBox16.pick(-1);  // as when text is typed into the box
  EXPECT_EQ(m().MaterialIndex, -1);
  EXPECT_TRUE(g().Edit16.enabled());
  EXPECT_TRUE(g().Edit17.enabled());
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_FALSE(g().Memo9.visible());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

// The stored count returns to 0 at 256 entries, while the log and the sum keep all of them.
TEST_F(BulkMaterials, TheCounterOfEntriesIsEightBitsWide) {
  // Material and both numbers are entered anew each time, since "add" clears them.
  for (int n = 0; n < 256; ++n)
    h.run("select ComboBox16 Цемент\ntype Edit16 10\ntype Edit17 100\nadd\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  // Line 0 is the title, then four lines for each entry.
  ASSERT_EQ(g().Memo9.lines().size(), 1u + 256 * 4);
  // The header of the 255th entry, the last before the wrap; the next one reads 0.
  EXPECT_EQ(g().Memo9.lines()[1 + 254 * 4], "==============255==============");
  EXPECT_EQ(g().Memo9.lines()[1 + 255 * 4], "==============0==============");
  // About 1211.025 t. The tolerance covers the rounding built up over 256 additions.
  EXPECT_NEAR(m().entries.Added[54], 256 * 4.730568192, 1e-9);
}

// Two things are pending when the group goes off: an added cement entry and an unfinished sand
// entry with an area of 7. Both must go.
TEST_F(BulkMaterials, SwitchingOffDiscardsTheEntries) {
  h.run(
      "select ComboBox16 Цемент\ntype Edit16 10\nadd\nselect ComboBox16 Песок\n"
      "type Edit17 7\nclick CheckBox13\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(m().entries.Added, core::SubstanceVector{});
  EXPECT_EQ(g().Memo9.lines(), Lines{"Добавленно:"});
  EXPECT_FALSE(g().Memo9.visible());
  EXPECT_EQ(m().MaterialIndex, -1);
  // The typed 7 is back to the starting "0", so switching on again does not bring it back.
  EXPECT_EQ(g().Edit17.text(), "0");
  EXPECT_FALSE(g().ComboBox16.enabled());
  // The label is disabled together with its group's inputs.
  EXPECT_FALSE(g().Label45.enabled());
  EXPECT_FALSE(g().Edit17.enabled());
}

}  // namespace
