// Each user of the one writer (the document's save, the workbook, a report page, the
// recovery journal's restart) driven through every step: a failed write and a failed
// sync at each, a kill at each. A link is followed (a page's is replaced), the mode of
// the old file kept, and a target that is not a regular file refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/SystemErrors.h"
#include "document/Files.h"
#include "document/Recovery.h"
#include "payment/PageStore.h"
#include "sheet/Workbook.h"
#include "support/WriteSteps.h"

namespace {

using testing_support::bytesOf;
using testing_support::Write;

// Larger than the writer's piece, so that a page and a document go out in several.
const std::string kText = [] {
  std::string text = "# ecofee document 1\n";
  while (text.size() < 3 * core::AtomicFile::kPiece) text += "type Form1.Edit2 100\n";
  return text;
}();

std::string documentSave(const std::filesystem::path& target, core::FileSteps steps) {
  std::string reason;
  if (document::writeAtomically(target, kText, reason, nullptr, steps)) return {};
  return core::writeFailed(target.string(), reason);
}

std::string workbook(const std::filesystem::path& target, core::FileSteps steps) {
  // Made at a fixed time: the library dates the workbook's parts by the clock otherwise.
  return sheet::writeWorkbook(target.string(), payment::FeeLedger{},
                              payment::OutputHeading{.made = 1767225600}, steps);
}

std::string page(const std::filesystem::path& target, core::FileSteps steps) {
  payment::FilePageStore store(steps);
  const std::unique_ptr<payment::PageSink> sink =
      store.create(target.parent_path().string() + "/", target.filename().string());
  if (!sink) return core::writeFailed(target.string(), "не создан");
  try {
    for (std::size_t at = 0; at < kText.size(); at += 1000) sink->write(kText.substr(at, 1000));
    sink->commit();
  } catch (const std::exception& error) {
    return core::writeFailed(target.string(), error.what());
  }
  return {};
}

std::string journalRestart(const std::filesystem::path& target, core::FileSteps steps) {
  document::RecoveryJournal journal(target, steps);
  journal.restart(kText);
  return journal.behind() ? core::writeFailed(target.string(), "журнал отстал") : "";
}

struct User {
  const char* name;
  Write write;
  const char* file;
};

const auto kUsers = testing::Values(User{"DocumentSave", documentSave, "boiler.ecofee"},
                                    User{"Workbook", workbook, "fee.xlsx"},
                                    User{"ReportPage", page, "Расчет платы.html"},
                                    User{"JournalRestart", journalRestart, "recovery-1-2.ecofee"});

class Writer : public testing::TestWithParam<User> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("ecofee-writer-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "in");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path target() const { return folder_ / "in" / GetParam().file; }

  std::filesystem::path folder_;
};

TEST_P(Writer, FailsOrIsKilledAtEveryStepLeavingTheOldFileWhole) {
  testing_support::checkEveryStep(target(), GetParam().write);
}

// The files the writer synced, by device and inode: a sync stand-in records each.
std::vector<std::pair<dev_t, ino_t>>& synced() {
  static std::vector<std::pair<dev_t, ino_t>> files;
  return files;
}
int recordingSync(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) == 0) synced().emplace_back(info.st_dev, info.st_ino);
  return ::fsync(fd);
}

// What is renamed into the target's place was synced first: a crash after the rename
// must find the new file's bytes on the disk, not an empty file of the new name.
TEST_P(Writer, SyncsTheFileItPutsInPlace) {
  synced().clear();
  ASSERT_EQ(GetParam().write(target(), core::FileSteps{.sync = recordingSync}), "");
  struct stat placed {};
  ASSERT_EQ(::stat(target().c_str(), &placed), 0);
  EXPECT_NE(std::find(synced().begin(), synced().end(), std::pair{placed.st_dev, placed.st_ino}),
            synced().end())
      << "the file in place was never synced";
}

TEST_P(Writer, KeepsTheModeOfTheOldFile) {
  { std::ofstream(target()) << "old"; }
  ASSERT_EQ(::chmod(target().c_str(), 0600), 0);
  ASSERT_EQ(GetParam().write(target(), {}), "");
  struct stat info {};
  ASSERT_EQ(::stat(target().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600U);
}

TEST_P(Writer, RefusesWhatIsNotARegularFile) {
  ASSERT_EQ(::mkfifo(target().c_str(), 0600), 0);
  EXPECT_NE(GetParam().write(target(), {}), "");
  struct stat info {};
  ASSERT_EQ(::lstat(target().c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO was replaced";
  EXPECT_TRUE(testing_support::besides(target()).empty());
}

// A user's file behind a link is written where the link leads, and the link stays; a
// report page is the program's own file in its folder, and replaces a link of its name.
TEST_P(Writer, ALinkIsFollowedOrForAPageReplaced) {
  const std::filesystem::path real = folder_ / "real";
  { std::ofstream(real) << "old"; }
  std::filesystem::create_symlink(real, target());
  ASSERT_EQ(GetParam().write(target(), {}), "");
  const bool replaced = std::string(GetParam().name) == "ReportPage" ||
                        std::string(GetParam().name) == "JournalRestart";
  EXPECT_EQ(std::filesystem::is_symlink(target()), !replaced);
  EXPECT_EQ(bytesOf(real) == "old", replaced);
}

INSTANTIATE_TEST_SUITE_P(Users, Writer, kUsers,
                         [](const testing::TestParamInfo<User>& info) { return info.param.name; });

TEST(WriterTarget, ANameThatIsNotUtf8IsWrittenAsGiven) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ecofee-bytes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path target = folder / "\xff\xfe-расчет.xlsx";
  EXPECT_EQ(workbook(target, {}), "");
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_TRUE(testing_support::besides(target).empty());
  std::filesystem::remove_all(folder);
}

TEST(WriterTarget, AMissingFolderIsToldInRussian) {
  const std::filesystem::path target = "/nonexistent-ecofee/fee.xlsx";
  EXPECT_EQ(workbook(target, {}), core::writeFailed(target.string(), core::systemReason(ENOTDIR)));
}

}  // namespace
