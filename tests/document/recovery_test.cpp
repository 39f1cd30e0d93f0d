// The recovery journal: every accepted action on disk at once, begun again atomically,
// told apart from a journal that a running program holds, a torn last line dropped, the
// saved mark respected, and each orphan asked about once, by one program.
#include "document/Recovery.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "DocumentFixture.h"
#include "document/Commands.h"
#include "support/FileSizeLimit.h"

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
  // A session as the desktop program starts one; keep: it ends as a crash would end it.
  std::unique_ptr<document::Session> start(const std::string& own = "recovery-own.ecofee",
                                           bool keep = false) {
    return std::make_unique<document::Session>(
        document::Session::Options{.programFile = folder_.programFile(),
                                   .recoveryFile = journal(own),
                                   .findOrphans = true,
                                   .keepRecoveryFile = keep},
        silence_, silence_);
  }
  // Only the journals themselves: no lock file or next journal stays behind.
  std::vector<std::string> filesLeft() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(journals())) {
      names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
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
    const std::filesystem::path saved = folder_.path() / "b.ecofee";
    ASSERT_TRUE(r.session().saveAs(saved).ok);
    const std::string fileLine = document::fileLine({saved, *document::stampOf(saved)}) + '\n';
    const std::string after = kBoilerLines + "type Form1.Edit2 10\n# saved\n";
    EXPECT_EQ(document_test::readBytes(file), after.substr(0, 20) + fileLine + after.substr(20));
    r.run("select ComboBox10 Отходы\n");
    EXPECT_TRUE(document_test::readBytes(file).ends_with(
        "type Form1.Edit2 10\n# saved\nselect Form1.ComboBox10 \"Отходы\"\n"));
    const std::string beforeUndo = document_test::readBytes(file);
    r.run("undo\n");
    EXPECT_EQ(document_test::readBytes(file),
              beforeUndo + "# kept 4 1\nselect Form1.ComboBox10 \"Отходы\"\n")
        << "the four boiler lines stand, the navigation after the undone one follows them";
  }
  EXPECT_TRUE(std::filesystem::exists(file)) << "the runner's journal, asked for by name, stays";
  EXPECT_EQ(filesLeft(), std::vector<std::string>{"recovery-live.ecofee"});
}

TEST_F(Recovery, ACleanEndRemovesTheProgramsJournalAndItsLock) {
  auto session = start();
  EXPECT_EQ(document_test::readBytes(journal("recovery-own.ecofee")), "# ecofee document 1\n");
  EXPECT_TRUE(std::filesystem::exists(journal("recovery-own.ecofee.lock")));
  session.reset();
  EXPECT_EQ(filesLeft(), std::vector<std::string>{});
}

// What a program killed before its first journal was whole leaves: a lock file, a next
// journal, an empty journal. Nothing in them to restore; the next start removes them.
TEST_F(Recovery, WhatAKilledStartLeftIsRemoved) {
  leave("recovery-9.ecofee.lock", "");
  leave("recovery-8.ecofee.next", "# ecofee document 1\nselect Form1.ListBox1 #0\n");
  leave("recovery-7.ecofee", "");
  leave("notes.lock", "a file of someone else's");
  const auto session = start();
  EXPECT_TRUE(session->orphans().empty());
  EXPECT_EQ(filesLeft(), (std::vector<std::string>{"notes.lock", "recovery-own.ecofee",
                                                   "recovery-own.ecofee.lock"}));
}

TEST_F(Recovery, NamesAreUniqueToTheProcessNotOnlyToItsPid) {
  const std::filesystem::path a = document::recoveryFileOf(journals());
  const std::filesystem::path b = document::recoveryFileOf(journals());
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.filename().string().starts_with("recovery-" + std::to_string(::getpid()) + "-"));
}

