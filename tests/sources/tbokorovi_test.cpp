// Manure as waste: the catalogue index by the animals and the kind of manure, and its log.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;

// Checks that a typed mass of manure lands unchanged at an index chosen by two inputs, the animals
// in ComboBox20 and the radio button for fresh or rotted. The scripts fill the entry, run the
// calculation or add it, then compare the current vector, the added sums, the totals and the log
// in Memo12. Adding returns the radio buttons to RadioButton5, so a test that wants rotted manure
// must click RadioButton6 again for a further entry.
class Manure : public testing_support::SwitchedOn<app::ModuleId::TBOKorovi> {
 protected:
  sources::TBOKoroviControls& g() { return h.form1().groups.tboKorovi; }
  sources::TTBOKorovi& m() { return *h.form1().modules().tboKorovi; }
};

struct Kind {
  const char* id;
  const char* animals;
  const char* radio;  // the radio button clicked, before or after the animals
  // Both orders occur in the cases because the index depends on both inputs: whichever is set last
  // has to bring it up to date.
  bool radioFirst;
  std::size_t index;
  const char* line;
};
// Lives in the namespace of Kind, where GoogleTest looks for it, and makes a failure show the
// case's id.
void PrintTo(const Kind& c, std::ostream* out) {
  *out << c.id;
}

class ManureKind : public Manure, public ::testing::WithParamInterface<Kind> {};

TEST_P(ManureKind, PutsTheMassAtTheIndexOfItsKind) {
  const Kind& c = GetParam();
  const std::string animals = "select ComboBox20 " + std::string(c.animals) + "\n";
  const std::string radio = "click " + std::string(c.radio) + "\n";
  h.run((c.radioFirst ? radio + animals : animals + radio) + "type Edit22 12,5\nclick BitBtn1\n");
  // The whole vector is compared, so a mass left at the index of an earlier choice would fail as
  // well; 12.5 is exact in binary and needs no tolerance.
  core::SubstanceVector expected{};
  expected[c.index] = 12.5;
  EXPECT_EQ(m().Current, expected);
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(h.totals().Main, expected);
  EXPECT_EQ(g().Memo12.lines(), (Lines{"Добавленно:", "==============1==============", c.line,
                                       "Количество: 12,5 тонн"}));
  // Holds after the rotted cases too, which shows that adding resets the kind of manure.
  EXPECT_TRUE(g().RadioButton5.checked());
  EXPECT_FALSE(g().RadioButton6.checked());
}

INSTANTIATE_TEST_SUITE_P(
    AnimalsAndManure, ManureKind,
    ::testing::Values(
        Kind{"CattleFresh", "КРС", "RadioButton5", false, 120, "Свежий навоз от КРС"},
        Kind{"CattleRotted", "КРС", "RadioButton6", true, 121, "Перепревший навоз от КРС"},
        Kind{"SmallCattleFresh", "МРС", "RadioButton5", true, 122, "Свежий навоз от МРС"},
        Kind{"SmallCattleRotted", "МРС", "RadioButton6", false, 123, "Перепревший навоз от МРС"},
        Kind{"PigsFresh", "Свиней", "RadioButton5", false, 70, "Свежий навоз от Свиней"},
        Kind{"PigsRotted", "Свиней", "RadioButton6", false, 71, "Перепревший навоз от Свиней"}),
    [](const auto& info) { return std::string(info.param.id); });

// No radio button is clicked, so both entries use the default, fresh manure, and meet at 120: 10 +
// 5 = 15.
TEST_F(Manure, EntriesOfOneKindSum) {
  h.run(
      "select ComboBox20 КРС\ntype Edit22 10\nadd\nselect ComboBox20 КРС\ntype Edit22 5\nadd\n"
      "click BitBtn1\n");
  EXPECT_DOUBLE_EQ(m().entries.Added[120], 15);
  EXPECT_DOUBLE_EQ(h.totals().Main[120], 15);
  // One heading and three lines per entry: separator, kind and amount. The second separator is
  // therefore at position 4.
  EXPECT_EQ(g().Memo12.lines().size(), 7u);
  EXPECT_EQ(g().Memo12.lines()[4], "==============2==============");
}

TEST_F(Manure, SwitchingOffDisablesTheInputsAndDiscardsTheEntries) {
  // RadioButton6 is chosen first so that the last check can show the switch putting RadioButton5
  // back.
  h.run("click RadioButton6\nselect ComboBox20 МРС\ntype Edit22 3\nadd\nclick CheckBox17\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(m().entries.Added, core::SubstanceVector{});
  EXPECT_FALSE(g().Memo12.visible());
  // The element type is spelled out because the controls are of different classes and a braced
  // list of their addresses would not deduce a common one.
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{
           &g().ComboBox20, &g().Label57, &g().Label58, &g().RadioButton5, &g().RadioButton6,
           &g().Edit22}) {
    EXPECT_FALSE(c->enabled()) << c->name();
  }
  EXPECT_TRUE(g().RadioButton5.checked());
}

TEST_F(Manure, NothingChosenAddsNothing) {
  // The kind of manure alone makes no entry; without animals there is no index, so nothing is
  // added, logged or counted.
  h.run("click RadioButton6\nadd\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_FALSE(g().Memo12.visible());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

// A change of the list that names no animals, as text typed into an editable list would give.
TEST_F(Manure, TextThatNamesNoAnimalsIndexesNoRow) {
  h.run("select ComboBox20 МРС\ntype Edit22 3\n");
  g().ComboBox20.setText("Коз");
  // The handler is called by hand with a name that matches no row. The 3 tonnes are still typed,
  // and they must not be booked under the earlier choice.
  g().ComboBox20.OnChange();
  EXPECT_EQ(m().KindIndex, -1);
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

class ManureBadNumber : public Manure, public ::testing::WithParamInterface<const char*> {};

// The first entry, 10 tonnes at 120, must come through unchanged, and the second leaves no trace
// at 70. The parameter is the action that reads the edit, adding or running, and both must stop
// with the same message.
TEST_P(ManureBadNumber, StopsTheActionAndChangesNothing) {
  h.run(
      "select ComboBox20 КРС\ntype Edit22 10\nadd\nselect ComboBox20 Свиней\ntype Edit22 "
      "полторы\n");
  const std::string out = h.run(std::string(GetParam()) + "\n");
  EXPECT_EQ(out, testing_support::conversionError(
                     "полторы", "Животноводческий комплекс — отходы — Количество"));
  EXPECT_EQ(m().entries.AddedCount(), 1);
  EXPECT_EQ(g().Memo12.lines().size(), 4u);
  EXPECT_DOUBLE_EQ(m().entries.Added[120], 10);
  EXPECT_EQ(m().entries.Added[70], 0);
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  EXPECT_EQ(g().ComboBox20.text(), "Свиней");
}

// The test names depend on the position of the value, so reordering or extending the list means
// changing the lambda as well.
INSTANTIATE_TEST_SUITE_P(Actions, ManureBadNumber, ::testing::Values("add", "click BitBtn1"),
                         [](const auto& info) { return info.index == 0 ? "Add" : "Run"; });

}  // namespace
