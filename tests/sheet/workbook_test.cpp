// The workbook read back by an independent reader (openpyxl under Debian's own Python):
// every cell of every sheet against the ledger it was written from.
#include "sheet/Workbook.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "payment/Format.h"
#include "payment/HandedText.h"
#include "payment/ReportFixture.h"
#include "payment/Texts.h"
#include "sheet/Book.h"
#include "support/MobilePage.h"
#include "support/ScopedEnv.h"

namespace {

using payment::FeeLedger;

// One cell as the reader reports it. The value stays text for numbers too, and expectNumber
// converts it.
struct Cell {
  bool number = false;
  std::string value;  // a text, or the number as Python writes a float
  std::string format;
};

struct Book {
  std::vector<std::pair<std::string, std::string>> sheets;  // name, frozen pane
  std::map<std::tuple<std::string, int, int>, Cell> cells;
  std::set<std::string> merged;  // "sheet range"
  // By sheet: how it prints (orientation, paper, fit wide and tall, titles, area), its
  // header's and its footer's parts (left, centre, right).
  std::map<std::string, std::vector<std::string>> print, header, footer;

  const Cell* at(const std::string& sheet, int row, int col) const {
    const auto it = cells.find({sheet, row, col});
    return it == cells.end() ? nullptr : &it->second;
  }
};

// Empty fields are kept, so positions stay fixed: n tabs give n + 1 fields. Even an empty line
// gives one field, which is why read may look at f[0] unchecked.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    out.push_back(line.substr(start, tab - start));
  }
  out.push_back(line.substr(start));
  return out;
}

