// A save keeps the file what it was: behind its symbolic link, with its mode and owner,
// under a name as long as the system allows, without temporaries left by a killed save,
// and never over what another program wrote since. Opening never waits on a FIFO, and a
// message quotes no word whole that would drown it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "DocumentFixture.h"
#include "core/AtomicFile.h"
#include "core/SystemErrors.h"
#include "document/Files.h"
#include "document/Texts.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;
namespace texts = document::texts;

const std::string kBoiler = document_test::kBoiler + "type Edit2 100\n";

class Saving : public testing::Test {
 protected:
  void SetUp() override { r_.run(kBoiler); }
  struct stat statOf(const std::filesystem::path& path) const {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
  }
  std::vector<std::string> hidden() const {
    std::vector<std::string> found;
    for (const auto& item : std::filesystem::directory_iterator(folder_.path())) {
      if (item.path().filename().string().starts_with(".")) {
        found.push_back(item.path().filename().string());
      }
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  DocumentFolder folder_;
  Runner r_{folder_};
  std::filesystem::path file_ = folder_.path() / "boiler.ecofee";
};

TEST_F(Saving, ThroughASymbolicLinkWritesItsTargetAndKeepsTheLink) {
  const std::filesystem::path real = folder_.path() / "real" / "boiler.ecofee";
  std::filesystem::create_directories(real.parent_path());
  document_test::writeBytes(real, "old");
  std::filesystem::create_symlink("real/boiler.ecofee", file_);
  ASSERT_TRUE(r_.session().saveAs(file_).ok);
  EXPECT_TRUE(std::filesystem::is_symlink(file_));
  EXPECT_TRUE(document_test::readBytes(real).ends_with("# saved\n"));
  // A link whose target is missing: the target is made.
  std::filesystem::remove(real);
  ASSERT_TRUE(r_.session().save().ok);
  EXPECT_TRUE(std::filesystem::is_symlink(file_));
  EXPECT_TRUE(std::filesystem::exists(real));
}

TEST_F(Saving, ALinkThatLeadsToItselfIsRefused) {
  std::filesystem::create_symlink("boiler.ecofee", file_);
  EXPECT_EQ(r_.session().saveAs(file_).message,
            texts::saveFailed(file_.string(), core::systemReason(ELOOP)));
}

// The tests run as root, who may give any owner: the owner is kept here, where another
// user's save could keep it only as root. The mode bits are kept whoever saves.
TEST_F(Saving, KeepsTheModeAndTheOwner) {
  document_test::writeBytes(file_, "old");
  ASSERT_EQ(::chmod(file_.c_str(), 0600), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(file_.c_str(), 4321, 4322), 0);
  }
  ASSERT_TRUE(r_.session().saveAs(file_).ok);
  const struct stat saved = statOf(file_);
  EXPECT_EQ(saved.st_mode & 07777, 0600U);
  if (root) {
    EXPECT_EQ(saved.st_uid, 4321U);
    EXPECT_EQ(saved.st_gid, 4322U);
  }
}

TEST_F(Saving, ANewFileIsMadeAsTheUmaskSays) {
  const mode_t old = ::umask(027);
  const bool ok = r_.session().saveAs(file_).ok;
  ::umask(old);
  ASSERT_TRUE(ok);
  EXPECT_EQ(statOf(file_).st_mode & 07777, 0640U);
}

TEST_F(Saving, BreaksHardLinks) {
  document_test::writeBytes(file_, "old");
  const std::filesystem::path other = folder_.path() / "other.ecofee";
  std::filesystem::create_hard_link(file_, other);
  ASSERT_TRUE(r_.session().saveAs(file_).ok);
  EXPECT_EQ(document_test::readBytes(other), "old") << "the other name keeps the old text";
}

TEST_F(Saving, ANameAtTheSystemsLimitIsSaved) {
  const std::filesystem::path longest = folder_.path() / (std::string(248, 'a') + ".ecofee");
  ASSERT_TRUE(r_.session().saveAs(longest).ok) << r_.session().saveAs(longest).message;
  const std::filesystem::path tooLong = folder_.path() / (std::string(260, 'a') + ".ecofee");
  EXPECT_EQ(r_.session().saveAs(tooLong).message,
            texts::saveFailed(tooLong.string(), core::systemReason(ENAMETOOLONG)));
}

TEST_F(Saving, RemovesWhatAKilledSaveOfTheSameFileLeft) {
  const std::string prefix = core::temporaryPrefix(file_);
  const std::string stale = prefix + "00000001.tmp";
  const std::string writing = prefix + "00000002.tmp";  // a save under way holds it
  const std::string another = core::temporaryPrefix(folder_.path() / "x") + "00000003.tmp";
  for (const auto& name : {stale, writing, another}) {
    document_test::writeBytes(folder_.path() / name, "cut");
  }
  const int held = ::open((folder_.path() / writing).c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_TRUE(r_.session().saveAs(file_).ok);
  ::close(held);
  std::vector<std::string> expected{another, writing};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(hidden(), expected);
}

TEST_F(Saving, OverAFileChangedOnDiskAsksFirst) {
  ASSERT_TRUE(r_.session().saveAs(file_).ok);
  r_.run("type Edit2 150\n");
  const std::string theirs = "# ecofee document 1\n";
  document_test::writeBytes(file_, theirs);
  const std::string question = "Файл «boiler.ecofee» изменен после открытия. Перезаписать его?";
  const auto asked = r_.session().save();
  EXPECT_FALSE(asked.ok);
  EXPECT_TRUE(asked.changedOnDisk);
  EXPECT_EQ(asked.message, question);
  EXPECT_EQ(document_test::readBytes(file_), theirs);
  // The runner refuses unless told to overwrite.
  try {
    r_.run("save " + file_.string() + "\n");
    ADD_FAILURE() << "saved over the changed file";
  } catch (const script::ScriptError& error) {
    EXPECT_EQ(error.what(), question);
  }
  EXPECT_EQ(document_test::readBytes(file_), theirs);
  r_.run("save --force " + file_.string() + "\n");
  EXPECT_NE(document_test::readBytes(file_).find("type Form1.Edit2 150\n"), std::string::npos);
  EXPECT_FALSE(r_.session().changed());
  // Once written here, the next save asks nothing; a file gone meanwhile is made anew.
  r_.run("type Edit2 160\n");
  EXPECT_TRUE(r_.session().save().ok);
  std::filesystem::remove(file_);
  r_.run("type Edit2 170\n");
  EXPECT_TRUE(r_.session().save().ok);
  EXPECT_TRUE(std::filesystem::exists(file_));
}

// The same size written within the same nanosecond is no change anyone could make; a
// change of size alone, or of time alone, is one.
TEST_F(Saving, AnyChangeOfTimeOrSizeCounts) {
  ASSERT_TRUE(r_.session().saveAs(file_).ok);
  const std::string text = document_test::readBytes(file_);
  timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, 1}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file_.c_str(), times, 0), 0);
  EXPECT_TRUE(r_.session().save().changedOnDisk) << "the time alone";
  ASSERT_TRUE(r_.session().save(true).ok);
  const document::FileStamp stamp = *document::stampOf(file_);
  document_test::writeBytes(file_, text + "#");
  times[1] = {stamp.mtime / 1'000'000'000, stamp.mtime % 1'000'000'000};
  ASSERT_EQ(::utimensat(AT_FDCWD, file_.c_str(), times, 0), 0);
  EXPECT_TRUE(r_.session().save().changedOnDisk) << "the size alone";
}

