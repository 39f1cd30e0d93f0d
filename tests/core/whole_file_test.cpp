// Reading a data file whole: its bytes exactly, whatever its size against the first read,
// and the two failures the callers tell apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/WholeFile.h"

namespace {

// Puts a file, a folder or nothing at a fixed path in a fresh temporary folder and reads it with
// readWholeFile. Each case states the expected result and, for a good read, the exact bytes. The
// temporary folder is made before each case and removed after it.
enum class Made { Missing, Folder, File };

struct WholeFileCase {
  const char* name;
  Made made;
  std::string bytes;  // the file's, when it is one
  core::FileRead read;
};

class WholeFile : public ::testing::TestWithParam<WholeFileCase> {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("ecofee-whole-file-" + std::string(GetParam().name));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_P(WholeFile, GivesTheBytesAsTheyStand) {
  const WholeFileCase& c = GetParam();
  const auto path = folder_ / "data";
  if (c.made == Made::Folder) std::filesystem::create_directory(path);
  if (c.made == Made::File) std::ofstream(path, std::ios::binary) << c.bytes;
  // Not empty beforehand, so the failing cases show that old contents are cleared rather than left
  // standing.
  std::string bytes = "left from before";
  EXPECT_EQ(core::readWholeFile(path.string(), bytes), c.read);
  if (c.read == core::FileRead::Ok) {
    EXPECT_EQ(bytes, c.bytes);
  } else {
    EXPECT_TRUE(bytes.empty());
  }
}

// The length 6 is needed because the literal holds zero bytes; without it the string would end
// after "a". A folder gives ReadError, unlike a missing file, which gives CannotOpen.
INSTANTIATE_TEST_SUITE_P(
    Files, WholeFile,
    ::testing::Values(WholeFileCase{"Empty", Made::File, "", core::FileRead::Ok},
                      WholeFileCase{"ZerosAndLineEnds", Made::File, std::string("a\0b\r\n\0", 6),
                                    core::FileRead::Ok},
                      WholeFileCase{"LargerThanAPage", Made::File, std::string(70000, '\xE0'),
                                    core::FileRead::Ok},
                      WholeFileCase{"Missing", Made::Missing, "", core::FileRead::CannotOpen},
                      WholeFileCase{"AFolder", Made::Folder, "", core::FileRead::ReadError}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
