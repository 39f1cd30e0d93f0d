#pragma once
// The program with the shipped rates: the mobile-sources page that "Расчет платы" writes
// after some entries of the vehicles' group, or a scenario of tests/scenarios run whole.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Groups.h"

namespace testing_support {

// The rates and the summary template beside the program, read when they are needed.
inline void shippedData(Harness& h) {
  for (const char* data : {"cena.dat", "rasch.dat"}) {
    std::filesystem::copy_file(std::filesystem::path(ECOFEE_BUILT_DATA) / data, h.folder() / data);
  }
}

// The group switched on, the lines run, then "РАСЧЕТ" and "Расчет платы" into a folder of
// the harness; the page as written (Windows-1251).
inline std::string mobilePage(Harness& h, const std::string& entries) {
  shippedData(h);
  switchOn(h, app::ModuleId::Avto);
  const std::filesystem::path out = h.folder() / "out";
  std::filesystem::create_directory(out);
  h.run(entries + "click BitBtn1\ndialog ok " + out.string() + "\nclick Form4.BitBtn1\n");
  std::ifstream page(out / "расчет - передвижные источники.html", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(page), {});
}

// The scenario `name` of tests/scenarios run in the harness; returns what it printed.
inline std::string runScenario(Harness& h, const std::string& name) {
  shippedData(h);
  std::ifstream script(std::filesystem::path(ECOFEE_SCENARIOS) / (name + ".script"),
                       std::ios::binary);
  return h.run(std::string(std::istreambuf_iterator<char>(script), {}));
}

}  // namespace testing_support
