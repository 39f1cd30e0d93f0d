#pragma once
// What the benchmarks measure on: a program folder in memory that holds the data files
// and receives the pages, and the program after the full-enterprise scenario, driven by
// the scenario runner through the same checked entry point as a user.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptRunner.h"

namespace bench {

// A fresh folder on tmpfs (the system's temporary folder where there is none) with
// cena.dat and rasch.dat; removed at the end.
class MemoryFolder {
 public:
  MemoryFolder();
  ~MemoryFolder();
  MemoryFolder(const MemoryFolder&) = delete;
  MemoryFolder& operator=(const MemoryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The program file whose folder this is.
  std::string programFile() const { return (path_ / "ecofee").string(); }

 private:
  std::filesystem::path path_;
};

// The full-enterprise scenario split where the user presses "РАСЧЕТ": the inputs before,
// the payment cycle after (without its dumps). "dialog ok ." answers with `folder`.
struct Scenario {
  std::vector<script::Command> inputs;
  std::vector<script::Command> limits;  // "РАСЧЕТ" and the limits typed after it
  std::vector<script::Command> pages;   // from the dialog's answer to "Расчет платы"
  std::vector<script::Command> cycle() const;
};
Scenario fullEnterprise(const std::filesystem::path& folder);

// The program with the full enterprise typed in and one payment cycle run.
class Enterprise {
 public:
  Enterprise();

  void run(const std::vector<script::Command>& commands) { runner_.run(commands); }
  // Throws if the program has shown a message box since the last check: a benchmark
  // that met an error box measured something else.
  void expectQuiet();
  app::Program& program() { return runner_.program(); }
  const Scenario& scenario() const { return scenario_; }
  const MemoryFolder& folder() const { return folder_; }

 private:
  MemoryFolder folder_;
  Scenario scenario_;
  std::ostringstream out_;  // the message boxes
  script::ScriptRunner runner_;
};

}  // namespace bench
