// The payment window keeps the limits the user typed by substance: through window switches,
// new listings and changed rates each limit stays with its substance, and the reports
// charge against it.
#include <gtest/gtest.h>

#include "PaymentHarness.h"
#include "payment/Format.h"

namespace {

using payment::RateRecord;
using payment_test::PaymentHarness;
using Strings = std::vector<std::string>;

// "Оксид углерода" is rated first but not emitted at first; "ТБО" (63) is rated in two
// waste categories, so the yearly waste grid lists it twice.
const std::vector<RateRecord> kRates = {
    {2, 0, 10, 0}, {0, 0, 10, 0}, {3, 0, 10, 0}, {1, 0, 10, 0}, {63, 6, 10, 10}, {63, 7, 10, 10},
};

// Indices 0, 3 and 63 get an amount; 2 and 1 are rated but have none, so a case can bring them in
// later. In the order of kRates the air grid opens with "Оксид азота" in row 0 and "Бензапирен" in
// row 1.
void enterprise(core::Totals& t) {
  t.Main[0] = 1;        // Оксид азота
  t.Main[3] = 0.00001;  // Бензапирен, with 11 decimals
  t.Main[63] = 1;       // ТБО
}

// A cell line gives column, row and text. Cell 1 1 of the air grid is left empty and has to come
// back empty, not as 0. The script ends on the air tab, where some cases go on to click boxes.
const std::string kTyped =
    "select Form4.PageControl1 Воздух\n"
    "cell Form4.StringGrid1 1 0 0,4\n"
    "cell Form4.StringGrid1 2 0 0,6\n"
    "cell Form4.StringGrid1 2 1 0,00000000002\n"
    "click Form4.CheckBox8\n"
    "select Form4.PageControl1 Отходы\n"
    "cell Form4.StringGrid3 1 0 3\n"
    "cell Form4.StringGrid3 1 1 7\n"
    "select Form4.PageControl1 Воздух\n";

// Coming back from the main window activates the payment window again, and that lists the
// substances anew. Changed totals or rates show in the grids only after this.
const std::string kBack = "activate Form1\nactivate Form4";

// Runs `lines` while "Оксид азота" is not listed, then lists it again.
void whileNotListed(PaymentHarness& p, const std::string& lines) {
  // Without an amount index 0 loses its row and "Бензапирен" moves up to row 0. The check below
  // proves that the listing did change before the amount is put back.
  p.h.totals().Main[0] = 0;
  p.run(kBack + "\n" + lines);
  EXPECT_EQ(p.form4().StringGrid1.cell(0, 0), "Бензапирен");
  p.h.totals().Main[0] = 1;
  p.run(kBack);
}

// Each named row as "name|limit|limit".
Strings rows(const ui::StringGrid& grid) {
  Strings out;
  for (int row = 0; row < grid.rowCount() && !grid.cell(0, row).empty(); ++row) {
    std::string line = grid.cell(0, row);
    // The limits lie between the name and the first read-only column. An empty one leaves nothing
    // between the bars: "Бензапирен||0,00000000002".
    for (int col = 1; col < grid.colCount() && !grid.readOnly(col); ++col) {
      line += "|" + grid.cell(col, row);
    }
    out.push_back(line);
  }
  return out;
}

// The limits that a report's rows show: the cells after the name and the amount.
Strings pageLimits(const std::vector<std::string>& page, const ui::StringGrid& grid) {
  Strings out;
  // The position is carried from row to row and moves only forward, so a name listed twice, such
  // as "ТБО", is matched with its first row on the page and then with its second.
  std::size_t at = 0;
  for (int row = 0; row < grid.rowCount() && !grid.cell(0, row).empty(); ++row) {
    while (at < page.size() && page[at] != "<td>" + grid.cell(0, row)) ++at;
    // A name that the page lacks ends the list early, which makes it shorter than the expected one
    // and fails the comparison.
    if (at == page.size()) return out;
    std::string line = grid.cell(0, row);
    for (int col = 1; col < grid.colCount() && !grid.readOnly(col); ++col) {
      // The name is at `at` and the amount at `at + 1`, so the limit of column 1 is at `at + 2`.
      // The blanks that pad the number are cut off with the tag.
      const std::string& cell = page[at + 1 + static_cast<std::size_t>(col)];
      line += "|" + cell.substr(cell.find_first_not_of(' ', cell.find('>') + 1));
    }
    out.push_back(line);
    ++at;
  }
  return out;
}

// What the reports must show for the grid's limits, in their decimals.
Strings expectedLimits(const ui::StringGrid& grid, const std::vector<payment::Listed>& listed,
                       bool air) {
  Strings out;
  for (std::size_t r = 0; r < listed.size(); ++r) {
    const int row = static_cast<int>(r);
    std::string line = grid.cell(0, row);
    for (int col = 1; col < grid.colCount() && !grid.readOnly(col); ++col) {
      const std::string& text = grid.cell(col, row);
      // An empty limit must appear in the report as 0. Width 0 adds no blanks on the left, to
      // match the cells stripped by pageLimits.
      const double value = text.empty() ? 0 : core::parseNumber(text);
      line += "|" + payment::fixedPoint(value, 0, payment::massDecimals(listed[r].index, air));
    }
    out.push_back(line);
  }
  return out;
}

struct KeptCase {
  const char* name;
  std::function<void(PaymentHarness&)> act;  // after the limits were typed
  Strings air;
  Strings waste;  // the yearly grid
};

// GoogleTest finds this by its name and prints the case's name in a failure instead of the bytes
// of the struct.
void PrintTo(const KeptCase& row, std::ostream* out) {
  *out << row.name;
}

class KeptLimits : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptLimits, FollowTheirSubstanceAndReachTheReports) {
  PaymentHarness p(kRates);
  p.open(enterprise);
  p.run(kTyped + "type Form4.Edit1 1,25");
  GetParam().act(p);
  auto& f = p.form4();
  EXPECT_EQ(rows(f.StringGrid1), GetParam().air);
  EXPECT_EQ(rows(f.StringGrid3), GetParam().waste);
  EXPECT_TRUE(f.CheckBox8.checked());
  EXPECT_EQ(f.Edit1.text(), "1,25");

