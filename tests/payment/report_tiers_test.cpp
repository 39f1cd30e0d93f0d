// What the reports charge, row by row: the tiers against the limits, the coefficients,
// the limit errors.
#include <gtest/gtest.h>

#include "PaymentHarness.h"

namespace {

using payment_test::PaymentHarness;
using Strings = std::vector<std::string>;

// One substance of each tiered report, rated 10 roubles a tonne; K = 1,2 × 1,6 = 1.92.
const std::vector<payment::RateRecord> kRates = {{0, 0, 10, 0}, {97, 1, 10, 0}};

// One row of the split: a tonnage, the two limits as typed, and the roubles expected in each tier.
// The limits are text so that an empty cell and a decimal comma go through the grid as a user
// enters them.
struct Tiers {
  const char* name;
  double amount;
  const char* permitted;  // ПДВ or ПДС as typed, "" for an empty cell
  const char* agreed;     // ВСВ or ВСС
  // Fees in roubles, not tonnes: within the permitted amount, between the two limits, and above
  // both.
  double norm, lim, over;
};

class ThreeTiers : public ::testing::TestWithParam<Tiers> {};

// The same amount and limits go into the air, water and runoff reports, whose rates are equal, so
// one set of expected sums serves all three.
TEST_P(ThreeTiers, SplitTheAmountInTheAirAndWaterReports) {
  const Tiers& c = GetParam();
  PaymentHarness p(kRates);
  p.open([&c](core::Totals& t) {
    // Main feeds the air and water reports, while the runoff report has its own amounts in Runoff.
    t.Main[0] = c.amount;
    t.Main[97] = c.amount;
    t.Runoff[97] = c.amount;
  });
  std::filesystem::create_directory(p.h.folder() / "out");
  // Column 1 of each grid takes the permitted limit and column 2 the agreed one. The quotes keep
  // an empty limit as an argument of its command. The answer to the folder dialog stands before
  // the click that opens the dialog.
  p.run(
      "select Form4.PageControl1 Воздух\n"
      "cell Form4.StringGrid1 1 0 \"" +
      std::string(c.permitted) + "\"\n" + "cell Form4.StringGrid1 2 0 \"" + c.agreed + "\"\n" +
      "select Form4.PageControl1 Вода\n" + "cell Form4.StringGrid2 1 0 \"" + c.permitted + "\"\n" +
      "cell Form4.StringGrid2 2 0 \"" + c.agreed + "\"\n" +
      "select Form4.PageControl1 \"Неорганизованный сброс\"\n" + "cell Form4.StringGrid4 1 0 \"" +
      c.permitted + "\"\n" + "cell Form4.StringGrid4 2 0 \"" + c.agreed + "\"\n" + "dialog ok " +
      (p.h.folder() / "out").string() + "\nclick Form4.BitBtn1");
  // Matrix rows 0, 2 and 3 hold the air, water and runoff sums; the columns are the three tiers
  // and then their total.
  for (std::size_t row : {0u, 2u, 3u}) {
    const auto& m = p.form4().matrix()[row];
    EXPECT_DOUBLE_EQ(m[0], c.norm) << "row " << row;
    EXPECT_DOUBLE_EQ(m[1], c.lim) << "row " << row;
    EXPECT_DOUBLE_EQ(m[2], c.over) << "row " << row;
    EXPECT_DOUBLE_EQ(m[3], c.norm + c.lim + c.over) << "row " << row;
  }
}

// AmountBetween, at 19.2 roubles a tonne: the first 0.4 t cost 7.68, the next 0.2 t five times the
// rate, 19.2, and the last 0.4 t twenty-five times, 192. An agreed limit below the permitted one
// caps the first tier and leaves the second empty: with 0.6 and 0.4, 0.4 t cost 7.68 and 0.6 t
// cost 288. An empty agreed limit counts as zero, so PermittedOnly puts the whole tonne in the top
// tier.
INSTANTIATE_TEST_SUITE_P(
    Limits, ThreeTiers,
    ::testing::Values(Tiers{"BothEmpty", 1, "", "", 0, 0, 480},  // 25 × 10 × 1.92 × 1
                      Tiers{"BothAtTheAmount", 1, "1", "1", 19.2, 0, 0},
                      Tiers{"AmountBetween", 1, "0,4", "0,6", 7.68, 19.2, 192},
                      Tiers{"AgreedBelowPermitted", 1, "0,6", "0,4", 7.68, 0, 288},
                      Tiers{"PermittedOnly", 1, "0,4", "", 0, 0, 480},
                      Tiers{"AgreedOnly", 1, "", "0,5", 0, 48, 240},
                      Tiers{"BelowBoth", 0.3, "0,4", "0,6", 5.76, 0, 0},
                      // limits are rounded to 6 decimals before the split
                      Tiers{"LimitRoundedUp", 1, "0,9999996", "0,9999996", 19.2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LimitErrors, AreShownOncePerReportInEachReportThatHasOne) {
  PaymentHarness p({{0, 0, 10, 0}, {1, 0, 10, 0}, {97, 1, 10, 0}, {98, 1, 10, 0}});
  // Two substances per report, so that a box can name several rows and a faulty row can stand
  // beside a good one.
  p.open([](core::Totals& t) {
    t.Main[0] = t.Main[1] = t.Main[97] = t.Main[98] = 1;
    t.Runoff[97] = t.Runoff[98] = 1;
  });
  std::filesystem::create_directory(p.h.folder() / "out");
  const std::string out = p.run(
      "select Form4.PageControl1 Воздух\n"
      "cell Form4.StringGrid1 1 0 0,5\ncell Form4.StringGrid1 1 1 0,5\n"
      "select Form4.PageControl1 Вода\n"
      "cell Form4.StringGrid2 1 1 2\ncell Form4.StringGrid2 2 1 1\n"
      "select Form4.PageControl1 \"Неорганизованный сброс\"\n"
      "cell Form4.StringGrid4 2 0 1\n"  // ВСС typed, ПДС empty: no error
      "cell Form4.StringGrid4 1 1 0,3\n"
      "dialog ok " +
      (p.h.folder() / "out").string() + "\nclick Form4.BitBtn1");
  // An empty ВСВ counts as below a typed ПДВ, so both air rows are named in one box. The boxes
  // come in the order of the reports. The last one appears because this test copies no template
  // into the folder.
  EXPECT_EQ(out,
            "message \"Ошибка в расчете!\\rВоздух: ВСВ меньше ПДВ\"\n"
            "where \"Оксид азота\\nОксид серы\"\n"  // every row whose ВСВ lies below its ПДВ
            "message \"Ошибка в расчете!\\rВода: ВСС меньше ПДС\"\n"
            "where \"БПК полн.\"\n"
            "message \"Ошибка в расчете!\\rНеорганизованный сброс: ВСС меньше ПДС\"\n"
            "where \"БПК полн.\"\n"
            "message \"Файл  rasch.dat  не найден!\"\n");
  // The rows after the error are charged as the split says.
  EXPECT_DOUBLE_EQ(p.form4().matrix()[0][2], 960);
}

TEST(Coefficients, ResortZoneDoublesTheFeesAndAddsItsNote) {
  PaymentHarness p(kRates);
  p.open([](core::Totals& t) { t.Main[0] = 1; });
  std::filesystem::create_directory(p.h.folder() / "out");
  p.run(
      "select Form4.PageControl1 Воздух\ntype Form4.Edit1 1,25\ntype Form4.Edit5 2\n"
      "click Form4.CheckBox8\n"
      "dialog ok " +
      (p.h.folder() / "out").string() + "\nclick Form4.BitBtn1");
  // No limits are typed, so the whole tonne is charged at 25 times the rate: 250 × 1.25 × 2 × 2 =
  // 1250.
  EXPECT_DOUBLE_EQ(p.form4().matrix()[0][2], 25 * 10 * 1.25 * 2 * 2.0);
  const Strings page = p.page("out/расчет - атмосфера.html");
  // The notes are found by counting back from the end of the list, which puts the resort note
  // last.
  const auto notes = std::find(page.begin(), page.end(), "</ul>") - 3;
  EXPECT_EQ(notes[0],
            "<li>Коэффициент, учитывающий экологические факторы (состояние атмосферного "
            "воздуха) &#150; 1,25");
  EXPECT_EQ(notes[1],
            "<li>Дополнительный коэффициент при выбросе за загрязняющих веществ в атмосферный "
            "воздух городов &#150; 2");
  EXPECT_EQ(notes[2],
            "<li>Коэффициент для особо охраняемых природных территории, в том числе "
            "лечебно-оздоровительных местностей и курортов &#150; 2,0");

  // The other reports take their own ecological coefficient; the mobile sources the air one.
  const Strings water = p.page("out/расчет - вода.html");
  EXPECT_NE(std::find(water.begin(), water.end(),
                      "<li>Коэффициент, учитывающий экологические факторы &#150; 1,6"),
            water.end());
  const Strings mobile = p.page("out/расчет - передвижные источники.html");
  EXPECT_NE(std::find(mobile.begin(), mobile.end(),
                      "<li>Коэффициент, учитывающий экологические факторы &#150; 1,25"),
            mobile.end());
}

TEST(Coefficients, WithoutTheResortZoneTheNotesHaveTwoLines) {
  PaymentHarness p(kRates);
  p.open([](core::Totals& t) { t.Main[0] = 1; });
  std::filesystem::create_directory(p.h.folder() / "out");
  p.run("dialog ok " + (p.h.folder() / "out").string() + "\nclick Form4.BitBtn1");
  const Strings page = p.page("out/расчет - отходы.html");
  const auto open = std::find(page.begin(), page.end(),
                              "</table><font style=\"font-size: 12 pt\"><p>Примечание:<br><ul "
                              "type=1>");
  // Checked before indexing: open[1] and open[2] are the two notes, so the list must close at
  // open[3].
  ASSERT_NE(open, page.end());
  EXPECT_EQ(open[3], "</ul>");
}

// For substance 97 category 3 replaces category 1, but the second record of category 3 does not
// replace the first: the rate is 200, not 999. The fees are 9600 and 2400 roubles, 12000 together.
TEST(RunoffRates, ALaterCategoryReplacesAnEarlierOne) {
  PaymentHarness p({{97, 1, 100, 0}, {97, 3, 200, 0}, {97, 3, 999, 0}, {98, 5, 50, 0}});
  p.open([](core::Totals& t) {
    t.Runoff[97] = 1;
    t.Runoff[98] = 1;
  });
  std::filesystem::create_directory(p.h.folder() / "out");
  p.run("dialog ok " + (p.h.folder() / "out").string() + "\nclick Form4.BitBtn1");
  EXPECT_DOUBLE_EQ(p.form4().matrix()[3][2], 25 * 200 * 1.92 + 25 * 50 * 1.92);
}

TEST(EmptyReports, HaveTheirHeadersAndZeroSums) {
  PaymentHarness p(kRates);
  p.open([](core::Totals&) {});
  std::filesystem::create_directory(p.h.folder() / "out");
  p.run("dialog ok " + (p.h.folder() / "out").string() + "\nclick Form4.BitBtn1");
  const Strings air = p.page("out/расчет - атмосфера.html");
  // The size is asserted first because the lines below are read by position. With no substance
  // rows the closing part follows the header at once, at index 22 here and at 17 in the shorter
  // mobile page.
  ASSERT_EQ(air.size(), 33u);  // 22 lines of frame and header, 11 closing lines
  EXPECT_EQ(air[22], "</table><font style=\"font-size: 12 pt\"><p>Примечание:<br><ul type=1>");
  EXPECT_EQ(air[27], "<tr><td><b><div align=right>Всего по предпиятию &#150;<td><b>0 руб.");
  EXPECT_EQ(air[29], "<tr><td><div align=right>за предельно допустимые выбросы &#150;<td>0 руб.");
  const Strings mobile = p.page("out/расчет - передвижные источники.html");
  EXPECT_EQ(mobile[17], "</table><font style=\"font-size: 12 pt\"><p>Примечание:<br><ul type=1>");
  for (const auto& row : p.form4().matrix()) {
    for (double cell : row) EXPECT_EQ(cell, 0);
  }
}

TEST(WasteReport, NamesTheHazardClassOfEachCategory) {
  PaymentHarness p({{67, 7, 1, 1}, {63, 3, 1, 1}, {64, 4, 1, 1}, {65, 5, 1, 1}, {66, 6, 1, 1}});
  p.open([](core::Totals& t) {
    for (std::size_t i = 63; i <= 67; ++i) t.Main[i] = 1;
  });
  std::filesystem::create_directory(p.h.folder() / "out");
  p.run("dialog ok " + (p.h.folder() / "out").string() + "\nclick Form4.BitBtn1");
  Strings classes;
  for (const auto& line : p.page("out/расчет - отходы.html")) {
    // The prefix is 12 characters long, so a line of at most 15 leaves up to three, enough for
    // "III"; longer centred cells are passed over.
    if (line.rfind("<td><center>", 0) == 0 && line.size() <= 15) classes.push_back(line.substr(12));
  }
  EXPECT_EQ(classes, (Strings{"I", "II", "III", "IV", "V"}));
  // The grid on the form lists the wastes in the same order as the page.
  EXPECT_EQ(p.column(p.form4().StringGrid3, 0),
            (Strings{"ТБО", "Обрезки пиломатериалов", "Опилки, стружка", "Крупные обрезки",
                     "Обрезки фанеры"}));
}

}  // namespace
