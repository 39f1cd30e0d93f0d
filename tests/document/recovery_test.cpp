// The recovery journal: every accepted action on disk at once, told apart from a journal
// that a running program holds, a torn last line dropped, the saved mark respected.
#include "document/Recovery.h"

#include <gtest/gtest.h>

#include "DocumentFixture.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

using document_test::kBoiler;
using document_test::kBoilerLines;

class Recovery : public testing::Test {
 protected:
  std::filesystem::path journals() const { return document::recoveryFolder(); }
  std::filesystem::path journal(const std::string& name) const { return journals() / name; }
  void leave(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(journals());
    document_test::writeBytes(journal(name), text);
  }
  // A session as the desktop program starts one.
  std::unique_ptr<document::Session> start(const std::string& own = "recovery-own.ecofee") {
    return std::make_unique<document::Session>(
        document::Session::Options{.programFile = folder_.programFile(),
                                   .recoveryFile = journal(own),
                                   .findOrphans = true},
        silence_, silence_);
  }

  DocumentFolder folder_;
  document::Silence silence_;
};

TEST_F(Recovery, TheFolderFollowsXdgStateHomeAndHome) {
  EXPECT_EQ(journals(), folder_.path() / "state" / "ecofee");
  document_test::ScopedEnv none("XDG_STATE_HOME", "");
  EXPECT_EQ(document::recoveryFolder(), folder_.path() / "home" / ".local/state/ecofee");
}

TEST_F(Recovery, EachActionIsAppendedAtOnce) {
  const std::filesystem::path file = journal("recovery-live.ecofee");
  {
    Runner r(folder_, file);
    r.run(kBoiler + "type Edit2 1\ntype Edit2 10\n");
    EXPECT_EQ(document_test::readBytes(file),
              kBoilerLines + "type Form1.Edit2 1\ntype Form1.Edit2 10\n");
    ASSERT_TRUE(r.session().saveAs(folder_.path() / "b.ecofee").ok);
    EXPECT_EQ(document_test::readBytes(file), kBoilerLines + "type Form1.Edit2 10\n# saved\n");
    r.run("select ComboBox10 Отходы\n");
    EXPECT_EQ(document_test::readBytes(file),
              kBoilerLines + "type Form1.Edit2 10\n# saved\nselect Form1.ComboBox10 \"Отходы\"\n");
    r.run("undo\n");
    EXPECT_EQ(document_test::readBytes(file), kBoilerLines) << "begun again without the undone";
  }
  EXPECT_TRUE(std::filesystem::exists(file)) << "the runner's journal, asked for by name, stays";
}

TEST_F(Recovery, ACleanEndRemovesTheProgramsJournal) {
  auto session = start();
  EXPECT_TRUE(std::filesystem::exists(journal("recovery-own.ecofee")));
  EXPECT_EQ(document_test::readBytes(journal("recovery-own.ecofee")), "# ecofee document 1\n");
  session.reset();
  EXPECT_FALSE(std::filesystem::exists(journal("recovery-own.ecofee")));
}

struct OrphanCase {
  const char* name;
  std::string text;
  bool asked;  // listed as an orphan to recover
};

class Orphans : public Recovery, public testing::WithParamInterface<OrphanCase> {};

TEST_P(Orphans, AreAskedAboutOnlyWithUnsavedActions) {
  leave("recovery-1.ecofee", GetParam().text);
  const auto session = start();
  const std::vector<std::filesystem::path> expected{journal("recovery-1.ecofee")};
  EXPECT_EQ(session->orphans(), GetParam().asked ? expected : std::vector<std::filesystem::path>{});
  EXPECT_EQ(std::filesystem::exists(journal("recovery-1.ecofee")), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, Orphans,
    testing::Values(
        OrphanCase{"NeverSaved", kBoilerLines, true},
        OrphanCase{"SavedAtItsEnd", kBoilerLines + "# saved\n", false},
        OrphanCase{"StepsAfterTheSavedPoint", kBoilerLines + "# saved\ntype Form1.Edit2 5\n", true},
        OrphanCase{"OnlyNavigationAfterIt",
                   kBoilerLines + "# saved\nselect Form1.ComboBox10 \"Отходы\"\n", false},
        OrphanCase{"NothingButTheFormatLine", "# ecofee document 1\n", false},
        OrphanCase{"ATornFirstAction", "# ecofee document 1\nselect Form1.ListB", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Recovery, ALiveJournalIsNoOrphan) {
  Runner live(folder_, journal("recovery-live.ecofee"));
  live.run(kBoiler);
  leave("recovery-dead.ecofee", kBoilerLines);
  const auto session = start();
  EXPECT_EQ(session->orphans(),
            std::vector<std::filesystem::path>{journal("recovery-dead.ecofee")});
}

TEST_F(Recovery, AnOrphanUnderThisProcesssNameIsKept) {
  leave("recovery-own.ecofee", kBoilerLines);
  const auto session = start("recovery-own.ecofee");
  ASSERT_EQ(session->orphans().size(), 1u);
  EXPECT_NE(session->orphans().front(), journal("recovery-own.ecofee"));
  EXPECT_EQ(document_test::readBytes(session->orphans().front()), kBoilerLines);
  EXPECT_TRUE(session->recover(session->orphans().front()).ok);
}

TEST_F(Recovery, ATornLastLineIsDroppedAndNothingBeforeItLost) {
  leave("recovery-1.ecofee", kBoilerLines + "type Form1.Edit2 12\ntype Form1.Ed");
  const auto session = start();
  ASSERT_EQ(session->orphans().size(), 1u);
  const auto result = session->recover(session->orphans().front());
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(session->program().form1.form.find("Edit2")->text(), "12");
  EXPECT_EQ(session->displayName(), "Восстановленное предприятие");
  EXPECT_FALSE(session->hasFile());
  EXPECT_TRUE(session->changed());
  EXPECT_TRUE(session->orphans().empty());
  EXPECT_FALSE(std::filesystem::exists(journal("recovery-1.ecofee")));
  // The session's own journal holds the recovered document now.
  EXPECT_EQ(document_test::readBytes(journal("recovery-own.ecofee")),
            kBoilerLines + "type Form1.Edit2 12\n");
}

TEST_F(Recovery, DiscardedOrphansAreRemoved) {
  leave("recovery-1.ecofee", kBoilerLines);
  leave("recovery-2.ecofee", kBoilerLines + "type Form1.Edit2 3\n");
  const auto session = start();
  EXPECT_EQ(session->orphans().size(), 2u);
  session->discardOrphans();
  EXPECT_FALSE(std::filesystem::exists(journal("recovery-1.ecofee")));
  EXPECT_FALSE(std::filesystem::exists(journal("recovery-2.ecofee")));
}

}  // namespace