// Works in one pass, so an escaped backslash followed by n comes out as a backslash and an n, not
// as a line break. A single backslash at the very end is kept.
std::string unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      out += text[++i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

Book read(const std::filesystem::path& file) {
  const std::string command =
      "/usr/bin/python3 " + std::string(ECOFEE_READ_WORKBOOK) + " '" + file.string() + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  Book book;
  std::string all;
  std::array<char, 4096> chunk{};
  for (std::size_t n; (n = fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;) {
    all.append(chunk.data(), n);
  }
  std::istringstream lines(all);
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> f = fields(line);
    if (f[0] == "sheet") book.sheets.emplace_back(f[1], f[2]);
    if (f[0] == "merged") book.merged.insert(f[1] + " " + f[2]);
    if (f[0] == "print") book.print[f[1]] = {f.begin() + 2, f.end()};
    if (f[0] == "header") book.header[f[1]] = {f.begin() + 2, f.end()};
    if (f[0] == "footer") book.footer[f[1]] = {f.begin() + 2, f.end()};
    if (f[0] == "cell") {
      Cell c{.number = f[4] == "n", .value = unescaped(f[5]), .format = f.size() > 6 ? f[6] : ""};
      book.cells[{f[1], std::stoi(f[2]), std::stoi(f[3])}] = c;
    }
  }
  return book;
}

// A cell's name in the sheet's letters, from its row and column counted from 0 ("B3").
std::string cellName(int row, int col) {
  std::string letters;
  for (int c = col + 1; c > 0; c = (c - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  }
  return letters + std::to_string(row + 1);
}

// Money grouped by thousands, other numbers plain.
std::string numberFormat(std::uint8_t decimals, bool money) {
  std::string format = money ? "#,##0" : "0";
  if (decimals > 0) format.append(1, '.').append(decimals, '0');
  return format;
}

bool isMoney(payment::LedgerColumn column) {
  using C = payment::LedgerColumn;
  return column == C::Rate || column == C::LimitRate || column == C::Fee || column == C::Total;
}

void expectNumber(const Book& book, const std::string& sheet, int row, int col, double value,
                  std::uint8_t decimals, bool money = true) {
  const Cell* c = book.at(sheet, row, col);
  ASSERT_NE(c, nullptr) << sheet << " " << row << ":" << col;
  EXPECT_TRUE(c->number) << sheet << " " << row << ":" << col << " " << c->value;
  EXPECT_EQ(std::strtod(c->value.c_str(), nullptr), payment::roundedTo(value, decimals))
      << sheet << " " << row << ":" << col;
  EXPECT_EQ(c->format, numberFormat(decimals, money)) << sheet << " " << row << ":" << col;
}

void expectText(const Book& book, const std::string& sheet, int row, int col,
                const std::string& text) {
  const Cell* c = book.at(sheet, row, col);
  ASSERT_NE(c, nullptr) << sheet << " " << row << ":" << col << " " << text;
  EXPECT_FALSE(c->number);
  EXPECT_EQ(c->value, text) << sheet << " " << row << ":" << col;
}

// The rows of the summary table start under its heading "Отчет".
void expectSummary(const Book& book, const FeeLedger& ledger,
                   const payment::OutputHeading& heading) {
  const std::string s(sheet::kSummarySheet);
  int row = 1;
  for (const payment::HeadingLine& line : heading.lines()) {
    expectText(book, s, row, 0, line.label);
    if (line.coefficient) {
      // As typed: "1,2" is 1.2 shown with one decimal.
      const std::size_t comma = line.text.find(',');
      const auto decimals =
          static_cast<std::uint8_t>(comma == std::string::npos ? 0 : line.text.size() - comma - 1);
      std::string point = line.text;
      if (comma != std::string::npos) point[comma] = '.';
      expectNumber(book, s, row++, 1, std::strtod(point.c_str(), nullptr), decimals, false);
    } else {
      expectText(book, s, row++, 1, line.text);
    }
  }
  row += 2;
  const std::string titles = "$" + std::to_string(row + 1) + ":$" + std::to_string(row + 1);
  EXPECT_EQ(book.print.at(s).at(0), "portrait");
  EXPECT_EQ(book.print.at(s).at(4), titles);  // the summary's own header row
  EXPECT_EQ(book.print.at(s).at(2), "1");
  EXPECT_EQ(book.print.at(s).at(3), "0");
  EXPECT_TRUE(book.print.at(s).at(5).starts_with("$A$1:$E$")) << book.print.at(s).at(5);
  EXPECT_EQ(book.header.at(s).at(0), heading.details.name);
  expectText(book, s, row++, 0, "Отчет");
  for (std::size_t r = 0; r < payment::kSummaryRows; ++r, ++row) {
    expectText(book, s, row, 0, std::string(payment::kSummaryRowNames[r]));
    for (std::size_t col = 0; col <= payment::kRowTotal; ++col) {
      expectNumber(book, s, row, static_cast<int>(col) + 1, ledger.matrix[r][col], 2);
    }
  }
}

// What no rate charges, under its heading below the summary: the medium, the name, then
// each amount and its unit; no heading when there is nothing.
void expectUnrated(const Book& book, const FeeLedger& ledger) {
  const std::string s(sheet::kSummarySheet);
  int heading = -1;
  for (const auto& [where, cell] : book.cells) {
    if (std::get<0>(where) == s && std::get<2>(where) == 0 &&
        cell.value == payment::kUnratedHeading) {
      heading = std::get<1>(where);
    }
  }
  if (ledger.unrated.empty()) {
    EXPECT_EQ(heading, -1);
    return;
  }
  ASSERT_GE(heading, 0) << "no heading of the substances without a rate";
  int row = heading + 1;
  for (const payment::UnratedSubstance& substance : ledger.unrated) {
    expectText(book, s, row, 0, std::string(substance.medium));
    expectText(book, s, row, 1, payment::corrected(std::string(substance.name)));
    int col = 2;
    for (const payment::UnratedAmount& a : substance.amounts) {
      expectNumber(book, s, row, col++, a.value, 6, false);
      std::string unit(a.unit);
      if (!a.period.empty()) unit.append(", ").append(a.period);
      expectText(book, s, row, col++, unit);
    }
    EXPECT_EQ(book.at(s, row, col), nullptr);
    ++row;
  }
  EXPECT_EQ(book.at(s, row, 0), nullptr);
}

void expectTables(const Book& book, const FeeLedger& ledger, const std::string& enterprise) {
  std::size_t k = 1;
  for (const payment::ReportLedger& report : ledger.reports) {
    bool first = true;
    for (const payment::LedgerTable& table : report.tables) {
      const std::string s(table.name());
      ASSERT_LT(k, book.sheets.size());
      EXPECT_EQ(book.sheets[k++], std::make_pair(s, std::string("A4")));
      const Cell* title = book.at(s, 0, 0);
      ASSERT_NE(title, nullptr);
      EXPECT_TRUE(title->value.starts_with(payment::handedText(report.title)));
      for (const std::string& warning : report.warnings) {
        EXPECT_NE(title->value.find(warning), std::string::npos) << title->value;
      }
      // Both header rows' cells where the declaration places them, those spanning more than
      // one cell merged over exactly what they span, and no other range merged.
      std::set<std::string> merged;
      for (const payment::HeaderCell& cell : table.header()) {
        expectText(book, s, 1 + cell.row, cell.first, payment::handedText(cell.html));
        if (cell.rows > 1 || cell.colSpan() > 1) {
          merged.insert(s + " " + cellName(1 + cell.row, cell.first) + ":" +
                        cellName(cell.row + cell.rows, cell.last));
        }
      }
      std::set<std::string> sheetMerged;
      for (const std::string& range : book.merged) {
        // A range has no blank; the rest of a longer sheet's name would.
        if (range.starts_with(s + " ") && range.find(' ', s.size() + 1) == std::string::npos) {
          sheetMerged.insert(range);
        }
      }
      EXPECT_EQ(sheetMerged, merged);
      int row = 3;
      for (const payment::LedgerRow& r : table.rows) {
        for (std::size_t c = 0; c < r.cells.size(); ++c) {
          const payment::LedgerCell& cell = r.cells[c];
          if (cell.isNumber()) {
            expectNumber(book, s, row, static_cast<int>(c), cell.value, cell.decimals,
                         isMoney(cell.column));
          } else {
            expectText(book, s, row, static_cast<int>(c), payment::corrected(cell.text));
          }
        }
        ++row;
      }
      for (std::size_t c = 0; c < table.columns().size(); ++c) {
        EXPECT_EQ(book.at(s, row, static_cast<int>(c)), nullptr) << s << " after the rows";
      }
      const int valueCol = static_cast<int>(table.columns().size()) - 1;
      int lastRow = row - 1;
      if (first) {
        // Each note's text, and its coefficient as a number right of it.
        for (std::size_t n = 0; n < report.notes.size(); ++n) {
          const int noteRow = row + 2 + static_cast<int>(n);
          expectText(book, s, noteRow, 0, payment::handedText(report.notes[n].text));
          const Cell* typed = book.at(s, noteRow, valueCol);
          ASSERT_NE(typed, nullptr) << s << " note " << n;
          EXPECT_TRUE(typed->number) << typed->value;
        }
        // The grand total and the sums, each right of its label, after the notes.
        int sumsRow = row + 5 + (report.resort ? 1 : 0);
        expectText(book, s, sumsRow, valueCol - 1,
                   payment::handedText(payment::texts::kGrandTotalLabel));
        expectNumber(book, s, sumsRow++, valueCol, report.grandTotal, 2);
        for (const payment::LedgerSum& sum : report.sums) {
          expectText(book, s, sumsRow, valueCol - 1, payment::handedText(sum.label));
          expectNumber(book, s, sumsRow++, valueCol, sum.value, 2);
        }
        lastRow = sumsRow - 1;
      }
      // Printed on A4 one page wide, landscape as the PDF prints the report, the header
      // rows on every page, the title, the table and the lists below it.
      const std::string area = "$A$1:$" + std::string(1, static_cast<char>('A' + valueCol)) + "$" +
                               std::to_string(lastRow + 1);
      EXPECT_EQ(book.print.at(s),
                (std::vector<std::string>{payment::printedAcross(report) ? "landscape" : "portrait",
                                          "9", "1", "0", "$2:$3", area}));
      EXPECT_EQ(book.header.at(s),
                (std::vector<std::string>{enterprise, "-", payment::handedText(report.title)}));
      EXPECT_EQ(book.footer.at(s), (std::vector<std::string>{"-", "Страница &P из &N", "-"}));
      first = false;
    }
  }
  EXPECT_EQ(k, book.sheets.size());
}

class Workbook : public testing::Test {
 protected:
  std::filesystem::path file() const { return p.h.folder() / "fee.xlsx"; }

  void writeAndCheck(const FeeLedger& ledger) {
    payment::OutputHeading heading{
        .details = {.name = "ООО «Ромашка»", .inn = "7701234567", .year = "2026", .period = "год"},
        .made = payment::outputClock(),
        .rateFile = "cena.dat",
        .inflation = "1,2"};
    ASSERT_EQ(sheet::writeWorkbook(file().string(), ledger, heading), "");
    const Book book = read(file());
    ASSERT_FALSE(book.sheets.empty()) << "the reader read nothing";
    EXPECT_EQ(book.sheets[0].first, sheet::kSummarySheet);
    for (const auto& [name, frozen] : book.sheets) {
      const auto characters = std::count_if(name.begin(), name.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
      });
      EXPECT_LE(static_cast<std::size_t>(characters), sheet::kMaxSheetName) << name;
    }
    expectSummary(book, ledger, heading);
    expectUnrated(book, ledger);
    expectTables(book, ledger, heading.details.name);
    // The pages' typos and double blanks are the pages' own.
    for (const auto& [where, cell] : book.cells) {
      for (const payment::Correction& c : payment::kCorrections) {
        EXPECT_EQ(cell.value.find(c.typed), std::string::npos) << cell.value;
      }
      EXPECT_EQ(cell.value.find("  "), std::string::npos) << cell.value;
    }
    read_ = book;
  }

  Book read_;

  // Declared ahead of p, so it is constructed before the harness and destroyed after it.
  test_support::ScopedEnv epoch_{"SOURCE_DATE_EPOCH", "1767225600"};
  payment_test::PaymentHarness p{payment_test::kFixtureRates};
};

TEST_F(Workbook, HoldsEveryCellOfTheFixtureEnterprise) {
  payment_test::openFixture(p);
  p.run(std::string(payment_test::kFixtureLimits) + "click Form4.CheckBox8\n");
  writeAndCheck(p.form4().feeLedger());
}

// Nothing rated: every table sheet has its title and header rows only.
TEST_F(Workbook, HoldsOnlyTheHeadersOfAnEnterpriseWithNoRatedSubstance) {
  p.setRates({});
  // One amount without a rate, so the enterprise is not empty and still no table gets a row. The
  // loop below makes sure of that before the workbook is written.
  p.open([](core::Totals& t) { t.Main[0] = 1; });
  const FeeLedger ledger = p.form4().feeLedger();
  for (const payment::ReportLedger& r : ledger.reports) {
    for (const payment::LedgerTable& t : r.tables) EXPECT_TRUE(t.rows.empty());
  }
  writeAndCheck(ledger);
}

// A ledger of a thousand rows, as no window lists, written and read back whole.
TEST_F(Workbook, HoldsAThousandRows) {
  payment_test::openFixture(p);
  FeeLedger ledger = p.form4().feeLedger();
  payment::LedgerTable& air = ledger.reports.front().tables.front();
  // A copy, not a reference, because the rows are cleared on the next line.
  const payment::LedgerRow model = air.rows.front();
  air.rows.clear();
  for (int i = 0; i < 1000; ++i) {
    payment::LedgerRow row = model;
    row.gridRow = i;
    for (payment::LedgerCell& cell : row.cells) {
      // Gives each row other numbers, with more digits than a cell shows, so that the rounding is
      // tested too. The report's totals stay as they were; the check compares them with the ledger
      // and does not add up rows.
      if (cell.isNumber()) cell.value = cell.value * (i + 1) + 1e-7 * i;
    }
    air.rows.push_back(std::move(row));
  }
  writeAndCheck(ledger);
}

// The fixture's substances without a rate, and a waste placed by half-years without one.
TEST_F(Workbook, ListsWhatNoRateChargesUnderTheSummary) {
  payment_test::openFixture(p);
  p.open(payment_test::fixtureWithUnratedWaste);
  const FeeLedger ledger = p.form4().feeLedger();
  ASSERT_GE(ledger.unrated.size(), 3U);
  writeAndCheck(ledger);
  const payment::UnratedSubstance& last = ledger.unrated.back();
  EXPECT_EQ(last.name, "Строительные отходы");
  EXPECT_EQ(last.amounts.size(), 2U);
}

// The mixed fleet's diesel in two rows of its sheet, "ЕСТЬ" before "НЕТ".
TEST_F(Workbook, HoldsEachControlStateOfTheMixedFleet) {
  testing_support::Harness fleet;
  testing_support::runScenario(fleet, "mixed_fleet");
  writeAndCheck(fleet.program().form4.feeLedger());
  const std::string s = "Передвижные источники";
  std::vector<std::tuple<std::string, std::string, std::string>> diesel;
  for (int row = 3; read_.at(s, row, 0) != nullptr; ++row) {
    if (read_.at(s, row, 0)->value != "Дизельное топливо") continue;
    diesel.emplace_back(read_.at(s, row, 0)->value, read_.at(s, row, 1)->value,
                        read_.at(s, row, 2)->value);
  }
  EXPECT_EQ(diesel,
            (std::vector<std::tuple<std::string, std::string, std::string>>{
                {"Дизельное топливо", "ЕСТЬ", "21.0"}, {"Дизельное топливо", "НЕТ", "14.2"}}));
}

// A folder that does not exist: nothing written, and the reason told.
TEST_F(Workbook, TellsWhyItWasNotWritten) {
  payment_test::openFixture(p);
  // The missing parent folder makes the write fail, and the writer must not create it on the way.
  const std::string error =
      sheet::writeWorkbook((p.h.folder() / "no" / "fee.xlsx").string(), p.form4().feeLedger(), {});
  EXPECT_NE(error, "");
  EXPECT_FALSE(std::filesystem::exists(p.h.folder() / "no"));
}

// A sheet's name is held to the library's rules and refused in our words: too long, a
// character the reader does not take, a name used twice.
struct SheetName {
  const char* name;
  std::string first;
  std::string second;
  std::string reason;
};

class RefusedSheetName : public Workbook, public testing::WithParamInterface<SheetName> {};

TEST_P(RefusedSheetName, TellsWhy) {
  const SheetName& c = GetParam();
  const std::string written = sheet::writeBook(file().string(), 0, "", [&c](sheet::Book& book) {
    book.sheet(c.first);
    book.sheet(c.second);
  });
  EXPECT_NE(written.find(c.reason), std::string::npos) << written;
  EXPECT_FALSE(std::filesystem::exists(file()));
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedSheetName,
    testing::Values(
        SheetName{"TooLong", "Сводка", std::string(32, 'x'), "слишком длинное имя листа"},
        SheetName{"ACharacterRefused", "Сводка", "Вода: итог", "недопустимое имя листа Вода: итог"},
        SheetName{"UsedTwice", "Вода", "Вода", "недопустимое имя листа Вода"}),
    [](const testing::TestParamInfo<SheetName>& info) { return std::string(info.param.name); });

}  // namespace
