// What a desktop view learns from the session: the program replaced with the old one still
// alive, and the document's state after every action and command.
#include <gtest/gtest.h>

#include <fstream>

#include "DocumentFixture.h"

namespace {

using document_test::DocumentFolder;
using document_test::kBoiler;
using document_test::Runner;

struct Seen {
  int replaced = 0;
  int changes = 0;
  bool canRedoAtLastChange = false;
  bool changedAtLastChange = false;
  std::string oldEdit2;  // read from the replaced program while it still lives
};

class SessionNotices : public testing::Test {
 protected:
  void SetUp() override {
    document::Session& s = r_.session();
    s.onProgramReplaced([this, &s](app::Program& old, app::Program& now) {
      ++seen_.replaced;
      EXPECT_EQ(&now, &s.program());
      EXPECT_NE(&old, &now);
      seen_.oldEdit2 = old.form1.form.find("Edit2")->text();
    });
    s.onDocumentChanged([this, &s] {
      ++seen_.changes;
      seen_.canRedoAtLastChange = s.canRedo();
      seen_.changedAtLastChange = s.changed();
    });
  }

  DocumentFolder folder_;
  Runner r_{folder_};
  Seen seen_;
};

TEST_F(SessionNotices, UndoAndRedoReplaceTheProgram) {
  r_.run(kBoiler + "type Edit2 7\n");
  EXPECT_EQ(seen_.replaced, 0);
  EXPECT_GT(seen_.changes, 0);
  EXPECT_TRUE(seen_.changedAtLastChange);
  r_.run("undo\n");
  EXPECT_EQ(seen_.replaced, 1);
  EXPECT_EQ(seen_.oldEdit2, "7");
  EXPECT_TRUE(seen_.canRedoAtLastChange) << "told once the redo is there";
  r_.run("redo\n");
  EXPECT_EQ(seen_.replaced, 2);
  EXPECT_FALSE(seen_.canRedoAtLastChange);
}

TEST_F(SessionNotices, SaveTellsWithoutReplacing) {
  r_.run(kBoiler);
  ASSERT_TRUE(r_.session().saveAs(folder_.path() / "b.ecofee").ok);
  EXPECT_EQ(seen_.replaced, 0);
  EXPECT_FALSE(seen_.changedAtLastChange);
  ASSERT_TRUE(r_.session().open(folder_.path() / "b.ecofee").ok);
  EXPECT_EQ(seen_.replaced, 1);
  ASSERT_TRUE(r_.session().newDocument().ok);
  EXPECT_EQ(seen_.replaced, 2);
  EXPECT_EQ(r_.session().displayName(), "Новое предприятие");
}

TEST_F(SessionNotices, AFailedOpenTellsNothing) {
  r_.run(kBoiler);
  const int changes = seen_.changes;
  EXPECT_FALSE(r_.session().open(folder_.path() / "none.ecofee").ok);
  EXPECT_EQ(seen_.replaced, 0);
  EXPECT_EQ(seen_.changes, changes);
}

// "Открыть пример": the document as saved, shown by the copy's name, with no file to save
// into; the file itself is left alone, and the name goes with the next document.
TEST_F(SessionNotices, ACopyOpensUnsavedUnderItsNameAndLeavesItsFileAlone) {
  document::Session& s = r_.session();
  r_.run(kBoiler + "type Edit2 7\n");
  const std::filesystem::path sample = folder_.path() / "sample.ecofee";
  ASSERT_TRUE(s.saveAs(sample).ok);
  ASSERT_TRUE(s.newDocument().ok);
  const int replaced = seen_.replaced;

  ASSERT_TRUE(s.openCopy(sample, "Пример").ok);
  EXPECT_EQ(seen_.replaced, replaced + 1);
  EXPECT_EQ(s.program().form1.form.find("Edit2")->text(), "7");
  EXPECT_FALSE(s.hasFile());
  EXPECT_FALSE(s.changed());
  EXPECT_EQ(s.displayName(), "Пример");
  EXPECT_FALSE(s.save().ok) << "no file: the view asks for a name";
  r_.run("type Edit2 8\n");
  EXPECT_TRUE(s.changed());
  ASSERT_TRUE(s.saveAs(folder_.path() / "mine.ecofee").ok);
  EXPECT_EQ(s.displayName(), "mine.ecofee");
  ASSERT_TRUE(s.open(sample).ok);
  EXPECT_EQ(s.program().form1.form.find("Edit2")->text(), "7");

  ASSERT_TRUE(s.openCopy(sample, "Пример").ok);
  EXPECT_FALSE(s.openCopy(folder_.path() / "none.ecofee", "Другой").ok);
  EXPECT_EQ(s.displayName(), "Пример");
  ASSERT_TRUE(s.newDocument().ok);
  EXPECT_EQ(s.displayName(), "Новое предприятие");
}

// The copy's recovery journal names no file: a copy recovered after a crash and saved
// would otherwise write over the sample it came from.
TEST(SessionCopy, ItsRecoveryJournalNamesNoFile) {
  DocumentFolder folder;
  const std::filesystem::path journal = folder.path() / "journal.ecofee";
  Runner r(folder, journal);
  r.run(kBoiler);
  const std::filesystem::path sample = folder.path() / "sample.ecofee";
  ASSERT_TRUE(r.session().saveAs(sample).ok);
  auto text = [&journal] {
    std::ifstream in(journal, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  ASSERT_NE(text().find("# file "), std::string::npos) << "a saved document's journal names it";
  ASSERT_TRUE(r.session().openCopy(sample, "Пример").ok);
  EXPECT_EQ(text().find("# file "), std::string::npos) << text();
  EXPECT_NE(text().find("click Form1.CheckBox6"), std::string::npos) << text();
}

TEST_F(SessionNotices, TheReportFolderCarriesOver) {
  r_.run(kBoiler);
  r_.session().program().tsave.setReportFolder("/chosen/");
  r_.run("type Edit2 7\nundo\n");
  EXPECT_EQ(r_.session().program().tsave.ReportFolder(), "/chosen/");
}

}  // namespace
