// "Расчет платы" as a whole: the dialog, the order of the pages, and what stays on disk
// when a page cannot be written.
#include <gtest/gtest.h>

#include "FailingStore.h"
#include "ReportFixture.h"
#include "core/Errors.h"
#include "payment/SummaryLines.h"

namespace {

using payment_test::FailingStore;
using payment_test::PaymentHarness;
using Strings = std::vector<std::string>;

// The order is that of the run, with the summary last; tests rely on both when they match pages to
// results by position or drop the last entry.
const Strings kPageFiles = {"расчет - атмосфера.html",
                            "расчет - вода.html",
                            "расчет - неорганизованный сброс.html",
                            "расчет - отходы.html",
                            "расчет - передвижные источники.html",
                            "Расчет платы.html"};

// Directory iteration has no fixed order, hence the sort. Stray files are returned too, so a
// comparison with the page list also shows that nothing extra was left.
Strings filesIn(const std::filesystem::path& folder) {
  Strings names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The descriptors this process holds open on the folder: none once a run has ended,
// however it ended, so that a removable drive can be taken out between runs and the next
// run reads the folder again for what killed writes left.
int descriptorsOn(const std::filesystem::path& folder) {
  const std::filesystem::path real = std::filesystem::canonical(folder);
  int open = 0;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(fd.path(), error) == real) ++open;
  }
  return open;
}

Strings sorted(Strings s) {
  std::sort(s.begin(), s.end());
  return s;
}

class ReportRun : public ::testing::Test {
 protected:
  // Leaves each test just before the button is pressed: template in place, amounts loaded, limits
  // typed, and an empty "out" folder ready for the dialog.
  ReportRun() : p(payment_test::kFixtureRates) {
    p.copyTemplate();
    payment_test::openFixture(p);
    p.run(payment_test::kFixtureLimits);
    out = p.h.folder() / "out";
    std::filesystem::create_directory(out);
  }
  // "РАСЧЕТ" again with the enterprise changed, the limits typed anew.
  void reopen(const std::function<void(core::Totals&)>& change) {
    p.open([&change](core::Totals& t) {
      payment_test::fixtureAmounts(t);
      change(t);
    });
    p.run(payment_test::kFixtureLimits);
  }
  // The dialog's answer stands before the click because the click opens the dialog and needs the
  // answer by then. The returned text holds the messages shown.
  std::string press(const std::string& answer) { return p.run(answer + "\nclick Form4.BitBtn1"); }
  std::string pressOk() { return press("dialog ok " + out.string()); }
  std::string bytes(const std::string& page) { return payment_test::readBytes(out / page); }

  PaymentHarness p;
  std::filesystem::path out;
};

TEST_F(ReportRun, WritesTheSixPagesAndHidesTheWindow) {
  EXPECT_EQ(pressOk(),
            "message \"Ошибка в расчете!\\rВода: ВСС меньше ПДС\"\n"
            "where \"Азот аммонийный\"\n");
  EXPECT_EQ(filesIn(out), sorted(kPageFiles));
  EXPECT_EQ(descriptorsOn(out), 0);
  EXPECT_FALSE(p.form4().form.shown());
  EXPECT_EQ(p.h.program().app.activeForm(), &p.h.form1().form);
  EXPECT_EQ(p.h.program().tsave.ReportFolder(), out.string() + "/");
}

TEST_F(ReportRun, EveryPageThatCannotBeCreatedFailsAndTheRunGoesOn) {
  pressOk();
  reopen([](core::Totals&) {});
  // A folder in each page's place: no page can be created.
  std::filesystem::remove_all(out);
  for (const std::string& page : kPageFiles) std::filesystem::create_directories(out / page);
  const std::string folder = out.string() + "/";
  std::string expected;
  for (const std::string& page : kPageFiles) {
    expected += "message \"Невозможно создать файл!\\r" + folder + page + "\"\n";
  }
  EXPECT_EQ(pressOk(), expected);
  EXPECT_FALSE(p.form4().form.shown());
  for (const auto& row : p.form4().matrix()) {
    for (double cell : row) EXPECT_EQ(cell, 0);
  }
  for (const std::string& page : kPageFiles) EXPECT_TRUE(std::filesystem::is_directory(out / page));
}

