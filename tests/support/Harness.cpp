/*
 * Gives a test program a temporary folder of its own and one output stream, emptied before each
 * run so that a call returns just what its own script printed.
 */
#include "support/Harness.h"

#include <unistd.h>

#include <atomic>

#include "support/ScopedCwd.h"

namespace testing_support {

Harness::Harness() {
  static std::atomic<int> counter{0};
  folder_ = std::filesystem::temp_directory_path() /
            ("ecofee-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  runner_ = std::make_unique<script::ScriptRunner>((folder_ / "ecofee").string(), out_);
}

Harness::~Harness() {
  // The runner goes first, while its folder is still on disk.
  runner_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string Harness::run(const std::string& lines) {
  out_.str("");
  const test_support::ScopedCwd here(folder_);
  runner_->run(document::parseScript(lines));
  return out_.str();
}

}  // namespace testing_support
