// The journal of what the user did: typed runs compacted to their last text, undo and redo
// by the steps' own lines, the navigation around them kept, and the changed mark.
#include <gtest/gtest.h>

#include "DocumentFixture.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

using document_test::kAirTab;
using document_test::kBoiler;
using document_test::kCalculated;

// The document's lines after its format line and the first `skip` entries.
std::string linesAfter(Runner& r, std::size_t skip) {
  // Works on the journal's text, the same text that a document holds, so the cases compare lines
  // exactly as they would be saved.
  std::istringstream in(r.session().journal().text());
  std::string line;
  std::getline(in, line);
  std::string out;
  for (std::size_t seen = 0; std::getline(in, line);) {
    // Saved marks are not entries: they do not advance the count and are kept once enough entries
    // have passed. With skip 2 and the lines a, b, # saved, c, the first two are dropped and the
    // mark and c are returned.
    if (line == document::kSavedMark ? seen >= skip : seen++ >= skip) out += line + "\n";
  }
  return out;
}

struct CompactionCase {
  const char* name;
  // Its last entry must not be one that the actions can join. The joined line would count among
  // the skipped entries and be absent from the result.
  std::string setup;
  std::string actions;  // SAVE stands for the path of a document
  std::string journal;  // the lines after the setup's
};

class Compaction : public testing::TestWithParam<CompactionCase> {};