// "Отмена", Escape and the close box end the dialog alike, as the runner's "dialog close":
// nothing is written, and the last run's pages, sums and status stay as they were.
TEST_F(ReportRun, ADialogClosedWithoutOkCancelsTheRun) {
  pressOk();
  const std::string oldAir = bytes("расчет - атмосфера.html");
  const payment::SummaryMatrix oldMatrix = p.form4().matrix();
  const std::string oldPages = p.run("dump pages");
  reopen([](core::Totals& t) { t.Main[0] = 2; });  // a new air page would differ
  for (const char* answer : {"dialog close", "dialog cancel"}) {
    SCOPED_TRACE(answer);
    EXPECT_EQ(press(answer), "");
    EXPECT_TRUE(p.form4().form.shown());
    EXPECT_EQ(p.h.program().app.activeForm(), &p.form4().form);
    EXPECT_EQ(bytes("расчет - атмосфера.html"), oldAir);
    EXPECT_EQ(filesIn(out), sorted(kPageFiles));
    EXPECT_FALSE(std::filesystem::exists(p.h.folder() / "Расчет платы.html"));
    EXPECT_EQ(p.form4().matrix(), oldMatrix);
    EXPECT_EQ(p.run("dump pages"), oldPages);
    EXPECT_EQ(p.h.program().tsave.ReportFolder(), out.string() + "/");
  }
}

// "Создать папку…" makes the folder inside the highlighted one and highlights it; a name
// that is no folder's, or one already there, is refused in a box and the dialog stays.
TEST_F(ReportRun, AFolderMadeInTheDialogTakesThePages) {
  const std::string answers =
      "dialog mkdir \"\"\ndialog mkdir .\ndialog mkdir ..\ndialog mkdir a/b\n"
      "dialog mkdir 2026\ndialog ok";
  const std::string refused = "message \"Недопустимое имя папки\"\n";
  EXPECT_EQ(press(answers), refused + refused + refused + refused +
                                "message \"Ошибка в расчете!\\rВода: ВСС меньше ПДС\"\n"
                                "where \"Азот аммонийный\"\n");
  const std::filesystem::path made = p.h.folder() / "2026";
  EXPECT_EQ(filesIn(made), sorted(kPageFiles));
  EXPECT_EQ(p.h.program().tsave.ReportFolder(), made.string() + "/");

  // The dialog opens at 2026 again, where a folder of that name is already made.
  std::filesystem::create_directory(made / "old");
  reopen([](core::Totals&) {});
  EXPECT_EQ(press("dialog mkdir old\ndialog cancel"), "message \"Папка «old» уже есть\"\n");
  EXPECT_TRUE(p.form4().form.shown());
}

TEST_F(ReportRun, WithoutTheTemplateNoSummaryIsWritten) {
  std::filesystem::remove(p.h.folder() / "rasch.dat");
  EXPECT_EQ(pressOk(),
            "message \"Ошибка в расчете!\\rВода: ВСС меньше ПДС\"\n"
            "where \"Азот аммонийный\"\n"
            "message \"Файл  rasch.dat  не найден!\"\n");
  Strings reports(kPageFiles.begin(), kPageFiles.end() - 1);
  EXPECT_EQ(filesIn(out), sorted(reports));
  EXPECT_FALSE(p.form4().form.shown());
  EXPECT_DOUBLE_EQ(p.form4().matrix()[5][3], 64674.48);
}

TEST_F(ReportRun, AShortTemplateIsCopiedUnchanged) {
  // The template ends before the first line that takes a value, so its lines are just copied. Line
  // ends do change: a bare \n becomes \r\n, and the last line gains one. Non-ASCII bytes pass
  // through unconverted.
  const std::string templ = "<html>\r\n\xcf\xeb\xe0\xf2\xe0\n\r\nlast line without an end";
  payment_test::writeBytes(p.h.folder() / "rasch.dat", templ);
  pressOk();
  EXPECT_EQ(bytes("Расчет платы.html"),
            "<html>\r\n\xcf\xeb\xe0\xf2\xe0\r\n\r\nlast line without an end\r\n");
}