// Two programs given one name (as two PID namespaces could give one PID): the second
// neither moves, replaces nor removes the first one's journal, before or at its end.
TEST_F(Recovery, AJournalWhoseLockIsHeldIsNeverTouched) {
  Runner first(folder_, journal("recovery-7.ecofee"));
  first.run(kBoiler);
  const std::string text = document_test::readBytes(journal("recovery-7.ecofee"));
  {
    const auto second = start("recovery-7.ecofee");
    EXPECT_TRUE(second->orphans().empty());
    second->perform(ui::Action{.kind = ui::ActionKind::Pick,
                               .target = second->program().form1.form.find("ListBox1"),
                               .index = 0});
    EXPECT_EQ(document_test::readBytes(journal("recovery-7.ecofee")), text);
  }
  EXPECT_EQ(document_test::readBytes(journal("recovery-7.ecofee")), text);
  first.run("type Edit2 4\n");
  EXPECT_EQ(document_test::readBytes(journal("recovery-7.ecofee")), text + "type Form1.Edit2 4\n");
}

// Two programs that are both PID 1, each in a PID namespace of its own (two sandboxed
// instances): each keeps its own journal while it runs and removes only its own.
TEST_F(Recovery, TwoProgramsOfOnePidInTwoNamespacesKeepTheirOwnJournals) {
  std::filesystem::create_directories(journals());
  std::array<int, 2> told{};  // a child's PID in its namespace and its journal, to the test
  std::array<int, 2> go{};    // one byte from the test: end cleanly
  ASSERT_EQ(::pipe(told.data()), 0);
  ASSERT_EQ(::pipe(go.data()), 0);
  const auto spawn = [&] {
    const pid_t outer = ::fork();
    if (outer != 0) return outer;
    if (::unshare(CLONE_NEWPID) != 0) ::_exit(77);  // not allowed here
    const pid_t inner = ::fork();
    if (inner == 0) {
      document::RecoveryJournal own(document::recoveryFileOf(journals()));
      own.restart("# ecofee document 1\n");
      const std::string line = std::to_string(::getpid()) + ' ' + own.path().string() + '\n';
      if (::write(told[1], line.data(), line.size()) < 0) ::_exit(2);
      char byte = 0;
      if (::read(go[0], &byte, 1) != 1) ::_exit(3);
      own.remove();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(inner, &status, 0);
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
  };
  const std::array<pid_t, 2> children{spawn(), spawn()};
  ::close(told[1]);
  ::close(go[0]);
  std::string lines;
  std::array<char, 512> buffer{};
  while (std::count(lines.begin(), lines.end(), '\n') < 2) {
    const ssize_t n = ::read(told[0], buffer.data(), buffer.size());
    if (n <= 0) break;
    lines.append(buffer.data(), static_cast<std::size_t>(n));
  }
  const bool bothStarted = std::count(lines.begin(), lines.end(), '\n') == 2;
  if (bothStarted) {
    std::istringstream in(lines);
    std::string pidA, pathA, pidB, pathB;
    in >> pidA >> pathA >> pidB >> pathB;
    EXPECT_EQ(pidA, "1");
    EXPECT_EQ(pidB, "1");
    EXPECT_NE(pathA, pathB);
    EXPECT_TRUE(std::filesystem::exists(pathA) && std::filesystem::exists(pathB));
    EXPECT_TRUE(document::findOrphans(journals()).empty()) << "both are held";
  }
  EXPECT_EQ(::write(go[1], "xx", 2), 2);
  ::close(go[1]);
  ::close(told[0]);
  std::array<int, 2> status{};
  for (std::size_t i = 0; i < children.size(); ++i) ::waitpid(children[i], &status[i], 0);
  if (!bothStarted && WIFEXITED(status[0]) && WEXITSTATUS(status[0]) == 77) {
    GTEST_SKIP() << "no PID namespace may be made here";
  }
  for (const int s : status) EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0);
  EXPECT_EQ(filesLeft(), std::vector<std::string>{}) << "each removed its own, and only that";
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

// The saved mark stands only where the document was saved: work after it that took the
// saved point's place, or a recovered document, must never look clean to the next start.
struct UnsavedCase {
  const char* name;
  std::string orphan;  // left before the crashed program started; empty: none
  std::string script;  // what the crashed program did
};

class UnsavedWork : public Recovery, public testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedWork, IsOfferedAfterACrash) {
  if (GetParam().orphan.empty()) {
    // The runner keeps its journal at its end, as a crash would.
    Runner crashed(folder_, journal("recovery-crashed.ecofee"));
    std::string script = GetParam().script;
    script.replace(script.find("SAVED"), 5, (folder_.path() / "saved.ecofee").string());
    crashed.run(script);
  } else {
    leave("recovery-1.ecofee", GetParam().orphan);
    const auto crashed = start("recovery-crashed.ecofee", true);
    ASSERT_TRUE(crashed->recover(journal("recovery-1.ecofee")).ok);
    for (const document::Command& c : document::parseScript(GetParam().script)) {
      if (c.words.front().text == "undo") {
        ASSERT_TRUE(crashed->undo().ok);
        continue;
      }
      crashed->perform(
          *document::translate(c, crashed->program(), document::MissingName::Refuse).action);
    }
  }
  const auto next = start();
  EXPECT_EQ(next->orphans(), std::vector<std::filesystem::path>{journal("recovery-crashed.ecofee")})
      << document_test::readBytes(journal("recovery-crashed.ecofee"));
}

