/*
 * Drives the payment window by script lines and direct actions, then reads back its grids, boxes,
 * messages and run button. Each test builds its own harness from a set of rate records, and
 * opening the window with an enterprise's totals folds the twin substances, loads the rate file
 * and fills the grids. Going to Form1 and back to Form4 activates the window again, so a test that
 * changes the rates or the file has to do that before it looks at the result. The later tests
 * cover damaged and oversized rate files and the list of substances that no rate covers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "PaymentHarness.h"

namespace {

using payment::RateRecord;
using payment_test::PaymentHarness;
using Strings = std::vector<std::string>;

// The text ends with a line break, so the output of two activations is this string twice.
const std::string kDamaged = "message \"Файл с ценами не найден или поврежден!\"\n";

// Categories interleaved in the file; 0 rated twice in the air; 2 rated, never emitted;
// the twins 59 and 106 rated under their own index too.
const std::vector<RateRecord> kRates = {
    {0, 0, 35, 0},        {97, 1, 366, 0}, {63, 6, 248.4, 248.4}, {2, 0, 5, 0},    {52, 0, 100, 0},
    {125, 3, 1739, 1739}, {59, 0, 100, 0}, {0, 0, 35, 0},         {99, 1, 551, 0}, {106, 1, 551, 0},
    {64, 7, 15, 15},      {91, 2, 2.5, 0}, {116, 0, 80, 0},       {43, 0, 80, 0},
};

// 59, 106 and 43 are twins whose amounts move to 52, 99 and 116. 125 has an amount only in the
// first half-year, which puts it in the half-year grid but not in the yearly one. 64 is rated but
// has zero amounts, so it gets no row.
void enterprise(core::Totals& t) {
  t.Main[0] = 1;
  t.Main[52] = 0.1;
  t.Main[59] = 0.2;
  t.Main[43] = 0.5;
  t.Main[97] = 2;
  t.Main[106] = 0.5;
  t.Main[63] = 3;
  t.WasteHalf2[63] = 1;
  t.WasteHalf1[125] = 4;
  t.Main[64] = 0;
  t.WasteHalf2[64] = 0;
  t.Runoff[97] = 0.5;
  t.Runoff[104] = 0.2;  // rated by no category
}

TEST(PaymentWindow, ListsRatedSubstancesWithAmountsInFileOrder) {
  PaymentHarness p(kRates);
  EXPECT_EQ(p.open(enterprise), "");
  auto& f = p.form4();
  // The air records in file order are 0, 2, 52, 59, 0, 116, 43. 2 has no amount, and 59 and 43 are
  // empty once folded, which leaves 0, 52, 0 and 116; the repeated 0 keeps both its rows.
  EXPECT_EQ(p.column(f.StringGrid1, 0), (Strings{"Оксид азота", "Марганец и его соед.",
                                                 "Оксид азота", "Углеводород черный (сажа)"}));
  EXPECT_EQ(p.column(f.StringGrid2, 0), (Strings{"Взвешенные вещества", "Азот аммонийный"}));
  // The runoff grid goes by the amounts alone: 104 is listed although no category rates it.
  EXPECT_EQ(p.column(f.StringGrid4, 0), (Strings{"Взвешенные вещества", "ХПК"}));
  EXPECT_EQ(p.column(f.StringGrid3, 0), (Strings{"ТБО"}));
  // Order in the file counts only within a category: 125 of category 3 stands above 63 of category
  // 6, though its record comes later.
  EXPECT_EQ(p.column(f.StringGrid5, 0), (Strings{"Отработанные люминесцентные лампы", "ТБО"}));
  EXPECT_TRUE(f.BitBtn1.enabled());
}

// Beside the limits, each grid shows what its report charges, in the report's decimals
// with a decimal comma; the user reads those cells and cannot type into them.
struct AmountColumn {
  const char* name;
  // The window exists only once the test has built its harness, so a case holds a function that
  // picks the grid from it, not a reference to the grid.
  ui::StringGrid& (*grid)(payment::TForm4&);
  int col;
  Strings shown;
};

void PrintTo(const AmountColumn& row, std::ostream* out) {
  *out << row.name;
}

class AmountColumns : public ::testing::TestWithParam<AmountColumn> {};

TEST_P(AmountColumns, ShowTheChargedAmountsAndRefuseTyping) {
  PaymentHarness p(kRates);
  p.open(enterprise);
  ui::StringGrid& grid = GetParam().grid(p.form4());
  // The tab that holds the grid is found through the grid's parent and brought to the front before
  // the typing is tried.
  const auto tabs = p.form4().PageControl1.pages();
  p.form4().PageControl1.pick(
      static_cast<int>(std::find(tabs.begin(), tabs.end(), grid.parent()) - tabs.begin()));
  EXPECT_EQ(p.column(grid, GetParam().col), GetParam().shown);
  // The action is performed directly, not by a script line, so that its outcome can be examined:
  // the refusal must carry this text and leave the cell as it was.
  const ui::Outcome typed = p.h.program().app.perform(ui::Action{
      .kind = ui::ActionKind::Cell, .target = &grid, .col = GetParam().col, .row = 0, .text = "5"});
  EXPECT_FALSE(typed.accepted);
  EXPECT_EQ(typed.refusal, "ячейка только для чтения");
  EXPECT_EQ(grid.cell(GetParam().col, 0), GetParam().shown.front());
}

INSTANTIATE_TEST_SUITE_P(
    Grids, AmountColumns,
    ::testing::Values(
        // The twins folded: 52 holds 59's amount, 116 holds 43's.
        AmountColumn{"Air",
                     [](payment::TForm4& f) -> ui::StringGrid& { return f.StringGrid1; },
                     3,
                     {"1,000000", "0,300000", "1,000000", "0,500000"}},
        AmountColumn{"Water",
                     [](payment::TForm4& f) -> ui::StringGrid& { return f.StringGrid2; },
                     3,
                     {"2,000000", "0,500000"}},
        AmountColumn{"Runoff",
                     [](payment::TForm4& f) -> ui::StringGrid& { return f.StringGrid4; },
                     3,
                     {"0,500000", "0,200000"}},
        AmountColumn{"WasteYear",
                     [](payment::TForm4& f) -> ui::StringGrid& { return f.StringGrid3; },
                     2,
                     {"3,000000"}},
        AmountColumn{"WasteFirstHalf",
                     [](payment::TForm4& f) -> ui::StringGrid& { return f.StringGrid5; },
                     3,
                     {"4,000000", "0,000000"}},
        AmountColumn{"WasteSecondHalf",
                     [](payment::TForm4& f) -> ui::StringGrid& { return f.StringGrid5; },
                     4,
                     {"0,000000", "1,000000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaymentWindow, FoldsTheTwinsOnceAndOnlyOnce) {
  PaymentHarness p(kRates);
  p.open(enterprise);
  const auto& main = p.h.totals().Main;
  // Written as a sum because the comparison is exact: in doubles 0.1 + 0.2 is not equal to 0.3.
  EXPECT_EQ(main[52], 0.1 + 0.2);
  EXPECT_EQ(main[99], 0.5);
  EXPECT_EQ(main[116], 0.5);
  EXPECT_EQ(main[59], 0);
  EXPECT_EQ(main[106], 0);
  EXPECT_EQ(main[43], 0);
  // `main` refers to the live totals, so a copy is needed to compare with after the second
  // activation. If the twins kept their amounts, folding again would raise 52 from 0.3 to 0.5.
  const core::SubstanceVector folded = main;
  p.h.run("activate Form1\nactivate Form4");
  EXPECT_EQ(p.h.totals().Main, folded);
}

TEST(PaymentWindow, OpensOnTheWasteTabAndTabsRunNoActivation) {
  PaymentHarness p(kRates);
  p.open(enterprise);
  EXPECT_EQ(p.form4().PageControl1.activePageIndex(), 3);
  // A limit typed on one tab must still be there after going to another tab and back, with no
  // activation of the window in between.
  p.h.run(
      "select Form4.PageControl1 Воздух\ncell Form4.StringGrid1 1 0 0,4\n"
      "select Form4.PageControl1 Вода\nselect Form4.PageControl1 Воздух");
  EXPECT_EQ(p.form4().StringGrid1.cell(1, 0), "0,4");
}

TEST(PaymentWindow, LimitBoxesFillOrEmptyTheNamedRows) {
  PaymentHarness p(kRates);
  p.open(enterprise);
  auto& f = p.form4();
  p.h.run(
      "select Form4.PageControl1 Воздух\n"
      "cell Form4.StringGrid1 1 1 0,7\n"
      "click Form4.CheckBox2");
  // The box overwrites the typed 0,7 as well, and fills just the four named rows of a grid that
  // has 100. The second limit column stays empty, since CheckBox3 governs that one.
  EXPECT_EQ(p.column(f.StringGrid1, 1), (Strings{"0", "0", "0", "0"}));
  EXPECT_EQ(p.column(f.StringGrid1, 2), Strings{});
  p.h.run("click Form4.CheckBox3\nclick Form4.CheckBox2");
  // Unchecking empties the column and does not bring back the 0,7 that stood there before the box
  // was checked.
  EXPECT_EQ(p.column(f.StringGrid1, 1), Strings{});
  EXPECT_EQ(p.column(f.StringGrid1, 2), (Strings{"0", "0", "0", "0"}));

  p.h.run("select Form4.PageControl1 Вода\ncell Form4.StringGrid2 1 0 1\nclick Form4.CheckBox5");
  EXPECT_EQ(p.column(f.StringGrid2, 1), Strings{"1"});
  EXPECT_EQ(p.column(f.StringGrid2, 2), (Strings{"0", "0"}));
  p.h.run("select Form4.PageControl1 \"Неорганизованный сброс\"\nclick Form4.CheckBox9");
  EXPECT_EQ(p.column(f.StringGrid4, 1), (Strings{"0", "0"}));
  // CheckBox6 belongs to the yearly grid, while CheckBox1 fills both limit columns of the
  // half-year grid. Unchecking CheckBox1 below must therefore leave the yearly 0 in place.
  p.h.run("select Form4.PageControl1 Отходы\nclick Form4.CheckBox6\nclick Form4.CheckBox1");
  EXPECT_EQ(p.column(f.StringGrid3, 1), Strings{"0"});
  EXPECT_EQ(p.column(f.StringGrid5, 1), (Strings{"0", "0"}));
  EXPECT_EQ(p.column(f.StringGrid5, 2), (Strings{"0", "0"}));
  p.h.run("click Form4.CheckBox1");
  EXPECT_EQ(p.column(f.StringGrid5, 1), Strings{});
  EXPECT_EQ(p.column(f.StringGrid5, 2), Strings{});
  EXPECT_EQ(p.column(f.StringGrid3, 1), Strings{"0"});
}

// A limit belongs to a substance: a cell beside no name, or the name itself, takes no
// input, so that no limit is kept by a row number that another listing gives to another
// substance.
struct Refused {
  const char* name;
  int col;
  int row;
};

// Lets GoogleTest show a failing case by its name.
void PrintTo(const Refused& row, std::ostream* out) {
  *out << row.name;
}

class UnnamedCells : public ::testing::TestWithParam<Refused> {};

TEST_P(UnnamedCells, AreReadOnly) {
  PaymentHarness p(kRates);
  p.open(enterprise);
  p.run("select Form4.PageControl1 Воздух");
  auto& grid = p.form4().StringGrid1;
  // The cell is read beforehand because the cases differ: the name cell holds text, the cells
  // beside no name are empty.
  const std::string before = grid.cell(GetParam().col, GetParam().row);
  const ui::Outcome typed = p.h.program().app.perform(ui::Action{.kind = ui::ActionKind::Cell,
                                                                 .target = &grid,
                                                                 .col = GetParam().col,
                                                                 .row = GetParam().row,
                                                                 .text = "7"});
  EXPECT_FALSE(typed.accepted);
  EXPECT_EQ(typed.refusal, "ячейка только для чтения");
  EXPECT_EQ(grid.cell(GetParam().col, GetParam().row), before);
}

// The air grid has four named rows, 0 to 3, so row 4 is the first without a name and 99 is the
// last of its 100 rows.
INSTANTIATE_TEST_SUITE_P(Grids, UnnamedCells,
                         ::testing::Values(Refused{"TheName", 0, 0},
                                           Refused{"ANameIntoAnEmptyRow", 0, 4},
                                           Refused{"ALimitBesideNoName", 1, 4},
                                           Refused{"TheLastRow", 2, 99}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaymentWindow, IsShownWithoutBlockingTheMainWindow) {
  PaymentHarness p(kRates);
  p.h.run("click BitBtn1");
  EXPECT_TRUE(p.form4().form.shown());
  EXPECT_EQ(p.h.program().app.activeForm(), &p.form4().form);
  // The main window still takes input while the payment window is shown, and its button may be
  // pressed a second time without an error.
  EXPECT_NO_THROW(p.h.run("select ComboBox10 Отходы\nclick BitBtn1"));
}

struct BadFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  std::size_t airRows;  // listed from the records before the fault
};

class DamagedRates : public ::testing::TestWithParam<BadFile> {};

TEST_P(DamagedRates, ShowTheErrorAndDisableTheRun) {
  PaymentHarness p({});
  // The harness starts with no records and the file is removed, so that `make` alone decides what
  // stands in its place; the case "Missing" leaves nothing there.
  std::filesystem::remove(p.h.folder() / "cena.dat");
  GetParam().make(p.h.folder() / "cena.dat");
  EXPECT_EQ(p.open(enterprise), kDamaged + kDamaged);  // at every activation
  auto& f = p.form4();
  EXPECT_FALSE(f.BitBtn1.enabled());
  // Records read before the fault stay listed, but the run button is off, so no fee can be
  // computed from part of the rates.
  EXPECT_EQ(p.column(f.StringGrid1, 0).size(), GetParam().airRows);
  // The runoff grid needs no rates to list its substances, so even a missing file leaves it
  // filled.
  EXPECT_EQ(p.column(f.StringGrid4, 0), (Strings{"Взвешенные вещества", "ХПК"}));
  // A script that clicks a disabled button fails with an error; the click is not silently passed
  // over.
  EXPECT_THROW(p.h.run("click Form4.BitBtn1"), script::ScriptError);

  // The file mended, the next activation loads it.
  payment_test::writeBytes(p.h.folder() / "cena.dat.new", payment_test::recordBytes(kRates));
  // What stands there may be a folder, which a file cannot be renamed over, or nothing at all;
  // remove_all copes with both.
  std::filesystem::remove_all(p.h.folder() / "cena.dat");
  std::filesystem::rename(p.h.folder() / "cena.dat.new", p.h.folder() / "cena.dat");
  EXPECT_EQ(p.h.run("activate Form1\nactivate Form4"), "");
  EXPECT_TRUE(f.BitBtn1.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRates,
    ::testing::Values(
        BadFile{"Missing", [](const std::filesystem::path&) {}, 0},
        BadFile{"AFolder",
                [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, 0},
        BadFile{"BadCategory",
                [](const std::filesystem::path& f) {
                  // The third record has category 8, where 7 is still accepted. The good record
                  // for 116 after it has an amount but gets no row, because reading stops at the
                  // fault: two rows, not three.
                  payment_test::writeBytes(
                      f, payment_test::recordBytes(
                             {{0, 0, 35, 0}, {52, 0, 1, 0}, {1, 8, 1, 0}, {116, 0, 80, 0}}));
                },
                2},
        BadFile{"BadIndex",
                [](const std::filesystem::path& f) {
                  payment_test::writeBytes(
                      f, payment_test::recordBytes({{0, 0, 35, 0}, {129, 0, 1, 0}}));
                },
                1},
        BadFile{"NegativeRate",
                [](const std::filesystem::path& f) {
                  payment_test::writeBytes(f, payment_test::recordBytes({{0, 0, -35, 0}}));
                },
                0},
        BadFile{"NaNRate",
                [](const std::filesystem::path& f) {
                  // NaN needs a case of its own, since it compares false with every number and a
                  // plain test for a rate below zero would let it through.
                  payment_test::writeBytes(
                      f,
                      payment_test::recordBytes(
                          {{0, 0, 35, 0}, {52, 0, std::numeric_limits<double>::quiet_NaN(), 0}}));
                },
                1},
        BadFile{"InfiniteSecondRate",
                [](const std::filesystem::path& f) {
                  // The first rate of the waste record is good and only the second is infinite, so
                  // both have to be checked. The fault lies outside the air records, yet it still
                  // disables the run.
                  payment_test::writeBytes(
                      f, payment_test::recordBytes(
                             {{0, 0, 35, 0},
                              {52, 0, 100, 0},
                              {63, 6, 248.4, std::numeric_limits<double>::infinity()}}));
                },
                2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaymentWindow, AShortTailIsNoError) {
  PaymentHarness p({});
  // One whole record is followed by 23 bytes that do not make up another. The rest is ignored: no
  // message, the run stays enabled and one record is loaded.
  payment_test::writeBytes(p.h.folder() / "cena.dat",
                           payment_test::recordBytes({{0, 0, 35, 0}}) + std::string(23, '\x7F'));
  EXPECT_EQ(p.open(enterprise), "");
  EXPECT_TRUE(p.form4().BitBtn1.enabled());
  EXPECT_EQ(p.form4().rates().category(0).size(), 1u);
}

TEST(PaymentWindow, GridsGrowForLongListingsAndShrinkBack) {
  std::vector<RateRecord> many;
  // The same record 150 times: repeats are not merged, so each takes a row and the grid has to
  // grow beyond its usual 100. Row 149, the last, must accept a limit like the others.
  for (int k = 0; k < 150; ++k) many.push_back({0, 0, 35, 0});
  PaymentHarness p(many);
  p.open(enterprise);
  auto& grid = p.form4().StringGrid1;
  EXPECT_EQ(p.form4().rates().category(0).size(), 150u);
  EXPECT_EQ(grid.rowCount(), 150);
  EXPECT_EQ(grid.cell(0, 149), "Оксид азота");
  p.h.run("select Form4.PageControl1 Воздух\ncell Form4.StringGrid1 1 149 0,5");
  EXPECT_EQ(grid.cell(1, 149), "0,5");

  p.setRates(kRates);
  p.h.run("activate Form1\nactivate Form4");
  // Only four air rows are listed now, but the grid goes back to 100 rows and no lower.
  EXPECT_EQ(grid.rowCount(), 100);
}

TEST(PaymentWindow, NamesWhatNoRateCovers) {
  PaymentHarness p(
      {{0, 0, 35, 0}, {98, 1, 91, 0}, {63, 6, 248.4, 248.4}, {91, 2, 2.5, 0}, {101, 3, 10, 0}});
  // 0, 98, 63 and 91 have both a rate and an amount and must not be named; the others test one gap
  // each.
  p.open([](core::Totals& t) {
    t.Main[0] = 1;
    t.Main[2] = 4;    // air, unrated
    t.Main[117] = 1;  // air, unrated
    t.Main[98] = 1;
    t.Main[102] = 1;  // water, unrated
    t.Main[91] = 5;
    t.Main[95] = 5;  // fuel, unrated
    t.Main[63] = 1;
    t.WasteHalf1[120] = 2;  // waste, only by half-years, unrated
    t.Runoff[101] = 1;      // rated in a waste category: the runoff report finds it
    t.Runoff[104] = 1;      // rated nowhere
    t.Main[59] = 1;         // folded into 52, which is unrated
  });
  auto& f = p.form4();
  EXPECT_TRUE(f.Memo1.visible());
  // The list goes by group, and within the air by index: 2, 52, 117. 52 appears there with the
  // amount of 59, which shows that folding comes before this check. Of the runoff substances just
  // 104 is named, because a rate in any category covers 101.
  EXPECT_EQ(f.Memo1.lines(), (Strings{"Воздух: Оксид углерода", "Воздух: Марганец и его соед.",
                                      "Воздух: Мазутная зола в пересчете на ванадий", "Вода: СПАВ",
                                      "Неорганизованный сброс: ХПК", "Отходы: Свежий навоз от КРС",
                                      "Передвижные источники: Сжиженный газ"}));

  // With every amount covered by a rate there is nothing to name, and both the list and its label
  // are hidden.
  PaymentHarness rated({{0, 0, 35, 0}});
  rated.open([](core::Totals& t) { t.Main[0] = 1; });
  EXPECT_FALSE(rated.form4().Memo1.visible());
  EXPECT_FALSE(rated.form4().Label13.visible());
}

}  // namespace
