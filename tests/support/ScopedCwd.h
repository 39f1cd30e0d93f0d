#pragma once
// The current folder set for the life of the object, then put back: a test's script runs
// from its program's folder, as a scenario script does, so that "dialog ok ." answers the
// report-folder dialog with that folder.

#include <filesystem>

namespace test_support {

class ScopedCwd {
 public:
  explicit ScopedCwd(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedCwd() {
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
  }
  ScopedCwd(const ScopedCwd&) = delete;
  ScopedCwd& operator=(const ScopedCwd&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace test_support
