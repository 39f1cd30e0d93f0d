/*
 * Prepares a temporary program folder, splits the scenario script into three parts and runs all of
 * them once, so that a benchmark starts on a program that has been through a payment cycle. The
 * folder's path goes both into the dialog answer and to the runner. Text that the runner leaves in
 * out_ makes the check throw.
 */
#include "Enterprise.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace bench {

namespace {

std::filesystem::path memoryRoot() {
  std::error_code error;
  const std::filesystem::path shm = "/dev/shm";
  if (std::filesystem::is_directory(shm, error)) return shm;
  return std::filesystem::temp_directory_path();
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool isDump(const script::Command& c) {
  return c.words.front().text == "dump";
}

}  // namespace

MemoryFolder::MemoryFolder() {
  static int counter = 0;
  // The process id separates concurrent runs, the counter several folders within one run.
  path_ = memoryRoot() /
          ("ecofee-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  for (const char* data : {"cena.dat", "rasch.dat"}) {
    std::filesystem::copy_file(std::filesystem::path(ECOFEE_BENCH_DATA) / data, path_ / data);
  }
}

MemoryFolder::~MemoryFolder() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(path_, ignored);
}

std::vector<script::Command> Scenario::cycle() const {
  std::vector<script::Command> all = limits;
  all.insert(all.end(), pages.begin(), pages.end());
  return all;
}

Scenario fullEnterprise(const std::filesystem::path& folder) {
  Scenario s;
  // The part being filled. A marker command switches it before being stored, so "click BitBtn1"
  // itself becomes limits.front(), which callers run alone.
  std::vector<script::Command>* part = &s.inputs;
  for (script::Command c : script::parseScript(readAll(ECOFEE_BENCH_SCRIPT))) {
    if (c.mark != document::Mark::None) continue;
    const std::vector<std::string> w = c.texts();
    if (w.size() == 2 && w[0] == "click" && w[1] == "BitBtn1") part = &s.limits;
    if (w.size() == 3 && w[0] == "dialog" && w[1] == "ok") {
      part = &s.pages;
      if (w[2] == ".") c.words[2].text = folder.string();
    }
    if (!isDump(c)) part->push_back(std::move(c));
  }
  if (s.limits.empty() || s.pages.empty()) {
    throw std::runtime_error("the scenario has no \"РАСЧЕТ\" or no dialog answer");
  }
  return s;
}

// Members are built in declaration order: folder_ must precede scenario_ and runner_, and out_
// must precede runner_.
Enterprise::Enterprise()
    : scenario_(fullEnterprise(folder_.path())), runner_(folder_.programFile(), out_) {
  run(scenario_.inputs);
  run(scenario_.cycle());
  expectQuiet();
}

void Enterprise::expectQuiet() {
  const std::string said = out_.str();
  if (!said.empty()) throw std::runtime_error("the program said:\n" + said);
}

}  // namespace bench
