// The main window: navigation, switching, "Сброс" and its counter, the calculation run.
#include <gtest/gtest.h>

#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The name must belong to a control of Form1, because the result of the lookup is dereferenced at
// once. A wrong name does not come back as "not shown".
bool shown(Harness& h, const char* name) {
  return h.form1().form.find(name)->showing();
}

TEST(MainWindow, StartsOnAirWithNoGroupShown) {
  Harness h;
  EXPECT_EQ(h.program().app.title(), "ООО \"Зотрил\" --- расчет платы");
  EXPECT_EQ(h.program().app.activeForm(), &h.form1().form);
  EXPECT_EQ(h.form1().ComboBox10.itemIndex(), 0);
  EXPECT_TRUE(shown(h, "ListBox1"));
  EXPECT_FALSE(shown(h, "ListBox2"));
  for (const auto& row : app::kSources) {
    EXPECT_FALSE(app::groupBoxOf(h.form1().groups, row.id).visible()) << row.className;
  }
  EXPECT_FALSE(h.form1().BitBtn2.enabled());
}

struct Navigation {
  const char* steps;
  const char* group;  // the one group box on show afterwards, or ""
};

class MainWindowNavigation : public ::testing::TestWithParam<Navigation> {};

// The steps run as one script, then the group box of each module in the roster is asked whether it
// shows. Counting them catches a group left on show beside the expected one, which a check of that
// one box would miss.
TEST_P(MainWindowNavigation, ShowsOneGroupAtATime) {
  Harness h;
  h.run(GetParam().steps);
  int showing = 0;
  for (const auto& row : app::kSources) {
    auto& box = app::groupBoxOf(h.form1().groups, row.id);
    if (box.showing()) {
      ++showing;
      EXPECT_EQ(box.name(), GetParam().group);
    }
  }
  // An empty group expects a count of 0. A box that shows in that case also fails the name check
  // in the loop.
  EXPECT_EQ(showing, GetParam().group[0] == '\0' ? 0 : 1);
}

// A choice written as #n is a zero-based index: #11 is the twelfth and last item of ListBox1,
// whose group is GroupBox15. The cases with several steps check that switching the medium hides
// the group of the medium left behind, and that a list's earlier choice decides what shows on
// return.
INSTANTIATE_TEST_SUITE_P(
    Media, MainWindowNavigation,
    ::testing::Values(Navigation{"select ListBox1 Хлеб", "GroupBox1"},
                      Navigation{"select ListBox1 #11", "GroupBox15"},
                      Navigation{"select ComboBox10 Отходы\nselect ListBox2 Отопление",
                                 "GroupBox20"},
                      Navigation{"select ComboBox10 Отходы", ""},
                      Navigation{"select ComboBox10 \"Передвижные источники\"", "GroupBox22"},
                      Navigation{"select ComboBox10 \"Сброс на рельеф\"", "GroupBox23"},
                      Navigation{"select ComboBox10 \"Неорганизованный сброс\"", "GroupBox24"},
                      // Back to air: the list keeps its choice and shows its group again.
                      Navigation{"select ListBox1 АЗС\nselect ComboBox10 \"Сброс на рельеф\"\n"
                                 "select ComboBox10 Воздух",
                                 "GroupBox9"},
                      Navigation{"select ComboBox10 Отходы\nselect ListBox2 Сварка\n"
                                 "select ComboBox10 Воздух\nselect ComboBox10 Отходы",
                                 "GroupBox19"}));

TEST(MainWindow, ResetFollowsTheSwitchedOnGroups) {
  Harness h;
  // Choosing the second item hides the heating group, but its switch stays on and still counts, so
  // the total is 2.
  h.run("select ListBox1 Отопление\nclick CheckBox6\nselect ListBox1 Хлеб\nclick CheckBox1");
  EXPECT_EQ(h.form1().SwitchedOnCount(), 2);
  EXPECT_TRUE(h.form1().BitBtn2.enabled());
  // This click switches one group off, taking the count from 2 to 1. The button must stay enabled
  // until the count reaches 0.
  h.run("click CheckBox1");
  EXPECT_TRUE(h.form1().BitBtn2.enabled());
  // The group is switched on again first, so the reset has two switches to clear, one of them in a
  // group that is not on show.
  h.run("click CheckBox1\nclick BitBtn2");
  EXPECT_EQ(h.form1().SwitchedOnCount(), 0);
  EXPECT_FALSE(h.form1().BitBtn2.enabled());
  EXPECT_FALSE(h.form1().groups.toplivo.CheckBox6.checked());
  EXPECT_FALSE(h.form1().groups.hleb.CheckBox1.checked());
  // The last group switched off by hand disables it as well.
  h.run("click CheckBox1");
  EXPECT_TRUE(h.form1().BitBtn2.enabled());
  h.run("click CheckBox1");
  EXPECT_FALSE(h.form1().BitBtn2.enabled());
}

TEST(MainWindow, RunWithEverythingOffGivesZeroTotalsAndShowsThePayments) {
  Harness h;
  h.totals().Main[3] = 5;  // a run never depends on the one before
  h.run("click BitBtn1");
  // The dump lists no zero totals, so empty output means that they are all zero, including the 5
  // planted in Main[3] before the run.
  EXPECT_EQ(h.run("dump totals"), "");
  EXPECT_TRUE(h.program().form4.form.shown());
  EXPECT_EQ(h.program().app.activeForm(), &h.program().form4.form);
  // The main window stays usable and the run can be repeated.
  h.run("select ListBox1 Хлеб\nclick BitBtn1");
  EXPECT_EQ(h.program().app.activeForm(), &h.program().form4.form);
}

// The command is refused with a ScriptError where the shown group has no popup menu. A group that
// has the menu but adds no entry accepts the command and prints nothing. The two outcomes must
// stay distinct.
TEST(MainWindow, AddReachesOnlyTheGroupsThatCarryThePopupMenu) {
  Harness h;
  h.run("select ComboBox10 Отходы\nselect ListBox2 Отопление");
  EXPECT_EQ(h.run("add"), "");  // carries the menu; adds nothing
  // Items 6 and 7 of the waste list, counted from 0, are its last two, with the groups GroupBox27
  // and GroupBox28. One harness serves all the steps, so a refused command must leave the window
  // usable for the next selection.
  for (const char* single : {"select ListBox2 #6", "select ListBox2 #7"}) {
    h.run(single);
    EXPECT_THROW(h.run("add"), script::ScriptError) << single;
  }
  h.run("select ComboBox10 Воздух\nselect ListBox1 \"Хранение зерна\"");
  EXPECT_THROW(h.run("add"), script::ScriptError);
}

}  // namespace
