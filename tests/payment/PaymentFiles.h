#pragma once
// Files that the payment tests give the program or read back from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Encoding.h"
#include "payment/RateFile.h"

namespace payment_test {

// The repository's data folder.
inline std::filesystem::path dataFolder() {
  return std::filesystem::path(ECOFEE_SOURCE_DIR) / "data";
}

// The data files as the build delivers them beside the program.
inline std::filesystem::path builtDataFolder() {
  return ECOFEE_BUILT_DATA;
}

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string recordBytes(const std::vector<payment::RateRecord>& records) {
  std::string bytes;
  for (const auto& r : records) bytes += payment::encodeRecord(r);
  return bytes;
}

// A page as UTF-8 lines; every line of the file must end in CR LF.
inline std::vector<std::string> pageLines(const std::filesystem::path& file) {
  const std::string bytes = readBytes(file);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << file << ": a line without CR LF at its end";
    if (end == std::string::npos) break;
    const std::string line = bytes.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << file << ": " << line;
    lines.push_back(core::fromCp1251(line));
    start = end + 2;
  }
  return lines;
}

}  // namespace payment_test