INSTANTIATE_TEST_SUITE_P(
    SavedGuard, UnsavedWork,
    testing::Values(
        UnsavedCase{"OtherStepsInTheUndoneOnesPlace", "",
                    kBoiler + "type Edit2 5\nsave SAVED\nundo\ntype Edit2 6\nadd\nundo\n"},
        UnsavedCase{"ARecoveredDocumentLeftAsItWas",
                    kBoilerLines + "type Form1.Edit2 1\n# saved\ntype Form1.Edit2 5\n", ""},
        UnsavedCase{"ARecoveredDocumentUndoneToItsSavedPoint",
                    kBoilerLines + "type Form1.Edit2 1\n# saved\npopup Form1.GroupBox2 Добавить\n",
                    "undo\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Recovery, ALiveJournalIsNoOrphan) {
  Runner live(folder_, journal("recovery-live.ecofee"));
  live.run(kBoiler);
  leave("recovery-dead.ecofee", kBoilerLines);
  const auto session = start();
  EXPECT_EQ(session->orphans(),
            std::vector<std::filesystem::path>{journal("recovery-dead.ecofee")});
}

// An older program locks its journal itself: while it runs its journal is no orphan.
TEST_F(Recovery, AJournalLockedOnItselfIsNoOrphan) {
  leave("recovery-old.ecofee", kBoilerLines);
  const int fd = ::open(journal("recovery-old.ecofee").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_TRUE(start()->orphans().empty());
  ::close(fd);
  EXPECT_EQ(start()->orphans().size(), 1U);
}

TEST_F(Recovery, ATornLastLineIsDroppedAndNothingBeforeItLost) {
  leave("recovery-1.ecofee", kBoilerLines + "type Form1.Edit2 12\ntype Form1.Ed");
  const auto session = start();
  ASSERT_EQ(session->orphans().size(), 1u);
  const auto result = session->recover(session->orphans().front());
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(session->program().form1.form.find("Edit2")->text(), "12");
  EXPECT_EQ(session->displayName(), "Новое предприятие");
  EXPECT_FALSE(session->hasFile());
  EXPECT_TRUE(session->changed());
  EXPECT_TRUE(session->orphans().empty());
  EXPECT_FALSE(std::filesystem::exists(journal("recovery-1.ecofee")));
  // The session's own journal holds the recovered document now.
  EXPECT_EQ(document_test::readBytes(journal("recovery-own.ecofee")),
            kBoilerLines + "type Form1.Edit2 12\n");
}

// Several programs ended without removing their journals: each is offered, newest first.
class SeveralOrphans : public Recovery {
 protected:
  void SetUp() override {
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int n = 1; n <= 3; ++n) {
      const std::string name = "recovery-" + std::to_string(n) + ".ecofee";
      leave(name, kBoilerLines + "type Form1.Edit2 " + std::to_string(n) + "\n");
      std::filesystem::last_write_time(journal(name), now - std::chrono::minutes(10 * n));
    }
  }
  std::vector<std::filesystem::path> newestFirst() const {
    return {journal("recovery-1.ecofee"), journal("recovery-2.ecofee"),
            journal("recovery-3.ecofee")};
  }
};

TEST_F(SeveralOrphans, NoGivesUpThatOneAlone) {
  const auto session = start();
  ASSERT_EQ(session->orphans(), newestFirst());
  session->discardOrphan(journal("recovery-1.ecofee"));
  EXPECT_FALSE(std::filesystem::exists(journal("recovery-1.ecofee")));
  EXPECT_EQ(session->orphans(),
            (std::vector{journal("recovery-2.ecofee"), journal("recovery-3.ecofee")}));
  EXPECT_TRUE(std::filesystem::exists(journal("recovery-3.ecofee")));
}

TEST_F(SeveralOrphans, YesRestoresItAndLeavesTheRestForTheNextStart) {
  {
    const auto session = start();
    session->discardOrphan(journal("recovery-1.ecofee"));
    ASSERT_TRUE(session->recover(journal("recovery-2.ecofee")).ok);
    EXPECT_EQ(session->program().form1.form.find("Edit2")->text(), "2");
    EXPECT_TRUE(session->orphans().empty());
    EXPECT_FALSE(std::filesystem::exists(journal("recovery-2.ecofee")));
    // Let go, not held: a program started now may ask about it.
    EXPECT_EQ(start("recovery-other.ecofee")->orphans(),
              std::vector<std::filesystem::path>{journal("recovery-3.ecofee")});
  }
  EXPECT_EQ(document_test::readBytes(journal("recovery-3.ecofee")),
            kBoilerLines + "type Form1.Edit2 3\n");
}

TEST_F(SeveralOrphans, ASecondProgramLeavesThoseTheFirstAsksAbout) {
  const auto first = start();
  const auto second = start("recovery-second.ecofee");
  EXPECT_TRUE(second->orphans().empty());
  first->discardOrphan(journal("recovery-1.ecofee"));
  EXPECT_FALSE(second->recover(journal("recovery-1.ecofee")).ok);
  EXPECT_EQ(first->orphans().size(), 2U);
}

// A full disk at a restart: the old journal stays whole, and takes no lines that would
// follow text the document no longer holds, until a restart succeeds again.
TEST_F(Recovery, ARestartThatCannotBeWrittenKeepsTheOldJournal) {
  const std::filesystem::path file = journal("recovery-full.ecofee");
  Runner r(folder_, file);
  r.run(kBoiler + "type Edit2 100\nadd\n");
  const std::string before = document_test::readBytes(file);
  {
    testing_support::FileSizeLimit limit(before.size() / 2);
    r.run("undo\ntype Edit2 7\n");
  }
  EXPECT_EQ(document_test::readBytes(file), before);
  r.run("undo\n");
  EXPECT_EQ(document_test::readBytes(file), r.session().journal().text());
}

// A program killed at any write of a restart leaves the old journal or the new one, whole.
TEST_F(Recovery, AKillAtEveryWriteOfARestartLeavesAWholeJournal) {
  static int writesLeft = 0;  // in the child alone: each fork has its own
  const auto killing = [](int fd, const void* bytes, std::size_t count) -> ssize_t {
    if (writesLeft-- == 0) {
      // Half of what was asked reaches the file, then the process is gone.
      if (::write(fd, bytes, (count + 1) / 2) < 0) ::_exit(3);
      ::_exit(9);
    }
    return ::write(fd, bytes, count < 7 ? count : 7);  // short writes: more points to stop at
  };
  const std::filesystem::path file = journal("recovery-k.ecofee");
  std::filesystem::create_directories(journals());
  const std::string before = kBoilerLines + "type Form1.Edit2 1\n";
  const std::string after = kBoilerLines + "type Form1.Edit2 22\n";
  bool survived = false;
  for (int kill = 0; !survived && kill < 1000; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      document::RecoveryJournal j(file, {.write = killing});
      writesLeft = 1 << 30;
      j.restart(before);
      writesLeft = kill;
      j.restart(after);
      j.append("click Form1.CheckBox6");
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    survived = WEXITSTATUS(status) == 0;
    const std::string text = document_test::readBytes(file);
    const bool whole = text == before || text == after ||
                       (survived && text == after + "click Form1.CheckBox6\n") ||
                       text.starts_with(after + "click");  // killed in the append: torn line
    EXPECT_TRUE(whole) << "killed at write " << kill << ":\n" << text;
  }
  EXPECT_TRUE(survived);
}

}  // namespace

namespace {

// The disk of the journal, full from a chosen write for a number of writes: the write at
// which it fills takes half of its bytes, as a nearly full disk does.
struct FillingDisk {
  static inline int calls = 0;
  static inline int fullFrom = -1;
  static inline int fullFor = 0;
  static ssize_t write(int fd, const void* bytes, std::size_t count) {
    const int call = calls++;
    if (call == fullFrom) return ::write(fd, bytes, count / 2);
    if (call > fullFrom && call <= fullFrom + fullFor) {
      errno = ENOSPC;
      return -1;
    }
    return ::write(fd, bytes, count);
  }
};

// A session whose journal's disk fills as FillingDisk says, its journal kept at its end as
// a crash leaves it.
class FullDisk : public Recovery {
 protected:
  std::unique_ptr<document::Session> crashing(int fullFor) {
    FillingDisk::calls = 0;
    FillingDisk::fullFrom = 1 << 30;
    FillingDisk::fullFor = fullFor;
    return std::make_unique<document::Session>(
        document::Session::Options{.programFile = folder_.programFile(),
                                   .recoveryFile = journal("recovery-crashed.ecofee"),
                                   .keepRecoveryFile = true,
                                   .recoverySteps = {.write = FillingDisk::write}},
        silence_, silence_);
  }
  static void act(document::Session& session, const std::string& lines) {
    for (const document::Command& c : document::parseScript(lines)) {
      ASSERT_TRUE(
          session
              .perform(
                  *document::translate(c, session.program(), document::MissingName::Refuse).action)
              .accepted);
    }
  }
};

struct HoleCase {
  const char* name;
  int fullFor;         // writes refused after the short one
  std::string after;   // the actions after the hole
  const char* edit2;   // Edit2 as recovered: 5 before "Добавить", 0 after it
  const char* medium;  // ComboBox10 as recovered
};

class JournalHole : public FullDisk, public testing::WithParamInterface<HoleCase> {};

// A failed append leaves a hole: the journal takes no line after it (a line after a torn
// one would replay into work the user never had), and a later action writes it whole
// once the disk has room. A crash at any point gives back what the user had.
TEST_P(JournalHole, GivesBackWhatTheUserHadAfterACrash) {
  {
    const auto crashed = crashing(GetParam().fullFor);
    const auto perform = [&crashed](const std::string& lines) { act(*crashed, lines); };
    perform(kBoiler + "type Edit2 5\n");
    FillingDisk::fullFrom = FillingDisk::calls;  // the line of "Добавить" is cut short
    perform("add\n");
    perform(GetParam().after);
  }
  const auto next = start();
  ASSERT_EQ(next->orphans(), std::vector<std::filesystem::path>{journal("recovery-crashed.ecofee")})
      << document_test::readBytes(journal("recovery-crashed.ecofee"));
  const auto result = next->recover(journal("recovery-crashed.ecofee"));
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(next->program().form1.form.find("Edit2")->text(), GetParam().edit2);
  EXPECT_EQ(next->program().form1.form.find("ComboBox10")->text(), GetParam().medium);
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, JournalHole,
    testing::Values(
        // Killed at once: the work up to the torn line.
        HoleCase{"KilledRightAfterTheHole", 1000, "", "5", "Воздух"},
        // The disk stays full: the later actions wait, none of them follows the hole.
        HoleCase{"KilledWhileTheDiskIsFull", 1000, "select ComboBox10 Отходы\n", "5", "Воздух"},
        // Room again: the next action writes the journal whole, every action in it.
        HoleCase{"KilledOnceTheDiskHasRoom", 1, "select ComboBox10 Отходы\n", "0", "Отходы"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UndoHoleCase {
  const char* name;
  int fullFor;         // writes refused after the short one, the record's
  std::string after;   // the actions after the undo
  std::string before;  // what the user did, as far as a recovery gives it back
};

class UndoHole : public FullDisk, public testing::WithParamInterface<UndoHoleCase> {};

// The record of an undo cut short by a full disk: a crash gives back the document as it
// stood before that undo, and once the disk has room the next action writes the journal
// whole, the undo in it.
TEST_P(UndoHole, GivesBackWhatTheUserHadAfterACrash) {
  {
    const auto crashed = crashing(GetParam().fullFor);
    const auto perform = [&crashed](const std::string& lines) { act(*crashed, lines); };
    perform(kBoiler + "type Edit2 5\nadd\nselect ComboBox10 Отходы\n");
    FillingDisk::fullFrom = FillingDisk::calls;  // the record of the undo is cut short
    ASSERT_TRUE(crashed->undo().ok);
    perform(GetParam().after);
  }
  Runner expected(folder_);
  expected.run(GetParam().before);
  Runner next(folder_);
  const auto result = next.session().recover(journal("recovery-crashed.ecofee"));
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(next.state(), expected.state())
      << document_test::readBytes(journal("recovery-crashed.ecofee"));
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, UndoHole,
    testing::Values(UndoHoleCase{"KilledRightAfterTheRecord", 1000, "",
                                 kBoiler + "type Edit2 5\nadd\nselect ComboBox10 Отходы\n"},
                    UndoHoleCase{"KilledOnceTheDiskHasRoom", 1, "select ComboBox10 Воздух\n",
                                 kBoiler + "type Edit2 5\nadd\nselect ComboBox10 Отходы\n"
                                           "undo\nselect ComboBox10 Воздух\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A journal that no longer replays is offered with its reason, and "Да" removes it.
TEST_F(Recovery, AJournalThatDoesNotReplayIsOfferedForRemoval) {
  leave("recovery-9.ecofee", kBoilerLines.substr(0, 20) +
                                 document::fileLine({"/d/boiler.ecofee", {1, 2}}) + '\n' +
                                 kBoilerLines.substr(20) + "frobnicate Form1.Edit2\n");
  const auto session = start();
  ASSERT_EQ(session->orphans(), std::vector<std::filesystem::path>{journal("recovery-9.ecofee")});
  EXPECT_FALSE(session->replays(journal("recovery-9.ecofee")));
  const std::string question = session->recoveryQuestion(journal("recovery-9.ecofee"));
  const int line = static_cast<int>(std::count(kBoilerLines.begin(), kBoilerLines.end(), '\n')) + 2;
  EXPECT_TRUE(question.starts_with("Журнал «recovery-9.ecofee» не удалось восстановить: строка " +
                                   std::to_string(line) + ": "))
      << question;
  EXPECT_TRUE(question.ends_with(". Удалить его?")) << question;
  session->discardOrphan(journal("recovery-9.ecofee"));
  EXPECT_FALSE(std::filesystem::exists(journal("recovery-9.ecofee")));
}

}  // namespace
