#pragma once
// A running program for tests, driven through the same checked entry point as a user,
// by the script runner's commands.

#include <filesystem>
#include <sstream>
#include <string>

#include "ScriptRunner.h"

namespace testing_support {

// A fresh program whose folder is a new temporary folder (removed at the end).
class Harness {
 public:
  Harness();
  ~Harness();

  // Runs script lines; returns what they printed (messages and dumps) since the last
  // call. A refused action or a script mistake throws script::ScriptError.
  std::string run(const std::string& lines);

  const std::filesystem::path& folder() const { return folder_; }
  app::Program& program() { return runner_->program(); }
  app::TForm1& form1() { return program().form1; }
  core::Totals& totals() { return program().totals; }

 private:
  std::filesystem::path folder_;
  std::ostringstream out_;
  std::unique_ptr<script::ScriptRunner> runner_;
};

}  // namespace testing_support
