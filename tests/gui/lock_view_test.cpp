// A second program on an open document: the lock beside it asks before the open, a copy
// is saved under another name only, a stale lock goes unasked, and no lock outlives the
// program's document.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QMainWindow>
#include <fstream>

#include "ProgramFixture.h"
#include "document/DocumentLock.h"
#include "document/Recovery.h"

namespace gui_test {
namespace {

// A heating group chosen and switched on, as a saved document holds it. The recovery test cuts the
// first line off by its length, so that line must stay equal to the format line spelled out there.
const std::string kHeating =
    "# ecofee document 1\nselect Form1.ListBox1 \"Отопление\"\nclick Form1.CheckBox6\n";

void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The array starts zeroed and gethostname gets one byte less than its size, so the name ends in a
// zero even when a long one is cut.
std::string thisHost() {
  std::array<char, 256> name{};
  ::gethostname(name.data(), name.size() - 1);
  return name.data();
}

// Another program on this host: a process that lives until the test ends it.
class OtherProcess {
 public:
  // Both processes return from fork into this body: the child sees 0 and becomes "sleep", the
  // parent keeps the child's pid. _exit is reached only when the exec fails, and leaves without
  // running the test program's own exit handlers.
  OtherProcess() : pid_(::fork()) {
    if (pid_ == 0) {
      // Gone with the test, even one that crashed, so that it holds no output pipe open.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::execlp("sleep", "sleep", "600", static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~OtherProcess() { end(); }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;
  pid_t pid() const { return pid_; }
  void end() {
    // The pid is 0 after an earlier end() and -1 after a failed fork; kill would take these as the
    // whole process group and as every process it may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // Waiting reaps the child. One that is killed but not waited for stays a zombie, and its pid
    // still exists.
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // The destructor calls end() again; with 0 here it cannot signal a later process that got the
    // same pid.
    pid_ = 0;
  }

 private:
  pid_t pid_;
};

class LockedDocument : public ProgramFixture {
 protected:
  std::filesystem::path file;
  std::filesystem::path lock;

  // Unlike a plain setup this stops before launch(), so that each test can first put locks,
  // journals or permissions in place and then start the program on them.
  void SetUp() override {
    prepare();
    file = home / "Зотрил.ecofee";
    lock = document::lockFileOf(file);
    writeFile(file, kHeating);
  }
  void leaveLock(long pid, const std::string& host) {
    writeFile(lock, std::to_string(pid) + " " + host + " bob 1700000000\n");
  }
  // The lock must be held when this is called, since the result of heldBy is dereferenced
  // unchecked. The tests therefore call it after leaveLock() and before launch(), which may
  // replace the lock.
  std::string question() const {
    return document::heldQuestion("Зотрил.ecofee", *document::heldBy(file));
  }
  // The part before the first dash: "Новое предприятие — ООО ..." gives "Новое предприятие".
  std::string title() const {
    return documents->mainWindow().windowTitle().section(" — ", 0, 0).toStdString();
  }
  // False as well when nobody holds the lock.
  bool lockIsMine() const {
    const auto owner = document::heldBy(file);
    return owner && owner->pid == ::getpid();
  }
};

TEST_F(LockedDocument, TheSecondProgramAsksAndOpensACopySavedUnderAName) {
  OtherProcess first;
  leaveLock(first.pid(), thisHost());
  const std::string held = question();
  const std::string theirs = readFile(lock);
  expectedBoxes = {held};
  watch.expectQuestion("Открыть копию");
  launch({QString::fromStdString(file.string())});
  EXPECT_EQ(title(), "Зотрил.ecofee (только чтение)");
  EXPECT_FALSE(session->hasFile());
  EXPECT_EQ(readFile(lock), theirs) << "the first program keeps its lock";
  // "Сохранить" of the copy asks for a name; one that the other program holds is refused
  // (a name not written yet, so that the file dialog asks nothing of its own).
  const std::filesystem::path theirsToo = home / "Их.ecofee";
  // The lock names the process that is still running, so this name counts as held although no
  // document exists under it.
  writeFile(document::lockFileOf(theirsToo), theirs);
  const std::filesystem::path other = home / "Копия.ecofee";
  watch.expectFile(theirsToo);
  // Added to the question already listed, as the list covers the boxes of the whole test.
  expectedBoxes.push_back("«Их.ecofee» открыт в другой программе");
  documents->action(gui::Command::Save).trigger();
  settle();
  EXPECT_FALSE(std::filesystem::exists(theirsToo));
  watch.expectFile(other);
  documents->action(gui::Command::Save).trigger();
  settle();
  EXPECT_EQ(session->file(), other);
  const auto copyLock = document::heldBy(other);
  ASSERT_TRUE(copyLock) << "saved under a new name, the copy takes its lock";
  EXPECT_EQ(copyLock->pid, ::getpid());
  documents.reset();
  EXPECT_FALSE(std::filesystem::exists(document::lockFileOf(other)));
  EXPECT_EQ(readFile(lock), theirs);
}

TEST_F(LockedDocument, CancelOpensNothing) {
  OtherProcess first;
  leaveLock(first.pid(), thisHost());
  expectedBoxes = {question()};
  watch.expectQuestion("Отмена");
  launch({QString::fromStdString(file.string())});
  EXPECT_EQ(title(), "Новое предприятие");
  EXPECT_TRUE(std::filesystem::exists(lock));
}

TEST_F(LockedDocument, AnotherHostsLockIsAskedAboutAndTakenOver) {
  leaveLock(1, "buh-2.example");
  expectedBoxes = {question()};
  watch.expectQuestion("Открыть все равно");
  launch({QString::fromStdString(file.string())});
  EXPECT_EQ(title(), "Зотрил.ecofee");
  EXPECT_EQ(session->file(), file);
  EXPECT_TRUE(lockIsMine());
  documents.reset();
  EXPECT_FALSE(std::filesystem::exists(lock)) << "gone with the program";
}

TEST_F(LockedDocument, AStaleLockIsReplacedUnasked) {
  OtherProcess crashed;
  leaveLock(crashed.pid(), thisHost());
  // Ended and reaped before the launch, so the lock file stays but names a pid that no longer
  // runs. No box is listed as expected.
  crashed.end();
  launch({QString::fromStdString(file.string())});
  EXPECT_EQ(title(), "Зотрил.ecofee");
  EXPECT_TRUE(lockIsMine());
}

TEST_F(LockedDocument, NewAndAnotherDocumentReleaseIt) {
  launch({QString::fromStdString(file.string())});
  ASSERT_TRUE(lockIsMine());
  // Opened again from the last documents: this program's own lock asks nothing.
  documents->recentActions().front()->trigger();
  settle();
  EXPECT_TRUE(lockIsMine());
  const std::filesystem::path second = home / "Второй.ecofee";
  writeFile(second, kHeating);
  watch.expectFile(second);
  documents->action(gui::Command::Open).trigger();
  settle();
  EXPECT_FALSE(std::filesystem::exists(lock)) << "another document opened";
  EXPECT_TRUE(std::filesystem::exists(document::lockFileOf(second)));
  documents->action(gui::Command::New).trigger();
  settle();
  EXPECT_FALSE(std::filesystem::exists(document::lockFileOf(second))) << "Новый";
}

TEST_F(LockedDocument, AReadOnlyFolderOpensWithoutALock) {
  // Permission bits do not stop the superuser, so the lock could be written there after all.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes any folder";
  ::chmod(home.c_str(), 0555);
  // Mode 0555 lets the document be read but no file be made beside it. The folder is made writable
  // again before the checks.
  launch({QString::fromStdString(file.string())});
  ::chmod(home.c_str(), 0755);
  EXPECT_EQ(title(), "Зотрил.ecofee");
  EXPECT_FALSE(std::filesystem::exists(lock));
}

TEST_F(LockedDocument, ARecoveryRemovesTheCrashedProgramsLockAndTakesNoneUntilSaved) {
  OtherProcess crashed;
  leaveLock(crashed.pid(), thisHost());
  const std::filesystem::path journal = state / "ecofee" / "recovery-1.ecofee";
  std::filesystem::create_directories(journal.parent_path());
  const std::string format = "# ecofee document 1\n";
  // The journal is the format line, the line with the document's path and present stamp, the steps
  // of kHeating without their own format line, and one selection that the saved file lacks.
  writeFile(journal, format +
                         document::fileLine({.path = file, .stamp = *document::stampOf(file)}) +
                         "\n" + kHeating.substr(format.size()) + "select Form1.ComboBox1 #1\n");
  crashed.end();
  watch.expectQuestion("Да");
  launch();
  ASSERT_EQ(watch.texts().size(), 1u);
  // The question's wording is taken from the box itself, so the check above, exactly one box, is
  // what counts here.
  expectedBoxes = watch.texts();
  EXPECT_EQ(session->file(), file);
  EXPECT_FALSE(std::filesystem::exists(lock)) << "the crashed program's lock";
  // No file name is prepared for a dialog: the recovered document already has its file.
  documents->action(gui::Command::Save).trigger();
  settle();
  EXPECT_TRUE(lockIsMine()) << "saved, the document takes its lock";
  documents.reset();
  EXPECT_FALSE(std::filesystem::exists(lock));
}

}  // namespace
}  // namespace gui_test