  std::filesystem::create_directory(p.h.folder() / "out");
  // The answer to the folder dialog has to stand before the click that opens the dialog.
  p.run("dialog ok " + (p.h.folder() / "out").string() + "\nclick Form4.BitBtn1");
  const auto page = [&p](const char* name) {
    return payment_test::pageLines(p.h.folder() / "out" / name);
  };
  // The expected limits come from the grid as it stands now, which the checks above have already
  // compared with the case. Grid and report are thus held to the same values.
  EXPECT_EQ(pageLimits(page("расчет - атмосфера.html"), f.StringGrid1),
            expectedLimits(f.StringGrid1, f.airListing(), true));
  EXPECT_EQ(pageLimits(page("расчет - отходы.html"), f.StringGrid3),
            expectedLimits(f.StringGrid3, f.wasteYearListing(), false));
}

const Strings kAirTyped = {"Оксид азота|0,4|0,6", "Бензапирен||0,00000000002"};
const Strings kWasteTyped = {"ТБО|3", "ТБО|7"};

INSTANTIATE_TEST_SUITE_P(
    Activations, KeptLimits,
    ::testing::Values(
        KeptCase{"ASwitchToTheMainWindowAndBack", [](PaymentHarness& p) { p.run(kBack); },
                 kAirTyped, kWasteTyped},
        KeptCase{"OneMoreSubstanceListedFirst",
                 [](PaymentHarness& p) {
                   // Index 2 comes first in kRates, so its row pushes the others down by one.
                   // Limits kept by row number would give it the 0,4 of "Оксид азота".
                   p.h.totals().Main[2] = 1;
                   p.run(kBack);
                 },
                 {"Оксид углерода||", "Оксид азота|0,4|0,6", "Бензапирен||0,00000000002"},
                 kWasteTyped},
        KeptCase{"ASubstanceDropsOutAndComesBack", [](PaymentHarness& p) { whileNotListed(p, ""); },
                 kAirTyped, kWasteTyped},
        KeptCase{"ANameListedTwiceInTheWasteGrid",
                 [](PaymentHarness& p) {
                   auto rates = kRates;
                   rates.push_back({125, 3, 10, 10});  // a category before both of ТБО's
                   p.setRates(rates);
                   p.h.totals().Main[125] = 1;
                   p.run(kBack);
                 },
                 kAirTyped,
                 {"Отработанные люминесцентные лампы|", "ТБО|3", "ТБО|7"}},
        KeptCase{"ACheckedBoxAndANewlyListedSubstance",
                 [](PaymentHarness& p) {
                   // The box sets the first limit to 0 in the listed rows. While it stays checked,
                   // a substance listed later has to get that 0 too, with its second limit empty.
                   p.run("click Form4.CheckBox2");
                   p.h.totals().Main[1] = 1;
                   p.run(kBack);
                   EXPECT_TRUE(p.form4().CheckBox2.checked());
                 },
                 {"Оксид азота|0|0,6", "Бензапирен|0|0,00000000002", "Оксид серы|0|"},
                 kWasteTyped},
        KeptCase{"ABoxUncheckedWhileASubstanceIsNotListed",
                 [](PaymentHarness& p) {
                   // The 0 set by the box must also be emptied for the substance that is away when
                   // the box is unchecked; the typed 0,4 does not return.
                   p.run("click Form4.CheckBox2");
                   whileNotListed(p, "click Form4.CheckBox2");
                 },
                 {"Оксид азота||0,6", "Бензапирен||0,00000000002"},
                 kWasteTyped},
        KeptCase{"ABoxCheckedWhileASubstanceIsNotListed",
                 [](PaymentHarness& p) { whileNotListed(p, "click Form4.CheckBox3"); },
                 {"Оксид азота|0,4|0", "Бензапирен||0"},
                 kWasteTyped},
        KeptCase{"TheRateFileChangedBetweenTwoActivations",
                 [](PaymentHarness& p) {
                   // The one record left for 63 is of category 7, whose row held the limit 7, yet
                   // the row shows 3: repeated names are told apart by their order in the listing,
                   // not by category.
                   p.setRates({{3, 0, 10, 0}, {0, 0, 10, 0}, {63, 7, 10, 10}});
                   p.run(kBack);
                 },
                 {"Бензапирен||0,00000000002", "Оксид азота|0,4|0,6"},
                 // listed once, ТБО is its first occurrence
                 {"ТБО|3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