TEST_P(Compaction, RunsEndWhereTheyShould) {
  DocumentFolder folder;
  Runner r(folder);
  r.run(GetParam().setup);
  // Counted before the actions run, so that only what they add is compared and the cases need not
  // repeat the setup's lines.
  const std::size_t setup = r.session().journal().entries().size();
  std::string actions = GetParam().actions;
  const std::string save = "SAVE";
  // The folder's path is known only when the test runs, so the cases carry a placeholder. The path
  // is quoted because it stands as one word of a script line.
  for (auto at = actions.find(save); at != std::string::npos; at = actions.find(save)) {
    actions.replace(at, save.size(), document::quoted((folder.path() / "e.ecofee").string()));
  }
  r.run(actions);
  EXPECT_EQ(linesAfter(r, setup), GetParam().journal);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, Compaction,
    testing::Values(
        CompactionCase{"Keystrokes", kBoiler, "type Edit2 1\ntype Edit2 10\ntype Edit2 100\n",
                       "type Form1.Edit2 100\n"},
        CompactionCase{"AnotherActionBetween", kBoiler,
                       "type Edit2 1\nselect ComboBox5 УГОЛЬ\ntype Edit2 10\n",
                       "type Form1.Edit2 1\nselect Form1.ComboBox5 \"УГОЛЬ\"\n"
                       "type Form1.Edit2 10\n"},
        CompactionCase{"SavedPointBetween", kBoiler, "type Edit2 1\nsave SAVE\ntype Edit2 10\n",
                       "type Form1.Edit2 1\n# saved\ntype Form1.Edit2 10\n"},
        CompactionCase{"UndoBetween", kBoiler,
                       "type Edit2 1\nselect ComboBox5 УГОЛЬ\ntype Edit2 2\nundo\ntype Edit2 3\n",
                       "type Form1.Edit2 1\nselect Form1.ComboBox5 \"УГОЛЬ\"\n"
                       "type Form1.Edit2 3\n"},
        CompactionCase{"RedoBetween", kBoiler,
                       "type Edit2 1\nselect ComboBox5 УГОЛЬ\ntype Edit2 2\nundo\nredo\n"
                       "type Edit2 3\n",
                       "type Form1.Edit2 1\nselect Form1.ComboBox5 \"УГОЛЬ\"\n"
                       "type Form1.Edit2 2\ntype Form1.Edit2 3\n"},
        CompactionCase{"CellKeystrokes", kCalculated + kAirTab,
                       "cell Form4.StringGrid1 1 0 1\ncell Form4.StringGrid1 1 0 12\n"
                       "cell Form4.StringGrid1 2 0 3\n",
                       "cell Form4.StringGrid1 1 \"Оксид азота\" 12\n"
                       "cell Form4.StringGrid1 2 \"Оксид азота\" 3\n"},
        CompactionCase{"CellThenEditThenCell", kCalculated + kAirTab,
                       "cell Form4.StringGrid1 1 0 1\ntype Form4.Edit1 2\n"
                       "cell Form4.StringGrid1 1 0 12\n",
                       "cell Form4.StringGrid1 1 \"Оксид азота\" 1\ntype Form4.Edit1 2\n"
                       "cell Form4.StringGrid1 1 \"Оксид азота\" 12\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three boilers added, entries to choose from in the log.
const std::string kThreeBoilers =
    kBoiler + "type Edit2 1\nadd\n" + "select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\n" +
    "type Edit2 2\nadd\n" + "select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\n" +
    "type Edit2 3\nadd\n";

// Choosing entries is navigation, one line; the choice that ends a change is a step that
// nothing joins.
INSTANTIATE_TEST_SUITE_P(
    Entries, Compaction,
    testing::Values(
        CompactionCase{"Choices", kThreeBoilers,
                       "entry GroupBox2 1\nentry GroupBox2 3\nentry GroupBox2 2\n",
                       "entry Form1.GroupBox2 2\n"},
        CompactionCase{"TheEndOfAChange", kThreeBoilers,
                       "entry GroupBox2 1\nentry GroupBox2 2\npopup GroupBox2 \"Изменить запись\"\n"
                       "entry GroupBox2 2\nentry GroupBox2 3\nentry GroupBox2 1\n"
                       "entry GroupBox2 2\n",
                       "entry Form1.GroupBox2 2\npopup Form1.GroupBox2 \"Изменить запись\"\n"
                       "entry Form1.GroupBox2 2\nentry Form1.GroupBox2 3\n"
                       "entry Form1.GroupBox2 2\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UndoCase {
  const char* name;
  std::string before;  // ends with the navigation that leads to the step
  std::string step;    // one step
  std::string after;   // navigation after it, which the undo keeps
  std::string kept;    // of that navigation, what still applies without the step
};

class UndoRedo : public testing::TestWithParam<UndoCase> {};

// The windows stay as the user left them: the undo takes back the step alone.
TEST_P(UndoRedo, UndoGoesBackAndRedoForward) {
  DocumentFolder folder;
  Runner undone(folder);
  undone.run(GetParam().before + GetParam().kept);
  const std::string before = undone.state();
  Runner r(folder);
  r.run(GetParam().before + GetParam().step + GetParam().after);
  const std::string after = r.state();
  ASSERT_NE(before, after);
  r.run("undo\n");
  EXPECT_EQ(r.state(), before);
  EXPECT_TRUE(r.session().canRedo());
  r.run("redo\n");
  EXPECT_EQ(r.state(), after);
  EXPECT_FALSE(r.session().canRedo());
}

INSTANTIATE_TEST_SUITE_P(
    Undoable, UndoRedo,
    testing::Values(
        UndoCase{"TypedAmount", kBoiler, "type Edit2 1\ntype Edit2 10\ntype Edit2 100\n", "", ""},
        UndoCase{"Add", kBoiler + "type Edit2 100\n", "add\n", "select ComboBox10 Отходы\n",
                 "select ComboBox10 Отходы\n"},
        UndoCase{"AddedEntryChosen", kBoiler + "type Edit2 100\n", "add\n",
                 "entry GroupBox2 1\nselect ComboBox10 Отходы\n", "select ComboBox10 Отходы\n"},
        UndoCase{"Reset", kBoiler + "type Edit2 100\nadd\n", "click BitBtn2\n", "", ""},
        UndoCase{"Limit", kCalculated + "select Form4.PageControl1 Воздух\n",
                 "cell Form4.StringGrid1 1 0 5\n", "activate Form1\n", "activate Form1\n"},
        UndoCase{"LimitCheckBox", kCalculated + kAirTab, "click Form4.CheckBox2\n", "close Form4\n",
                 "close Form4\n"},
        UndoCase{"ResortZone", kCalculated, "click Form4.CheckBox8\n", "", ""},
        UndoCase{"CloseBoxAfterCalculation", kBoiler + "type Edit2 100\nadd\n", "click BitBtn1\n",
                 "close Form4\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The payment window keeps its limits and boxes when the user looks elsewhere, so going
// there and back changes nothing and belongs to the next step.
TEST(UndoRedo, AWindowSwitchIsNavigation) {
  DocumentFolder folder;
  Runner r(folder);
  r.run(kCalculated);
  const std::string calculated = r.state();
  r.run(kAirTab + "cell Form4.StringGrid1 1 0 5\nclick Form4.CheckBox3\nclick Form4.CheckBox8\n");
  const std::string typed = r.state();
  ASSERT_TRUE(r.session().saveAs(folder.path() / "e.ecofee").ok);
  r.run("activate Form1\nactivate Form4\n");
  EXPECT_EQ(r.state(), typed);
  EXPECT_FALSE(r.session().changed());
  r.run("undo\nundo\nundo\n");
  Runner looked(folder);
  looked.run(kCalculated + kAirTab + "activate Form1\nactivate Form4\n");
  EXPECT_EQ(r.state(), looked.state());
  EXPECT_NE(r.state(), calculated) << "the air tab chosen stays chosen";
}

TEST(UndoRedo, NavigationKeepsTheRedoAndANewStepClearsIt) {
  DocumentFolder folder;
  Runner r(folder);
  r.run(kBoiler);
  r.run("type Edit2 5\n");
  const std::string typed = r.state();
  r.run("undo\nselect ComboBox10 Отходы\n");
  EXPECT_TRUE(r.session().canRedo());
  r.run("redo\n");
  Runner looked(folder);
  looked.run(kBoiler + "type Edit2 5\nselect ComboBox10 Отходы\n");
  EXPECT_EQ(r.state(), looked.state()) << "the medium chosen after the undo stays";
  EXPECT_NE(r.state(), typed);
  r.run("undo\nselect ComboBox10 Воздух\ntype Edit2 6\n");
  EXPECT_FALSE(r.session().canRedo());
  EXPECT_THROW(r.run("redo\n"), script::ScriptError);
}

// The journal goes by what a window declares of its controls, not by their names: a list
// declared navigation is no step, and the button declared to write the pages is kept as
// the payment mark, whichever they are.
TEST(UndoRedo, TheJournalGoesByTheRolesTheWindowsDeclare) {
  struct Case {
    const char* control;
    ui::Role role;
    std::string action;
    std::string journal;  // the lines the action adds
    bool step;            // of the last of them
  };
  const auto cases = std::to_array<Case>({
      {"ComboBox5", ui::Role::Navigation, "select ComboBox5 ГАЗ\n",
       "select Form1.ComboBox5 \"ГАЗ\"\n", false},
      {"ComboBox10", ui::Role::Plain, "select ComboBox10 Отходы\n",
       "select Form1.ComboBox10 \"Отходы\"\n", true},
      {"BitBtn1", ui::Role::WritesPages, "click BitBtn1\n",
       std::string(document::kPaymentMark) + "\n", false},
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    DocumentFolder folder;
    Runner r(folder);
    r.run(kBoiler);
    const std::size_t setup = r.session().journal().entries().size();
    r.session().program().form1.form.find(c.control)->setRole(c.role);
    r.run(c.action);
    EXPECT_EQ(linesAfter(r, setup), c.journal);
    ASSERT_FALSE(r.session().journal().entries().empty());
    EXPECT_EQ(r.session().journal().entries().back().step, c.step);
  }
}

// "Расчет платы" cancelled in the report-folder dialog wrote nothing, so the document
// keeps no mark of it and the payment window stays, as the user left it.
TEST(UndoRedo, ARunCancelledInTheFolderDialogLeavesNoMark) {
  for (const char* answer : {"dialog close\n", "dialog cancel\n"}) {
    SCOPED_TRACE(answer);
    DocumentFolder folder;
    Runner r(folder);
    r.run(document_test::kCalculated);
    const std::size_t setup = r.session().journal().entries().size();
    r.run(std::string(answer) + "click Form4.BitBtn1\n");
    EXPECT_EQ(linesAfter(r, setup), "");
    EXPECT_TRUE(r.session().program().form4.form.shown());
    r.run("dialog ok .\nclick Form4.BitBtn1\n");
    EXPECT_EQ(linesAfter(r, setup), std::string(document::kPaymentMark) + "\nclose Form4\n");
  }
}

TEST(UndoRedo, NothingToUndoInAnEmptyEnterprise) {
  DocumentFolder folder;
  Runner r(folder);
  // The choice alone leaves no step behind, so undo has nothing to take back and is refused with
  // an error instead of passing silently.
  r.run("select ComboBox10 Отходы\n");
  EXPECT_FALSE(r.session().canUndo());
  EXPECT_THROW(r.run("undo\n"), script::ScriptError);
}

TEST(ChangedMark, FollowsTheSavedPoint) {
  DocumentFolder folder;
  Runner r(folder);
  // An enterprise that nobody has touched counts as unchanged, although it was never saved.
  EXPECT_FALSE(r.session().changed());
  EXPECT_EQ(r.session().displayName(), "Новое предприятие");
  r.run(kBoiler);
  EXPECT_TRUE(r.session().changed());
  ASSERT_TRUE(r.session().saveAs(folder.path() / "boiler.ecofee").ok);
  EXPECT_EQ(r.session().displayName(), "boiler.ecofee");
  EXPECT_FALSE(r.session().changed());
  // Goes to another item and back. The mark looks at steps only, so navigation after the saved
  // point leaves it clear.
  r.run("select ListBox1 Лакокраска\nselect ListBox1 Отопление\n");
  EXPECT_FALSE(r.session().changed()) << "navigation alone";
  r.run("type Edit2 7\n");
  EXPECT_TRUE(r.session().changed());
  r.run("undo\n");
  EXPECT_FALSE(r.session().changed()) << "back at the saved point";
  r.run("redo\n");
  EXPECT_TRUE(r.session().changed());
  // The first undo returns to the saved point, and the second takes back a step that the file
  // already holds. The document then differs from the file in the other direction, which counts as
  // changed too.
  r.run("undo\nundo\n");
  EXPECT_TRUE(r.session().changed()) << "before the saved point";
  r.run("redo\n");
  EXPECT_FALSE(r.session().changed()) << "redone up to the saved point";
}

TEST(ChangedMark, ATypedRunBackToItsTextChangesNothing) {
  DocumentFolder folder;
  Runner r(folder);
  r.run(kBoiler);
  ASSERT_TRUE(r.session().saveAs(folder.path() / "boiler.ecofee").ok);
  // Read from the control, so that the test does not depend on what the field holds after the
  // setup.
  const std::string text = r.session().program().form1.form.find("Edit2")->text();
  // The two lines join into one run whose last text is the one the field had at the save. The text
  // is quoted because it may be empty or hold spaces.
  r.run("type Edit2 1\ntype Edit2 " + document::quoted(text) + "\n");
  EXPECT_FALSE(r.session().changed());
}

}  // namespace
