#pragma once
// What "О программе" tells: the program, its version and licence, where it runs from and
// the rate file it computes the fee with.

#include <string>
#include <vector>

namespace app {

struct AboutFacts {
  std::string name;
  std::string version;
  std::string licence;
  std::string folder;    // the program's folder, ending in the path separator
  std::string rateFile;  // the full path of cena.dat
  bool rateFileRead = false;
  std::size_t records = 0;  // the records read, when it was read
  std::string modified;     // "ДД.ММ.ГГГГ ЧЧ:ММ", local time; empty without the file
};

// `programFolder` (ending in the path separator) holds the data files.
AboutFacts aboutProgram(const std::string& programFolder);

// The lines of the box, one fact each.
std::vector<std::string> aboutLines(const AboutFacts& facts);

}  // namespace app
