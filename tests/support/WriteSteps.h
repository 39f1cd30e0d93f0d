#pragma once
// A writer of one file driven through every step of its writes and syncs: each step made
// to fail once, and the process killed at each step. After a write nothing but the target
// stands in its folder, whatever its name; after a failure the old file is byte for byte
// what it was, and nothing stands beside it either; after a kill the old file or the new
// one stands whole, and the next successful write leaves nothing beside it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/AtomicFile.h"

namespace testing_support {

// The stand-ins' state: how many calls went by, at which call to fail or to stop. Each
// forked child has its own.
struct StepFaults {
  enum class At { Nothing, Fail, Kill };
  static inline int writes = 0;
  static inline int syncs = 0;
  static inline int failWrite = -1;
  static inline int failSync = -1;
  static inline At what = At::Nothing;

  static void reset(At at = At::Nothing, int write = -1, int sync = -1) {
    writes = syncs = 0;
    what = at;
    failWrite = write;
    failSync = sync;
  }
  static ssize_t write(int fd, const void* bytes, std::size_t count) {
    if (what != At::Nothing && writes++ == failWrite) {
      if (what == At::Kill) {
        // Half of what was asked reaches the file, then the process is gone.
        if (::write(fd, bytes, (count + 1) / 2) < 0) ::_exit(3);
        ::_exit(9);
      }
      errno = ENOSPC;
      return -1;
    }
    if (what == At::Nothing) ++writes;
    // Short writes: more points to stop at.
    return ::write(fd, bytes, count < 4096 ? count : 4096);
  }
  static int sync(int fd) {
    if (what != At::Nothing && syncs++ == failSync) {
      if (what == At::Kill) ::_exit(9);
      errno = EIO;
      return -1;
    }
    if (what == At::Nothing) ++syncs;
    return ::fsync(fd);
  }
  static core::FileSteps steps() { return {write, sync}; }
};

inline std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every name in the folder but the target's.
inline std::vector<std::string> besides(const std::filesystem::path& target) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(target.parent_path())) {
    if (item.path().filename() != target.filename()) names.push_back(item.path().filename());
  }
  return names;
}

// A user of the writer: writes `target` with the steps given; an empty text, or the
// message that it was not written.
using Write = std::function<std::string(const std::filesystem::path& target, core::FileSteps)>;

// The whole round for one writer; `target` stands alone in its folder.
inline void checkEveryStep(const std::filesystem::path& target, const Write& write) {
  const std::string old = "the old file, whole\n";
  { std::ofstream(target, std::ios::binary) << old; }
  StepFaults::reset();
  ASSERT_EQ(write(target, StepFaults::steps()), "");
  // Put in place, not copied: nothing of the write stays beside the target.
  EXPECT_TRUE(besides(target).empty()) << besides(target).front();
  const std::string fresh = bytesOf(target);
  const int writes = StepFaults::writes;
  const int syncs = StepFaults::syncs;
  ASSERT_GE(syncs, 1);
  for (const bool onWrite : {true, false}) {
    for (int step = 0; step < (onWrite ? writes : syncs); ++step) {
      SCOPED_TRACE((onWrite ? "a failed write " : "a failed sync ") + std::to_string(step));
      { std::ofstream(target, std::ios::binary) << old; }
      StepFaults::reset(StepFaults::At::Fail, onWrite ? step : -1, onWrite ? -1 : step);
      const std::string failed = write(target, StepFaults::steps());
      EXPECT_TRUE(besides(target).empty()) << besides(target).front();
      // The folder's sync, after the rename, is the one step whose failure leaves the new
      // file in place, told as written.
      if (failed.empty()) {
        EXPECT_TRUE(!onWrite && step == syncs - 1);
        EXPECT_EQ(bytesOf(target), fresh);
        continue;
      }
      EXPECT_TRUE(failed.find("Не удалось записать «") != std::string::npos) << failed;
      EXPECT_EQ(bytesOf(target), old);
    }
  }
  for (const bool onWrite : {true, false}) {
    for (int step = 0; step < (onWrite ? writes : syncs); ++step) {
      SCOPED_TRACE((onWrite ? "killed at write " : "killed at sync ") + std::to_string(step));
      { std::ofstream(target, std::ios::binary) << old; }
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        StepFaults::reset(StepFaults::At::Kill, onWrite ? step : -1, onWrite ? -1 : step);
        ::_exit(write(target, StepFaults::steps()).empty() ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 9);
      const std::string left = bytesOf(target);
      EXPECT_TRUE(left == old || left == fresh) << left.size() << " bytes";
    }
  }
  // What the kills left beside the target goes with the next write.
  StepFaults::reset();
  ASSERT_EQ(write(target, StepFaults::steps()), "");
  EXPECT_EQ(bytesOf(target), fresh);
  const std::vector<std::string> left = besides(target);
  EXPECT_TRUE(left.empty()) << left.size() << " left, " << left.front();
}

}  // namespace testing_support
