// One run writing several files into one folder through a shared core::FolderWriter, as
// "Расчет платы" writes its six pages: each file whole and a failed one left as it was,
// with nothing beside them; what killed writes of the run's targets left removed by the
// run's one reading of the folder, but not a temporary that a writer holds nor another
// target's; a link followed out of the folder written where it leads; a folder that may
// be written into but not listed written into all the same.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/AtomicFile.h"

namespace {

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void put(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    names.push_back(item.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

ssize_t fullDisk(int /*fd*/, const void* /*bytes*/, std::size_t /*count*/) {
  errno = ENOSPC;
  return -1;
}

class FolderRun : public testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("ecofee-folder-run-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(folder());
    run_ = std::make_shared<core::FolderWriter>(folder());
  }
  void TearDown() override {
    std::filesystem::permissions(folder(), std::filesystem::perms::owner_all);
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path folder() const { return root_ / "run"; }

  // One file of the run: false with the writer's reason kept.
  bool write(const std::string& name, const std::string& bytes, core::FileSteps steps = {},
             core::Links links = core::Links::Replace) {
    core::AtomicFile file(run_, name, steps, links);
    const bool ok = file.open() && file.write(bytes) && file.commit();
    reason_ = file.reason();
    return ok;
  }

  std::filesystem::path root_;
  std::shared_ptr<core::FolderWriter> run_;
  std::string reason_;
};

TEST_F(FolderRun, WritesEachFileWholeAndAFailedOneLeavesTheOthers) {
  for (const char* name : {"a.html", "b.html", "c.html"}) put(folder() / name, "old");
  EXPECT_TRUE(write("a.html", "new a"));
  EXPECT_FALSE(write("b.html", "new b", {.write = fullDisk}));
  EXPECT_EQ(reason_, "на диске нет места");
  EXPECT_TRUE(write("c.html", "new c"));
  EXPECT_EQ(bytesOf(folder() / "a.html"), "new a");
  EXPECT_EQ(bytesOf(folder() / "b.html"), "old");
  EXPECT_EQ(bytesOf(folder() / "c.html"), "new c");
  EXPECT_EQ(namesIn(folder()), (std::vector<std::string>{"a.html", "b.html", "c.html"}));
}

TEST_F(FolderRun, RemovesWhatKilledWritesOfItsTargetsLeft) {
  const std::string a = core::temporaryPrefix("a.html");
  const std::string b = core::temporaryPrefix("b.html");
  const std::string held = a + "00000002.tmp";                                 // a write under way
  const std::string other = core::temporaryPrefix("c.html") + "00000005.tmp";  // not written
  for (const std::string& name : {a + "00000001.tmp", held, b + "00000004.tmp", other}) {
    put(folder() / name, "cut");
  }
  // A workbook's scratch folder whose temporary went before the kill.
  std::filesystem::create_directories(folder() / (a + "00000003.d") / "part");
  const int holder = ::open((folder() / held).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  EXPECT_TRUE(write("a.html", "new a"));
  EXPECT_TRUE(write("b.html", "new b"));
  ::close(holder);
  std::vector<std::string> expected{"a.html", "b.html", held, other};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(folder()), expected);
}

// A user's file of the run's folder that links elsewhere: the link stays, the file it
// leads to is written, and neither folder keeps a temporary.
TEST_F(FolderRun, ALinkOutOfTheFolderIsWrittenWhereItLeads) {
  std::filesystem::create_directories(root_ / "elsewhere");
  put(root_ / "elsewhere" / "real.pdf", "old");
  std::filesystem::create_symlink("../elsewhere/real.pdf", folder() / "fee.pdf");
  EXPECT_TRUE(write("fee.pdf", "new", {}, core::Links::Follow)) << reason_;
  EXPECT_TRUE(std::filesystem::is_symlink(folder() / "fee.pdf"));
  EXPECT_EQ(bytesOf(root_ / "elsewhere" / "real.pdf"), "new");
  EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"fee.pdf"});
  EXPECT_EQ(namesIn(root_ / "elsewhere"), std::vector<std::string>{"real.pdf"});
}

TEST_F(FolderRun, AFolderThatCannotBeListedIsWrittenInto) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser lists every folder";
  std::filesystem::permissions(
      folder(), std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
  EXPECT_TRUE(write("a.html", "new a")) << reason_;
  std::filesystem::permissions(folder(), std::filesystem::perms::owner_all);
  EXPECT_EQ(bytesOf(folder() / "a.html"), "new a");
  EXPECT_EQ(namesIn(folder()), std::vector<std::string>{"a.html"});
}

}  // namespace
