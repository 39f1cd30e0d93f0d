#pragma once
// The mobile-sources page that "Расчет платы" writes after some entries of the vehicles'
// group, with the shipped rates.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Groups.h"

namespace testing_support {

// The group switched on, the lines run, then "РАСЧЕТ" and "Расчет платы" into a folder of
// the harness; the page as written (Windows-1251).
inline std::string mobilePage(Harness& h, const std::string& entries) {
  // The rates and the summary template beside the program, read when they are needed.
  for (const char* data : {"cena.dat", "rasch.dat"}) {
    std::filesystem::copy_file(std::filesystem::path(ECOFEE_BUILT_DATA) / data, h.folder() / data);
  }
  switchOn(h, app::ModuleId::Avto);
  const std::filesystem::path out = h.folder() / "out";
  std::filesystem::create_directory(out);
  h.run(entries + "click BitBtn1\ndialog ok " + out.string() + "\nclick Form4.BitBtn1\n");
  std::ifstream page(out / "расчет - передвижные источники.html", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(page), {});
}

}  // namespace testing_support
