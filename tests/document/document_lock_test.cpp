// The lock beside an open document: made once of two, read back by a second program,
// left alone when another took it over, removed when its process is dead.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "document/DocumentLock.h"

namespace {

// Binary mode keeps line ends as they are on disk, which the check for one closing newline relies
// on. A file that can't be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string host() {
  // The array starts zeroed and gethostname gets one byte less than its size, so the name stays
  // terminated even when it fills the buffer.
  std::array<char, 256> name{};
  ::gethostname(name.data(), name.size() - 1);
  return name.data();
}

// A process that has ended: its number names no live one.
long deadPid() {
  const pid_t child = ::fork();
  // The child leaves by _exit so that it runs none of the exit handlers and flushes none of the
  // buffered output it copied from the test program.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The number is dead only because waitpid has reaped the child: an ended child that nobody
  // waited for still occupies its process number.
  return child;
}

class DocumentLockTest : public ::testing::Test {
 protected:
  // The process number in the name keeps test programs running side by side apart. The two paths
  // below are built from this one, so it has to be declared first.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ecofee-lock-" + std::to_string(::getpid()));
  std::filesystem::path document = folder / "Завод 2024.ecofee";
  std::filesystem::path lock = folder / ".~lock.Завод 2024.ecofee#";

  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // Replaces the whole lock text. The stream is a temporary, closed at the end of the statement,
  // so the line is on disk before the next call reads it.
  void leave(const std::string& line) { std::ofstream(lock, std::ios::binary) << line; }
};

TEST_F(DocumentLockTest, NamesThisProcessAndGoesWithIt) {
  EXPECT_EQ(document::lockFileOf(document), lock);
  {
    // The inner block ends this lock's life before the last check: its destructor has to remove
    // the file, as release is not called here.
    document::DocumentLock mine;
    ASSERT_TRUE(mine.take(document));
    EXPECT_TRUE(mine.holds(document));
    const std::string line = readFile(lock);
    // Searching backwards from position 0 can match only at the start. The blank after the host
    // makes it match as a whole field, not as the beginning of a longer name.
    EXPECT_EQ(line.rfind(std::to_string(::getpid()) + " " + host() + " ", 0), 0u) << line;
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    // The same process is alive on this host: for another program it holds the document.
    const auto owner = document::heldBy(document);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->pid, ::getpid());
    EXPECT_EQ(owner->host, host());
  }
  EXPECT_FALSE(std::filesystem::exists(lock));
}

TEST_F(DocumentLockTest, OfTwoTakersOneWins) {
  document::DocumentLock first;
  document::DocumentLock second;
  ASSERT_TRUE(first.take(document));
  const std::string line = readFile(lock);
  EXPECT_FALSE(second.take(document));
  EXPECT_FALSE(second.held());
  // Releasing a lock that was never taken must do nothing, though the file it was refused for
  // exists.
  second.release();
  EXPECT_EQ(readFile(lock), line) << "the loser removes nothing";
}

TEST_F(DocumentLockTest, ATakenOverLockIsLeftToItsNewOwner) {
  document::DocumentLock first;
  document::DocumentLock second;
  ASSERT_TRUE(first.take(document));
  leave("1 elsewhere.example bob 1700000000\n");  // taken over from another host
  first.release();
  EXPECT_TRUE(std::filesystem::exists(lock));
  // The file now names a process on another host, which counts as holding the document, so this
  // has to replace a lock that is present.
  ASSERT_TRUE(second.takeOver(document));
  EXPECT_EQ(document::heldBy(document)->pid, ::getpid());
}

struct StaleCase {
  std::string name;
  std::string line;  // the lock's text; "DEAD" stands for a dead process's number
  // Expected twice over: whether an owner is reported and whether the file is still there
  // afterwards.
  bool held;
};

void PrintTo(const StaleCase& row, std::ostream* out) {
  *out << row.name;
}

class LockLeftBehind : public DocumentLockTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(LockLeftBehind, HeldOrRemoved) {
  std::string line = GetParam().line;
  const std::size_t dead = line.find("DEAD");
  if (dead != std::string::npos) line.replace(dead, 4, std::to_string(deadPid()));
  const std::size_t here = line.find("HERE");
  if (here != std::string::npos) line.replace(here, 4, host());
  leave(line);
  // The order matters: asking for the holder is what removes a stale lock, so the file is looked
  // for only after it.
  EXPECT_EQ(document::heldBy(document).has_value(), GetParam().held);
  EXPECT_EQ(std::filesystem::exists(lock), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LockLeftBehind,
    ::testing::Values(
        StaleCase{"DeadOnThisHost", "DEAD HERE alice 1700000000\n", false},
        StaleCase{"DeadPidOnAnotherHost", "DEAD elsewhere.example bob 1700000000\n", true},
        StaleCase{"UserWithBlanks", "1 elsewhere.example Иван Петров 1700000000\n", true},
        StaleCase{"Empty", "", false},
        StaleCase{"NotOurs", "alice,host,/home/alice,05.01.2027 10:00,\n", false},
        StaleCase{"NoTime", "1 elsewhere.example bob\n", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(DocumentLockTest, TheQuestionNamesTheOwnerAndTheLocalTime) {
  // Months count from 0 and years from 1900, so month 1 and year 124 make the 03.02.2024 expected
  // below.
  std::tm local{.tm_min = 5, .tm_hour = 9, .tm_mday = 3, .tm_mon = 1, .tm_year = 124};
  // Minus one lets mktime decide on summer time, so the local time comes back as 09:05 in the zone
  // the test runs in.
  local.tm_isdst = -1;
  const document::LockOwner owner{
      .pid = 4242, .host = "buh-2", .user = "Иван Петров", .since = std::mktime(&local)};
  EXPECT_EQ(document::heldQuestion("Завод.ecofee", owner),
            "«Завод.ecofee» уже открыт: Иван Петров, buh-2, PID 4242, с 03.02.2024 09:05.");
  EXPECT_EQ(document::heldRefusal("Завод.ecofee"), "«Завод.ecofee» открыт в другой программе");
}

TEST_F(DocumentLockTest, AFolderThatCannotBeWrittenGivesNone) {
  document::DocumentLock mine;
  // The parent folder does not exist, and take has to fail without creating it.
  EXPECT_FALSE(mine.take(folder / "нет такой папки" / "Завод.ecofee"));
  EXPECT_FALSE(mine.held());
}

}  // namespace
