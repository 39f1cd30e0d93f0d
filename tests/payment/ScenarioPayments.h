#pragma once
// A scenario of tests/scenarios run line by line, as the runner runs it, stopping at each
// "Расчет платы": what the payment window holds just before the pages are written.

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "document/DocumentFixture.h"

namespace payment_test {

// At each "Расчет платы" of the scenario `paying(session, press)` is called; press() runs
// the line, with the answers of the dialog it opens, and gives what it printed (run after
// `paying` returns if it did not). Returns how many there were.
using Paying =
    std::function<void(document::Session& session, const std::function<std::string()>& press)>;

inline int forEachPayment(const std::string& scenario, const Paying& paying) {
  document_test::DocumentFolder folder;
  document_test::Runner runner(folder);
  std::istringstream lines(
      document_test::readBytes(std::filesystem::path(ECOFEE_SCENARIOS) / (scenario + ".script")));
  int runs = 0;
  std::string answers;  // a dialog's answer runs with the command that opens the dialog
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("dialog ")) {
      answers += line + "\n";
      continue;
    }
    const std::string command = answers + line;
    answers.clear();
    if (line != "click Form4.BitBtn1") {
      runner.run(command);
      continue;
    }
    bool pressed = false;
    paying(runner.session(), [&] {
      pressed = true;
      return runner.run(command);
    });
    if (!pressed) runner.run(command);
    ++runs;
  }
  return runs;
}

}  // namespace payment_test