TEST(SummaryTemplate, HasItsValueLinesWhereTheProgramWritesThem) {
  const Strings lines = payment_test::pageLines(payment_test::dataFolder() / "rasch.dat");
  ASSERT_GE(lines.size(), 1127u);
  std::vector<int> placeholders;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == "&mdash;") placeholders.push_back(static_cast<int>(k) + 1);
  }
  std::vector<int> numbers;
  for (const auto& row : payment::kSummaryLines)
    numbers.insert(numbers.end(), row.begin(), row.end());
  // Both lists hold line numbers counted from 1. The placeholders are found in ascending order, so
  // kSummaryLines must ascend too when read row by row; shifting template lines or reordering the
  // array breaks the match.
  EXPECT_EQ(placeholders, numbers);
  for (int n : numbers) {
    // Line n is at index n - 1, so n - 2 is the line before it, which must open a table row.
    EXPECT_EQ(lines[static_cast<std::size_t>(n) - 2].rfind("<tr", 0), 0u) << "line " << n - 1;
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "<meta charset=windows-1251>"), lines.end());
}

struct Failure {
  const char* name;
  const char* page;
  int write;  // 0: when the page is put in place
};

// ReportRun is already a ::testing::Test; TestWithParam would bring in a second one, so just the
// parameter interface is added.
class InterruptedPage : public ReportRun, public ::testing::WithParamInterface<Failure> {};

TEST_P(InterruptedPage, LeavesThePreviousPageAndTheFinishedOnes) {
  pressOk();
  const std::string oldWater = bytes("расчет - вода.html");
  const std::string oldAir = bytes("расчет - атмосфера.html");
  const std::string oldSummary = bytes("Расчет платы.html");

  FailingStore store(GetParam().page, GetParam().write);
  p.form4().setPageStore(store);
  reopen([](core::Totals& t) { t.Main[0] = 2; });  // the new air page differs
  const std::string shown = press("dialog ok " + out.string());
  EXPECT_NE(shown.find("Ошибка ввода-вывода: запись прервана"), std::string::npos) << shown;

  EXPECT_NE(bytes("расчет - атмосфера.html"), oldAir);  // finished before the failure
  EXPECT_EQ(bytes("расчет - вода.html"), oldWater);     // the stopped page stays as it was
  EXPECT_EQ(bytes("Расчет платы.html"), oldSummary);    // the run stopped before it
  EXPECT_EQ(filesIn(out), sorted(kPageFiles));          // no temporary file left behind
  // An interrupted write leaves the window open, unlike a page that cannot be created, which the
  // run steps over.
  EXPECT_TRUE(p.form4().form.shown());
}

