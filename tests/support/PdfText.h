#pragma once
// A PDF read back by poppler's own tools: its pages' text as pdftotext lays it out, read
// line after line as a reader reads a table, and each page's size as pdfinfo names it.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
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

// A page's lines, each as its words (runs of characters between blanks): what stands on
// one line of the paper, with the columns' gaps gone.
inline std::vector<std::vector<std::string>> wordLines(const std::string& page) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream all(page);
  for (std::string line; std::getline(all, line);) {
    std::istringstream words(line);
    std::vector<std::string> out;
    for (std::string word; words >> word;) out.push_back(word);
    lines.push_back(std::move(out));
  }
  return lines;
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

// A printout as a reader reads it, line after line from the page after the heading on:
// each table's header, then its rows, one a line, the header again atop each page the
// table goes on to; after a report's tables, its grand total and its sums. Each step
// says whether it stood where it should; page() is the page it was looked for on.
class Reading {
 public:
  explicit Reading(const std::vector<std::string>& pages) : text_(pages) {
    for (const std::string& page : pages) pages_.push_back(wordLines(page));
  }

  // A line holding `word` (a header's first word) on this page, else on the next.
  bool header(const std::string& word) {
    return onThisOrNextPage([&](std::size_t line) {
      const std::vector<std::string>& words = pages_[page_][line];
      return std::find(words.begin(), words.end(), word) != words.end();
    });
  }

  // A line holding `text`, its blanks as one, on this page, else on the next.
  bool line(const std::string& text) {
    return onThisOrNextPage([&](std::size_t line) {
      std::string joined;
      for (const std::string& word : pages_[page_][line])
        joined += (joined.empty() ? "" : " ") + word;
      return joined.find(text) != std::string::npos;
    });
  }

  // A row: its numbers, in their order, the last words of one line, with no other number
  // before them there; its texts' words in order from where the reading stood to the
  // line below that one (a name wraps around its numbers). Where this page has no such
  // line, the next page has it after the table's header.
  bool row(const std::vector<std::string>& texts, const std::vector<std::string>& numbers,
           const std::string& header) {
    std::optional<std::size_t> at = numbersLine(numbers);
    if (!at) {
      if (page_ + 1 >= pages_.size()) return false;
      ++page_;
      line_ = 0;
      if (!found(header) || !(at = numbersLine(numbers))) return false;
    }
    std::vector<std::string> around;
    for (std::size_t l = line_; l <= *at + 1 && l < pages_[page_].size(); ++l) {
      around.insert(around.end(), pages_[page_][l].begin(), pages_[page_][l].end());
    }
    auto next = around.begin();
    for (const std::string& text : texts) {
      std::istringstream words(text);
      for (std::string word; words >> word; ++next) {
        next = std::find(next, around.end(), word);
        if (next == around.end()) return false;
      }
    }
    line_ = *at + 1;
    return true;
  }

  const std::string& page() const { return text_[page_]; }
  std::size_t pageNumber() const { return page_; }

 private:
  static bool isNumber(const std::string& word) {
    static const std::regex number("-?[0-9]+(,[0-9]+)?");
    return std::regex_match(word, number);
  }

  // The first line from where the reading stands, on this page, that ends in `numbers`.
  std::optional<std::size_t> numbersLine(const std::vector<std::string>& numbers) const {
    for (std::size_t l = line_; l < pages_[page_].size(); ++l) {
      const std::vector<std::string>& words = pages_[page_][l];
      if (words.size() < numbers.size()) continue;
      const auto first = words.end() - static_cast<std::ptrdiff_t>(numbers.size());
      if (std::equal(first, words.end(), numbers.begin()) &&
          (first == words.begin() || !isNumber(*(first - 1)))) {
        return l;
      }
    }
    return std::nullopt;
  }

  // The reading moved past the first line from where it stands, on this page, that holds
  // `word`.
  bool found(const std::string& word) {
    for (std::size_t l = line_; l < pages_[page_].size(); ++l) {
      const std::vector<std::string>& words = pages_[page_][l];
      if (std::find(words.begin(), words.end(), word) != words.end()) {
        line_ = l + 1;
        return true;
      }
    }
    return false;
  }

  bool onThisOrNextPage(const std::function<bool(std::size_t)>& holds) {
    for (int pages = 0; pages < 2 && page_ < pages_.size(); ++pages) {
      for (std::size_t l = line_; l < pages_[page_].size(); ++l) {
        if (holds(l)) {
          line_ = l + 1;
          return true;
        }
      }
      if (page_ + 1 == pages_.size()) return false;
      ++page_;
      line_ = 0;
    }
    return false;
  }

  std::vector<std::string> text_;
  std::vector<std::vector<std::vector<std::string>>> pages_;
  std::size_t page_ = 1;  // the heading page holds no table
  std::size_t line_ = 0;
};

}  // namespace test_support
