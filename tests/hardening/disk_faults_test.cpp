// Faults of the disk under "Расчет платы" and under the rate file. A page that cannot be
// created or written, at each step of each page of a run, through a store that fails on
// purpose and for real (a folder that bears a page's name, a report folder that is gone
// once chosen, a write that the system refuses): every page is then either complete and
// new or, where its writing failed, the previous page as it was. The rate file empty or
// of many megabytes.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <system_error>

#include "core/SystemErrors.h"
#include "payment/FailingStore.h"
#include "payment/ReportFixture.h"
#include "payment/SummaryLines.h"
#include "payment/Texts.h"
#include "support/FileSizeLimit.h"

namespace {

using payment_test::FailingStore;
using payment_test::PaymentHarness;
using Strings = std::vector<std::string>;

// The pages of a run in the order they are written; row: the page's row of the summary
// matrix, -1 for the summary page itself.
struct RunPage {
  const char* tag;  // for the test's name
  const char* file;
  int row;
};
const std::array<RunPage, 6> kRun = {{
    {"Air", "расчет - атмосфера.html", 0},
    {"Water", "расчет - вода.html", 2},
    {"Runoff", "расчет - неорганизованный сброс.html", 3},
    {"Waste", "расчет - отходы.html", 4},
    {"Mobile", "расчет - передвижные источники.html", 1},
    {"Summary", "Расчет платы.html", -1},
}};

// The water limits of the fixture are the wrong way round: its report always says so.
const std::string kLimitError =
    "message \"Ошибка в расчете!\\rВода: ВСС меньше ПДС\"\n"
    "where \"Азот аммонийный\"\n";

std::string message(const std::string& text) {
  return "message " + script::quoted(text) + "\n";
}

std::string withoutLimitError(std::string shown) {
  for (auto at = shown.find(kLimitError); at != std::string::npos; at = shown.find(kLimitError)) {
    shown.erase(at, kLimitError.size());
  }
  return shown;
}

class DiskFaults : public ::testing::Test {
 protected:
  DiskFaults() : p(payment_test::kFixtureRates) {
    p.copyTemplate();
    payment_test::openFixture(p);
    p.run(payment_test::kFixtureLimits);
    out = p.h.folder() / "out";
    std::filesystem::create_directory(out);
  }

  std::string folder() const { return out.string() + "/"; }
  std::string press() { return p.run("dialog ok " + out.string() + "\nclick Form4.BitBtn1"); }

  // "РАСЧЕТ" again with an amount of every page changed, the limits typed anew: every
  // page of the next run differs from the last one.
  void changeEnterprise() {
    p.open([](core::Totals& t) {
      payment_test::fixtureAmounts(t);
      t.Main[0] = 2;
      t.Main[97] = 3;
      t.Runoff[97] = 0.7;
      t.Main[63] = 4;
      t.Main[91] *= 2;
      t.Main[94] *= 2;
    });
    p.run(payment_test::kFixtureLimits);
  }

  // The bytes of the six pages, "" for one that is not there.
  std::array<std::string, 6> pages() const {
    std::array<std::string, 6> bytes;
    for (std::size_t k = 0; k < kRun.size(); ++k) {
      if (std::filesystem::is_regular_file(out / kRun[k].file)) {
        bytes[k] = payment_test::readBytes(out / kRun[k].file);
      }
    }
    return bytes;
  }

  Strings filesInOut() const {
    Strings names;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  Strings theSixPages() const {
    Strings names;
    for (const RunPage& page : kRun) names.emplace_back(page.file);
    std::sort(names.begin(), names.end());
    return names;
  }

  // A report's row of the matrix, and its four lines of the summary page, are 0.
  void expectRowZero(int row) {
    const auto r = static_cast<std::size_t>(row);
    for (double cell : p.form4().matrix()[r]) EXPECT_EQ(cell, 0) << "row " << row;
    const Strings summary = p.page("out/Расчет платы.html");
    for (int line : payment::kSummaryLines[r]) {
      ASSERT_LT(static_cast<std::size_t>(line), summary.size() + 1);
      EXPECT_EQ(summary[static_cast<std::size_t>(line) - 1], "0") << "summary line " << line;
    }
  }

  PaymentHarness p;
  std::filesystem::path out;
};

// A page written whole: a report ends with its last line, the summary with the
// template's.
bool complete(std::size_t page, const std::string& bytes) {
  std::string last = "</table></body></html>\r\n";
  if (kRun[page].row < 0) {
    const std::string templ = payment_test::readBytes(payment_test::dataFolder() / "rasch.dat");
    last = templ.substr(templ.rfind("\r\n", templ.size() - 3) + 2);
  }
  return bytes.size() > last.size() &&
         bytes.compare(bytes.size() - last.size(), last.size(), last) == 0;
}

enum class Step { Create, FirstWrite, LastWrite, Commit };

struct Interruption {
  std::size_t page;  // in kRun
  Step step;
};

std::string caseName(const Interruption& c) {
  static const char* const steps[] = {"Create", "FirstWrite", "LastWrite", "Commit"};
  return std::string(kRun[c.page].tag) + steps[static_cast<int>(c.step)];
}

void PrintTo(const Interruption& c, std::ostream* os) {
  *os << caseName(c);
}

class InterruptedRun : public DiskFaults, public ::testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedRun, LeavesEachPageCompleteOrAsItWas) {
  const Interruption& c = GetParam();
  const RunPage& failing = kRun[c.page];
  FailingStore counting("", 0);
  p.form4().setPageStore(counting);
  press();
  const auto before = pages();
  for (std::size_t k = 0; k < kRun.size(); ++k) ASSERT_TRUE(complete(k, before[k])) << kRun[k].file;