TEST(Opening, AFifoIsRefusedWithoutWaitingForAWriter) {
  DocumentFolder folder;
  const std::filesystem::path fifo = folder.path() / "pipe.ecofee";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string reason;
  EXPECT_FALSE(document::readWhole(fifo, reason));
  EXPECT_EQ(reason, texts::NotRegular);
  Runner r(folder);
  EXPECT_EQ(r.session().saveAs(fifo).message, texts::saveFailed(fifo.string(), texts::NotRegular));
}

// A name pasted by mistake, ten megabytes long: the box quotes 80 characters of it.
TEST(Opening, AHugeWordIsCutInTheMessage) {
  DocumentFolder folder;
  Runner r(folder);
  const std::filesystem::path file = folder.path() / "huge.ecofee";
  document_test::writeBytes(file,
                            "# ecofee document 1\nfrobnicate" + std::string(4 << 20, 'x') + "\n");
  const auto result = r.session().open(file);
  EXPECT_FALSE(result.ok);
  EXPECT_LT(result.message.size(), 400U);
  EXPECT_NE(result.message.find("frobnicate" + std::string(70, 'x') + "…»"), std::string::npos)
      << result.message;
}

struct QuotedCase {
  const char* name;
  std::string word;
  std::string shown;
};

class QuotedWords : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedWords, AreCutAtEightyCharacters) {
  EXPECT_EQ(core::messages::quotedWord(GetParam().word), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, QuotedWords,
    testing::Values(QuotedCase{"Short", "Отопление", "Отопление"},
                    QuotedCase{"EightyExactly", std::string(80, 'a'), std::string(80, 'a')},
                    QuotedCase{"EightyOne", std::string(81, 'a'), std::string(80, 'a') + "…"},
                    // Characters, not bytes: a Cyrillic letter is two bytes.
                    QuotedCase{"CyrillicCutWhole",
                               [] {
                                 std::string s;
                                 for (int i = 0; i < 81; ++i) s += "Ж";
                                 return s;
                               }(),
                               [] {
                                 std::string s;
                                 for (int i = 0; i < 80; ++i) s += "Ж";
                                 return s + "…";
                               }()},
                    QuotedCase{"ANul", std::string("a\0b", 3), "a\\0b"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