INSTANTIATE_TEST_SUITE_P(Steps, InterruptedPage,
                         ::testing::Values(Failure{"FirstLine", "расчет - вода.html", 1},
                                           Failure{"MiddleOfTheTable", "расчет - вода.html", 30},
                                           Failure{"PuttingInPlace", "расчет - вода.html", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportRun, ALimitThatIsNoNumberStopsTheRunAtItsReport) {
  pressOk();
  const std::string oldWater = bytes("расчет - вода.html");
  reopen([](core::Totals& t) { t.Main[0] = 2; });
  p.run("select Form4.PageControl1 Вода\ncell Form4.StringGrid2 2 0 сто");
  EXPECT_EQ(press("dialog ok " + out.string()),
            "message " + script::quoted(core::messages::notANumber("сто")) + "\n" +
                "where \"ВСС, Взвешенные вещества\"\n");
  EXPECT_EQ(bytes("расчет - вода.html"), oldWater);
  EXPECT_EQ(filesIn(out), sorted(kPageFiles));
  EXPECT_EQ(descriptorsOn(out), 0);
  EXPECT_TRUE(p.form4().form.shown());
}

// Which pages a run wrote, as the status line tells it: the page that failed and those
// after a failure that stopped the run count as not written.
struct Outcome {
  const char* name;
  const char* page;  // the page that fails, "" for none
  int write;         // as FailingStore takes it
  bool withTemplate;
  std::vector<int> written;  // per page, in the order of the run
};

class PagesOfTheRun : public ReportRun, public ::testing::WithParamInterface<Outcome> {};

TEST_P(PagesOfTheRun, AreReportedEachWrittenOrNot) {
  const Outcome& row = GetParam();
  FailingStore store(row.page, row.write);
  p.form4().setPageStore(store);
  if (!row.withTemplate) std::filesystem::remove(p.h.folder() / "rasch.dat");
  pressOk();
  std::string expected = "Pages.Folder " + script::quoted(out.string() + "/") + "\n";
  for (std::size_t k = 0; k < kPageFiles.size(); ++k) {
    expected +=
        "Pages " + script::quoted(kPageFiles[k]) + " " + std::to_string(row.written[k]) + "\n";
  }
  EXPECT_EQ(p.run("dump pages"), expected);
  // openPage names the summary just when it was written; no other page stands in for it.
  const ui::PagesReport report = p.form4().pages();
  EXPECT_EQ(report.openPage, row.written.back() == 1 ? "Расчет платы.html" : "");
}

// A page that cannot be created costs itself alone, and the summary still follows: 1, 0, 1, 1, 1,
// 1. A failure at write 30, with the page already begun, ends the run: 1, 0, 0, 0, 0, 0. Without
// the template the last page alone is missing.
INSTANTIATE_TEST_SUITE_P(
    Runs, PagesOfTheRun,
    ::testing::Values(Outcome{"AllSix", "", 0, true, {1, 1, 1, 1, 1, 1}},
                      Outcome{"WaterNotCreated",
                              "расчет - вода.html",
                              FailingStore::kCreate,
                              true,
                              {1, 0, 1, 1, 1, 1}},
                      Outcome{
                          "WaterStoppedMidway", "расчет - вода.html", 30, true, {1, 0, 0, 0, 0, 0}},
                      Outcome{"SummaryNotPutInPlace",
                              "Расчет платы.html",
                              FailingStore::kCommit,
                              true,
                              {1, 1, 1, 1, 1, 0}},
                      Outcome{"NoTemplate", "", 0, false, {1, 1, 1, 1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportRun, BeforeAnyRunNoPageIsWritten) {
  std::string expected = "Pages.Folder \"\"\n";
  for (const std::string& page : kPageFiles) expected += "Pages " + script::quoted(page) + " 0\n";
  EXPECT_EQ(p.run("dump pages"), expected);
}

TEST_F(ReportRun, TheDialogKeepsTheFolderChosenLast) {
  auto& save = p.h.program().tsave;
  const std::string program = p.h.folder().string() + "/";
  EXPECT_EQ(save.ProgramFolder(), program);
  EXPECT_EQ(save.ReportFolder(), program);

  // Closed with its close box: no page anywhere, the folder as it was.
  press("dialog close");
  EXPECT_FALSE(std::filesystem::exists(p.h.folder() / "Расчет платы.html"));
  EXPECT_EQ(save.ReportFolder(), program);

  // A subfolder highlighted and OK: all six pages there, and the next opening starts there.
  std::filesystem::create_directory(out / "2024");
  reopen([](core::Totals&) {});
  press("dialog ok " + (out / "2024").string());
  EXPECT_EQ(filesIn(out / "2024"), sorted(kPageFiles));
  EXPECT_EQ(save.ReportFolder(), (out / "2024").string() + "/");
  reopen([](core::Totals&) {});
  press("dialog close");
  EXPECT_EQ(save.DirectoryListBox1.folder(), (out / "2024").string());
  EXPECT_EQ(save.ReportFolder(), (out / "2024").string() + "/");
}

}  // namespace
