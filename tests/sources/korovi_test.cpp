// LivestockAir complex: the entry through the group box as a user fills it in.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;

// The 100 head of cattle of the worked example, tonnes per year at [21] ... [30].
constexpr double kCattle100[10] = {0.018711, 0.382725,  0.0212625, 0.025515,     0.0002835,
                                   0.031185, 0.0110565, 0.002835,  0.0000015309, 0.0354375};

class LivestockAir : public testing_support::SwitchedOn<app::ModuleId::Korovi> {
 protected:
  sources::KoroviControls& g() { return h.form1().groups.korovi; }
  sources::TKorovi& m() { return *h.form1().modules().korovi; }
};

// 100 and 50 head of one kind must equal 150 head, hence the factor 1.5: at [21], 0.018711 x 1.5 =
// 0.0280665.
TEST_F(LivestockAir, EntriesOfOneKindAddUpAsTheirHead) {
  // The kind is selected again for the second entry because "add" clears it and disables the head
  // count.
  h.run("select ComboBox2 КРС\ntype Edit3 100\nadd\nselect ComboBox2 КРС\ntype Edit3 50\nadd\n");
  ASSERT_EQ(m().entries.AddedCount(), 2);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_DOUBLE_EQ(m().entries.Added[21 + i], kCattle100[i] * 1.5) << "index " << 21 + i;
  }
}

// The head count belongs to the entry, not to the kind: 100 typed for cattle is then calculated
// and logged as 100 pigs.
TEST_F(LivestockAir, TheNumberOfHeadSurvivesAChangeOfKind) {
  h.run("select ComboBox2 КРС\ntype Edit3 100\nselect ComboBox2 СВИНЬИ\n");
  EXPECT_EQ(g().Edit3.text(), "100");
  EXPECT_TRUE(g().Edit3.enabled());
  h.run("click BitBtn1\n");
  // 31.5 x 13.5 x 100 x 1.2 x 10^-6: pigs' ammonia for 100 head
  EXPECT_DOUBLE_EQ(h.totals().Main[22], 0.05103);
  h.run("add\n");
  EXPECT_EQ(g().Memo3.lines(), (Lines{"Добавленно:", "==============1==============",
                                      "Тип животного: СВИНЬИ", "Количество: 100 шт"}));
  // Once added, the next entry starts from "0" head.
  EXPECT_EQ(g().Edit3.text(), "0");
  // No kind is chosen after "add", so the edit is locked until the next choice.
  EXPECT_FALSE(g().Edit3.enabled());
}

// A bad number stops "Добавить" and "РАСЧЕТ" alike and leaves everything as it was.
class LivestockAirBadNumber : public LivestockAir,
                              public ::testing::WithParamInterface<const char*> {};

// Cattle are added first and a bad sheep entry is left on screen, so both the stored sums and the
// visible text can be checked for change.
TEST_P(LivestockAirBadNumber, StopsTheActionAndChangesNothing) {
  h.run(
      "select ComboBox2 КРС\ntype Edit3 100\nadd\nselect ComboBox2 МРС\ntype Edit3 \"100 "
      "голов\"\n");
  const std::string out = h.run(std::string(GetParam()) + "\n");
  EXPECT_EQ(
      out, testing_support::conversionError("100 голов", "Животноводческий комплекс — Количество"));
  EXPECT_EQ(m().entries.AddedCount(), 1);
  // The title and the three lines of the first entry.
  EXPECT_EQ(g().Memo3.lines().size(), 4u);
  // Index 22 is the second cell of the table, since the table starts at 21. Exact equality holds
  // because a single entry was summed.
  EXPECT_EQ(m().entries.Added[22], kCattle100[1]);
  EXPECT_EQ(g().ComboBox2.text(), "МРС");
  EXPECT_EQ(g().Edit3.text(), "100 голов");
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

INSTANTIATE_TEST_SUITE_P(Actions, LivestockAirBadNumber, ::testing::Values("add", "click BitBtn1"));

// With index -1 the handler drops the kind, and the 100 still typed counts for nothing in either
// action.
TEST_F(LivestockAir, AListChangeThatSelectsNothingLeavesNoKind) {
  h.run("select ComboBox2 КРС\ntype Edit3 100\n");
  g().ComboBox2.setItemIndex(-1);
  g().ComboBox2.OnChange();
  EXPECT_EQ(m().AnimalIndex, -1);
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_FALSE(g().Memo3.visible());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

// Switching off clears count, sums and log, and BitBtn2 is disabled along with the list.
TEST_F(LivestockAir, SwitchingOffDiscardsTheAddedEntries) {
  h.run("select ComboBox2 КРС\ntype Edit3 100\nadd\nclick CheckBox2\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(m().entries.Added, core::SubstanceVector{});
  EXPECT_EQ(g().Memo3.lines(), Lines{"Добавленно:"});
  EXPECT_FALSE(g().Memo3.visible());
  EXPECT_FALSE(g().ComboBox2.enabled());
  EXPECT_FALSE(h.form1().BitBtn2.enabled());
}

}  // namespace