  const int last = counting.writes.at(failing.file);
  const int at = c.step == Step::Create       ? FailingStore::kCreate
                 : c.step == Step::FirstWrite ? 1
                 : c.step == Step::LastWrite  ? last
                                              : FailingStore::kCommit;
  FailingStore store(failing.file, at);
  p.form4().setPageStore(store);
  changeEnterprise();
  const std::string shown = press();

  // A page that cannot be created is skipped; a failing write stops the run.
  const bool goesOn = c.step == Step::Create;
  EXPECT_EQ(
      withoutLimitError(shown),
      message(goesOn ? std::string(payment::texts::kCannotCreate) + "\r" + folder() + failing.file
                     : core::messages::inputOutput(FailingStore::kReason)));
  const auto after = pages();
  for (std::size_t k = 0; k < kRun.size(); ++k) {
    if (k < c.page || (goesOn && k > c.page)) {
      EXPECT_NE(after[k], before[k]) << kRun[k].file << " is not the new page";
      EXPECT_TRUE(complete(k, after[k])) << kRun[k].file << " is not complete";
    } else {
      EXPECT_EQ(after[k], before[k]) << kRun[k].file << " is not the previous page";
    }
  }
  EXPECT_EQ(filesInOut(), theSixPages()) << "a temporary file is left";
  EXPECT_EQ(p.form4().form.shown(), !goesOn);
  if (goesOn && failing.row >= 0) expectRowZero(failing.row);
}

// Every page at every step, but for the steps of the water page that the run test of
// the payment reports already takes.
std::vector<Interruption> interruptions() {
  std::vector<Interruption> cases;
  for (std::size_t page = 0; page < kRun.size(); ++page) {
    for (Step step : {Step::Create, Step::FirstWrite, Step::LastWrite, Step::Commit}) {
      const bool taken = page == 1 && (step == Step::FirstWrite || step == Step::Commit);
      if (!taken) cases.push_back({page, step});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Pages, InterruptedRun, ::testing::ValuesIn(interruptions()),
                         [](const auto& info) { return caseName(info.param); });

// For real: a folder bears the name of one page. That page is not created and the
// folder stays; the run goes on.
class PageNameTaken : public DiskFaults, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PageNameTaken, ByAFolderSkipsThatPage) {
  const RunPage& taken = kRun[GetParam()];
  std::filesystem::create_directories(out / taken.file / "2023");
  EXPECT_EQ(withoutLimitError(press()),
            message(std::string(payment::texts::kCannotCreate) + "\r" + folder() + taken.file));
  EXPECT_TRUE(std::filesystem::is_directory(out / taken.file / "2023"));
  const auto written = pages();
  for (std::size_t k = 0; k < kRun.size(); ++k) {
    if (k != GetParam()) {
      EXPECT_TRUE(complete(k, written[k])) << kRun[k].file;
    }
  }
  EXPECT_EQ(filesInOut(), theSixPages());
  EXPECT_FALSE(p.form4().form.shown());
  if (taken.row >= 0) expectRowZero(taken.row);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageNameTaken, ::testing::Values(3, 5),
                         [](const auto& info) { return std::string(kRun[info.param].tag); });

// For real: the report folder is removed between the dialog's "OK" and the first page.
TEST_F(DiskFaults, AReportFolderGoneOnceChosenFailsEveryPage) {
  auto& program = p.h.program();
  program.app.observeActivation([this, &program, chosen = false](ui::Form* form) mutable {
    if (form == &program.tsave.form) chosen = true;
    if (chosen && form == &p.form4().form) {
      std::filesystem::remove_all(out);
      chosen = false;
    }
  });
  std::string expected;
  for (const RunPage& page : kRun) {
    expected += message(std::string(payment::texts::kCannotCreate) + "\r" + folder() + page.file);
  }
  EXPECT_EQ(press(), expected);
  EXPECT_FALSE(std::filesystem::exists(out));  // nothing made it again
  EXPECT_FALSE(p.form4().form.shown());
  for (const auto& row : p.form4().matrix()) {
    for (double cell : row) EXPECT_EQ(cell, 0);
  }
}

TEST_F(DiskFaults, AWriteTheSystemRefusesIsTheInputOutputErrorAndKeepsThePreviousPage) {
  press();
  const auto before = pages();
  changeEnterprise();
  std::string shown;
  {
    // The air page, the first of the run, breaks off halfway.
    testing_support::FileSizeLimit limit(before[0].size() / 2);
    shown = press();
  }
  EXPECT_EQ(shown, message(core::messages::inputOutput(folder() + kRun[0].file + " (" +
                                                       core::systemReason(EFBIG) + ")")));
  EXPECT_EQ(pages(), before);
  EXPECT_EQ(filesInOut(), theSixPages()) << "a temporary file is left";
  EXPECT_TRUE(p.form4().form.shown());

  // With room again the next press writes the new pages.
  EXPECT_EQ(press(), kLimitError);
  EXPECT_NE(pages()[0], before[0]);
  EXPECT_FALSE(p.form4().form.shown());
}

// An empty rate file is a file of no records: it loads without an error, rates nothing,
// and the window names every amount that goes uncharged; the run charges 0.
TEST(RateFileOnDisk, AnEmptyFileRatesNothingAndSaysSo) {
  PaymentHarness p({});
  ASSERT_EQ(std::filesystem::file_size(p.h.folder() / "cena.dat"), 0u);
  EXPECT_EQ(p.open(payment_test::fixtureAmounts), "");
  auto& f = p.form4();
  EXPECT_TRUE(f.BitBtn1.enabled());
  for (const ui::StringGrid* grid :
       {&f.StringGrid1, &f.StringGrid2, &f.StringGrid3, &f.StringGrid5}) {
    EXPECT_EQ(p.column(*grid, 0), Strings{}) << grid->name();
  }
  EXPECT_EQ(p.column(f.StringGrid4, 0), (Strings{"Взвешенные вещества", "ХПК"}));
  EXPECT_TRUE(f.Memo1.visible());
  const Strings& unrated = f.Memo1.lines();
  for (const char* line : {"Воздух: Оксид азота", "Вода: Взвешенные вещества", "Отходы: ТБО",
                           "Неорганизованный сброс: ХПК"}) {
    EXPECT_NE(std::find(unrated.begin(), unrated.end(), line), unrated.end()) << line;
  }
  p.copyTemplate();
  EXPECT_EQ(p.run("dialog ok .\nclick Form4.BitBtn1"), "");
  EXPECT_TRUE(std::filesystem::exists(p.h.folder() / "Расчет платы.html"));
  for (const auto& row : f.matrix()) {
    for (double cell : row) EXPECT_EQ(cell, 0);
  }
}

// Eight megabytes of records, most of them for substances without amounts, with the
// fixture's rates at the very end, behind far more than 129 records of every category:
// the window loads them all and the pages are those of the fixture's small file.
TEST(RateFileOnDisk, EightMegabytesAreReadWhole) {
  PaymentHarness small(payment_test::kFixtureRates);
  small.copyTemplate();
  payment_test::openFixture(small);
  small.run(std::string(payment_test::kFixtureLimits) + "dialog ok .\nclick Form4.BitBtn1");

  PaymentHarness big(payment_test::kFixtureRates);
  big.copyTemplate();
  payment_test::openFixture(big);
  std::vector<int> idle;  // substances without any amount
  const core::Totals& t = big.h.totals();
  for (std::size_t i = 0; i < core::SUBSTANCE_COUNT; ++i) {
    if (t.Main[i] == 0 && t.Runoff[i] == 0 && t.WasteHalf1[i] == 0 && t.WasteHalf2[i] == 0) {
      idle.push_back(static_cast<int>(i));
    }
  }
  ASSERT_FALSE(idle.empty());
  std::vector<payment::RateRecord> records;
  const std::size_t padding =
      8 * 1024 * 1024 / payment::kRecordSize - payment_test::kFixtureRates.size();
  for (std::size_t k = 0; k < padding; ++k) {
    records.push_back({idle[k % idle.size()], static_cast<std::int32_t>(k % 8), 1.0 + k, 2.0});
  }
  records.insert(records.end(), payment_test::kFixtureRates.begin(),
                 payment_test::kFixtureRates.end());
  big.setRates(records);
  ASSERT_GE(std::filesystem::file_size(big.h.folder() / "cena.dat"), 8u * 1000 * 1000);

  EXPECT_EQ(big.run("activate Form1\nactivate Form4"), "");
  auto& f = big.form4();
  EXPECT_TRUE(f.BitBtn1.enabled());
  std::size_t loaded = 0;
  for (int c = 0; c < payment::kCategoryCount; ++c) loaded += f.rates().category(c).size();
  EXPECT_EQ(loaded, records.size());
  const auto grids = [](payment::TForm4& form) {
    return std::array<const ui::StringGrid*, 5>{&form.StringGrid1, &form.StringGrid2,
                                                &form.StringGrid4, &form.StringGrid3,
                                                &form.StringGrid5};
  };
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(big.column(*grids(f)[k], 0), small.column(*grids(small.form4())[k], 0))
        << grids(f)[k]->name();
  }
  big.run(std::string(payment_test::kFixtureLimits) + "dialog ok .\nclick Form4.BitBtn1");
  for (const RunPage& page : kRun) {
    EXPECT_EQ(payment_test::readBytes(big.h.folder() / page.file),
              payment_test::readBytes(small.h.folder() / page.file))
        << page.file;
  }
  EXPECT_EQ(f.matrix(), small.form4().matrix());
}

}  // namespace
