// `ecofee-script --compare OTHER --xlsx FILE DOCUMENT`: the workbook of the comparison read
// back by openpyxl for each pair of enterprises, and the exit statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "Compare.h"
#include "support/ComparedPairs.h"
#include "support/PdfText.h"

namespace {

using document_test::DocumentFolder;
using test_support::ComparedPair;

// The comparison sheet's cells as openpyxl reads them, by row and column (from 0); and
// how each number among them is stored: "n FORMAT".
struct Sheet {
  std::map<std::pair<int, int>, std::string> cells;
  std::map<std::pair<int, int>, std::string> stored;
};

Sheet sheetOf(const std::filesystem::path& book) {
  Sheet sheet;
  std::istringstream lines(test_support::commandOutput(
      "/usr/bin/python3 '" ECOFEE_READ_WORKBOOK "' '" + book.string() + "'"));
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    if (f.size() < 6 || f[0] != "cell") continue;
    const std::pair<int, int> at{std::stoi(f[2]), std::stoi(f[3])};
    sheet.cells[at] = f[5];
    sheet.stored[at] = f[4] + (f.size() > 6 ? " " + f[6] : "");
  }
  return sheet;
}

// Money stored as a number in roubles and kopecks, grouped; an amount as a number with
// its decimals, or the two half-years' amounts as a text ("1,500000 / 2,000000").
void expectStoredAsNumbers(const Sheet& sheet, int row) {
  constexpr int kFirstAmount = 2;
  constexpr int kFirstMoney = 5;
  constexpr int kReasons = 10;
  for (int c = kFirstAmount; c < kReasons; ++c) {
    const auto stored = sheet.stored.find({row, c});
    if (stored == sheet.stored.end()) continue;
    if (c >= kFirstMoney) {
      EXPECT_EQ(stored->second, "n #,##0.00") << row << ":" << c;
    } else if (stored->second.starts_with("s")) {
      EXPECT_NE(sheet.cells.at({row, c}).find(" / "), std::string::npos) << row << ":" << c;
    } else {
      EXPECT_TRUE(stored->second.starts_with("n 0.000000")) << row << ":" << c << stored->second;
    }
  }
}

class CompareOption : public testing::TestWithParam<ComparedPair> {};

TEST_P(CompareOption, TheWorkbookListsEachChangeWithItsReasons) {
  const ComparedPair& pair = GetParam();
  DocumentFolder folder;
  const test_support::SavedPair saved = test_support::savePair(folder, pair);
  const std::filesystem::path book = folder.path() / "Сравнение.xlsx";
  std::ostringstream err;
  ASSERT_EQ(
      script::writeComparison(folder.programFile(), saved.now, saved.other, saved.rates, book, err),
      0)
      << err.str();
  const Sheet sheet = sheetOf(book);
  const auto& cells = sheet.cells;
  // The heading's three lines and a blank, the header, then "Итого".
  constexpr int kTotal = 5;
  ASSERT_EQ(cells.at({kTotal, 0}), "Итого");
  std::vector<std::string> rows;
  for (int r = kTotal; cells.contains({r, 0}) || cells.contains({r, 1}); ++r) {
    expectStoredAsNumbers(sheet, r);
    if (r == kTotal || !cells.contains({r, 0})) continue;  // the total and the rounding
    rows.push_back(cells.at({r, 0}) + ", " + cells.at({r, 1}) + ": " + cells.at({r, 10}));
    // The change split in two parts that add up to it.
    EXPECT_NEAR(std::stod(cells.at({r, 8})) + std::stod(cells.at({r, 9})),
                std::stod(cells.at({r, 7})), 0.005)
        << rows.back();
  }
  EXPECT_EQ(rows, pair.rows);
  // The total is the change of the two summaries' grand totals.
  EXPECT_NEAR(std::stod(cells.at({kTotal, 7})), test_support::summariesChange(folder, saved),
              0.005);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CompareOption, testing::ValuesIn(test_support::comparedPairs()),
                         [](const auto& info) { return std::string(info.param.name); });

// The exit statuses of a comparison that is not written, or written with refused lines.
TEST(CompareOptionStatus, NotOpenedIsOneRefusedIsThree) {
  DocumentFolder folder;
  const test_support::SavedPair saved =
      test_support::savePair(folder, test_support::comparedPairs().front());
  const std::filesystem::path book = folder.path() / "Сравнение.xlsx";
  const std::filesystem::path broken = test_support::brokenDocument(folder);
  std::ostringstream err;
  EXPECT_EQ(script::writeComparison(folder.programFile(), saved.now, broken, "", book, err), 1);
  EXPECT_NE(err.str().find("broken.ecofee"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(book));
  EXPECT_EQ(script::writeComparison(folder.programFile(), saved.now, saved.other, "",
                                    folder.path() / "no" / "book.xlsx", err),
            1);
  EXPECT_EQ(
      script::writeComparison(folder.programFile(), saved.now, saved.other, "", saved.other, err),
      1);

  test_support::refuseALine(saved.now);
  std::ostringstream refused;
  EXPECT_EQ(
      script::writeComparison(folder.programFile(), saved.now, saved.other, "", book, refused), 3);
  EXPECT_TRUE(std::filesystem::exists(book));
  EXPECT_NE(refused.str().find("отклоненные действия"), std::string::npos) << refused.str();
}

}  // namespace
