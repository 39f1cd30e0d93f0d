#pragma once
// A PDF read back by poppler's own tools: its pages' text as pdftotext lays it out, and
// each page's size as pdfinfo names it.

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

inline std::string commandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string all;
  std::array<char, 4096> chunk{};
  for (std::size_t n; (n = fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;) {
    all.append(chunk.data(), n);
  }
  return all;
}

// The text of each page, as pdftotext lays it out.
inline std::vector<std::string> pagesOf(const std::filesystem::path& pdf) {
  const std::string text = commandOutput("pdftotext -layout '" + pdf.string() + "' -");
  std::vector<std::string> pages;
  std::istringstream all(text);
  for (std::string page; std::getline(all, page, '\f');) pages.push_back(page);
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) {
    pages.pop_back();
  }
  return pages;
}

// Each page's size as pdfinfo says it: "595.276 x 841.89 pts (A4)".
inline std::vector<std::string> pageSizesOf(const std::filesystem::path& pdf) {
  std::istringstream lines(commandOutput("pdfinfo -f 1 -l 1000 '" + pdf.string() + "'"));
  std::vector<std::string> sizes;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find(" size:");
    if (!line.starts_with("Page") || at == std::string::npos) continue;
    sizes.push_back(line.substr(line.find_first_not_of(' ', at + 6)));
  }
  return sizes;
}

}  // namespace test_support
