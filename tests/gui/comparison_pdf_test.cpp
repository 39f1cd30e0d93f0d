// `ecofee --pdf FILE --compare OTHER DOCUMENT`: the comparison's PDF, its chart drawn
// offscreen, read back by pdftotext for each pair of enterprises, and its exit statuses.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "gui/PdfRun.h"
#include "support/ComparedPairs.h"
#include "support/PdfText.h"

namespace {

using document_test::DocumentFolder;
using test_support::ComparedPair;

std::string allPages(const std::filesystem::path& pdf) {
  std::string text;
  for (const std::string& page : test_support::pagesOf(pdf)) text += page;
  return text;
}

std::string firstWord(const std::string& text) {
  return text.substr(0, text.find(' '));
}

// The line of the table that starts with the first word of `report` and holds those of
// `name` and `reason`, the rest of which may wrap onto the next lines.
bool listed(const std::string& text, const std::string& row) {
  const std::string report = row.substr(0, row.find(", "));
  const std::string name = row.substr(report.size() + 2, row.find(": ") - report.size() - 2);
  const std::string reason = row.substr(row.find(": ") + 2);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(firstWord(report)) &&
        line.find(" " + firstWord(name)) != std::string::npos &&
        line.find(" " + firstWord(reason)) != std::string::npos) {
      return true;
    }
  }
  return false;
}

class ComparisonPdf : public testing::TestWithParam<ComparedPair> {};

TEST_P(ComparisonPdf, ListsEachChangeWithItsReasons) {
  const ComparedPair& pair = GetParam();
  DocumentFolder folder;
  const test_support::SavedPair saved = test_support::savePair(folder, pair);
  const std::filesystem::path pdf = folder.path() / "Сравнение.pdf";
  std::ostringstream err;
  ASSERT_EQ(gui::writeComparisonPdfOf(folder.programFile(), saved.now, saved.other, saved.rates,
                                      pdf, err),
            0)
      << err.str();
  const std::string text = allPages(pdf);
  EXPECT_NE(text.find("Сравнение с «2025.ecofee»"), std::string::npos) << text;
  for (const std::string& row : pair.rows) EXPECT_TRUE(listed(text, row)) << row << '\n' << text;
  // "Итого" holds the change of the two summaries' grand totals.
  std::array<char, 64> change{};
  std::snprintf(change.data(), change.size(), "%.2f", test_support::summariesChange(folder, saved));
  std::string shown = change.data();
  shown.replace(shown.find('.'), 1, ",");
  if (shown == "-0,00") shown = "0,00";
  const std::size_t total = text.find("Итого");
  ASSERT_NE(total, std::string::npos) << text;
  const std::string line = text.substr(total, text.find('\n', total) - total);
  EXPECT_NE(line.find(" " + shown + " "), std::string::npos) << shown << '\n' << line;
}

INSTANTIATE_TEST_SUITE_P(Pairs, ComparisonPdf, testing::ValuesIn(test_support::comparedPairs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComparisonPdfStatus, NotOpenedIsOneRefusedIsThree) {
  DocumentFolder folder;
  const test_support::SavedPair saved =
      test_support::savePair(folder, test_support::comparedPairs().front());
  const std::filesystem::path pdf = folder.path() / "Сравнение.pdf";
  const std::filesystem::path broken = test_support::brokenDocument(folder);
  std::ostringstream err;
  EXPECT_EQ(gui::writeComparisonPdfOf(folder.programFile(), broken, saved.other, "", pdf, err), 1);
  EXPECT_NE(err.str().find("broken.ecofee"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(pdf));

  test_support::refuseALine(saved.other);
  std::ostringstream refused;
  EXPECT_EQ(
      gui::writeComparisonPdfOf(folder.programFile(), saved.now, saved.other, "", pdf, refused), 3);
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

}  // namespace
