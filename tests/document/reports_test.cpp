// The runner's report run: the six pages of a saved enterprise with the current rates.
#include "Reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "DocumentFixture.h"
#include "document/ReportRun.h"
#include "document/Texts.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

const std::string kCalculated = document_test::kCalculated + document_test::kAirTab +
                                "cell Form4.StringGrid1 1 0 1\ncell Form4.StringGrid1 2 0 2\n"
                                "click Form4.CheckBox8\n";
const std::string kPaid = kCalculated + "dialog ok .\nclick Form4.BitBtn1\n";

// The pages in a folder, by file name.
std::map<std::string, std::string> pages(const std::filesystem::path& folder) {
  // Keyed by name, so the unspecified order of directory_iterator does not matter and comparing
  // two maps compares names and bytes together. The extension filter leaves out the document and
  // the rate file that lie in the same folder.
  std::map<std::string, std::string> found;
  for (const auto& item : std::filesystem::directory_iterator(folder)) {
    if (item.path().extension() == ".html") {
      found[item.path().filename().string()] = document_test::readBytes(item.path());
    }
  }
  return found;
}

struct ReportCase {
  const char* name;
  std::string script;  // run, then saved
  bool samePages;      // as the user's own "Расчет платы" wrote them
  std::string note;    // on standard error; DOC: the document
};

class ReportsOption : public testing::TestWithParam<ReportCase> {};

const std::string kKeptLimits =
    "DOC: после документа нажата «РАСЧЕТ»: действуют лимиты, введенные в документе\n";
// The boiler's substances without a rate, told once the point is computed.
const std::string kUnrated = "DOC" + document_test::kBoilerUnrated;

// The text with DOC as the document's path.
std::string withDocument(std::string text, const std::filesystem::path& document) {
  for (std::size_t at; (at = text.find("DOC")) != std::string::npos;) {
    text.replace(at, 3, document.string());
  }
  return text;
}

TEST_P(ReportsOption, WritesTheSixPages) {
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    Runner made(folder);
    made.run(GetParam().script);
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  const auto own = pages(folder.path());
  ASSERT_EQ(own.size(), 6u);
  const std::filesystem::path out = folder.path() / "reports" / "2026";
  std::ostringstream err;
  EXPECT_EQ(script::writeReports(folder.programFile(), file.string(), out, err), 0) << err.str();
  EXPECT_EQ(err.str(), withDocument(GetParam().note, file));
  const auto written = pages(out);
  ASSERT_EQ(written.size(), 6u);
  if (GetParam().samePages) {
    EXPECT_EQ(written, own);
  } else {
    EXPECT_NE(written, own);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ReportsOption,
    testing::Values(
        ReportCase{"SavedAfterThePaymentRun", kPaid, true, kUnrated},
        ReportCase{"OnlyNavigationAfterIt", kPaid + "select ComboBox10 Отходы\n", true, kUnrated},
        ReportCase{"ChangedAfterIt", kPaid + "click CheckBox6\n", false, kKeptLimits},
        ReportCase{"RecomputedAfterIt", kPaid + "click BitBtn1\n", true, kUnrated},
        // "РАСЧЕТ" pressed for the user: the limits and "Курортная зона" still apply.
        ReportCase{"RecomputedAndLeftForTheMainWindow", kPaid + "click BitBtn1\nactivate Form1\n",
                   true, kKeptLimits + kUnrated},
        ReportCase{"ChangedInThePaymentWindowAfterIt",
                   kPaid + "click BitBtn1\nselect Form4.PageControl1 Воздух\n"
                           "cell Form4.StringGrid1 2 0 3\n",
                   false, kUnrated},
        // A warning box does not stop the reports: it is told, and the pages count.
        ReportCase{"WithALimitWarning",
                   document_test::kCalculated + document_test::kAirTab +
                       "cell Form4.StringGrid1 1 0 1\ndialog ok .\nclick Form4.BitBtn1\n",
                   true,
                   kUnrated + "DOC: Ошибка в расчете! Воздух: ВСВ меньше ПДВ (Оксид азота)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportsOption, APageNotWrittenFailsAndIsNamed) {
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    Runner made(folder);
    made.run(kPaid);
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  const std::filesystem::path out = folder.path() / "out";
  // A directory under the page's name makes the write fail even for root, whom permission bits
  // would not stop.
  std::filesystem::create_directories(out / "расчет - вода.html");  // a folder in its place
  std::ostringstream err;
  EXPECT_EQ(script::writeReports(folder.programFile(), file.string(), out, err), 1);
  EXPECT_NE(err.str().find("не записаны страницы"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("расчет - вода.html"), std::string::npos) << err.str();
}

TEST(ReportsOption, ADocumentThatCannotBeOpenedFails) {
  DocumentFolder folder;
  std::ostringstream err;
  const auto missing = folder.path() / "none.ecofee";
  EXPECT_EQ(
      script::writeReports(folder.programFile(), missing.string(), folder.path() / "out", err), 1);
  EXPECT_EQ(err.str(), missing.string() + ": файл не найден\n");
}

// The exit statuses: a page not written outweighs refused lines, which outweigh nothing; a
// limit left out is told and changes nothing.
struct StatusCase {
  const char* name;
  std::string script;  // run and saved
  // These lines bypass the program, so no mark follows them and the replay tells their boxes.
  std::string mended;  // inserted after the boiler's lines of the saved document
  bool pageBlocked;    // a folder where a page should go
  int status;
  // DOC stands for the path because the temporary folder is known only once the test runs.
  std::vector<std::string> told;  // on standard error, each a part of a line; DOC: the document
};

class ReportStatus : public testing::TestWithParam<StatusCase> {};

const std::string kTypo = "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n";
const std::string kRefusedNote = ": отчеты записаны, но документ содержит отклоненные действия";

TEST_P(ReportStatus, FollowsWhatWasWrittenAndRefused) {
  const StatusCase& c = GetParam();
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    Runner made(folder);
    made.run(c.script);
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  std::string text = document_test::readBytes(file);
  text.insert(document_test::kBoilerLines.size(), c.mended);
  document_test::writeBytes(file, text);
  const std::filesystem::path out = folder.path() / "out";
  if (c.pageBlocked) std::filesystem::create_directories(out / "расчет - вода.html");
  std::ostringstream err;
  EXPECT_EQ(script::writeReports(folder.programFile(), file, out, err), c.status) << err.str();
  std::string told = err.str();
  for (std::string part : c.told) {
    part = withDocument(part, file);
    const auto at = told.find(part);
    ASSERT_NE(at, std::string::npos) << part << " in " << told;
    told.erase(0, at + part.size());  // in this order
  }
  if (c.told.empty()) {
    EXPECT_EQ(told, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ReportStatus,
    testing::Values(
        StatusCase{"Written", kPaid, "", false, 0, {kUnrated}},
        StatusCase{"ATypoCorrectedInTheProgram",
                   document_test::kBoiler + "type Edit2 9O0\nadd\n" +
                       kPaid.substr(document_test::kBoiler.size()),
                   "",
                   false,
                   0,
                   {kUnrated}},
        StatusCase{
            "RefusedLines",
            kPaid,
            kTypo,
            false,
            3,
            {"DOC:7: \"9O0\" не является числом. (введено в строке 6: type Form1.Edit2 9O0)\n",
             "DOC" + kRefusedNote + "\n"}},
        StatusCase{
            "RefusedLinesAndAPageNotWritten",
            kPaid,
            kTypo,
            true,
            1,
            {"DOC:7: \"9O0\" не является числом. (введено в строке 6: type Form1.Edit2 9O0)\n",
             "DOC: не записаны страницы"}},
        StatusCase{"ALimitLeftOut",
                   kPaid,
                   "cell Form4.StringGrid1 1 \"Нет такого вещества\" 5\n",
                   false,
                   0,
                   {"DOC: Лимиты этих веществ не восстановлены: Нет такого вещества: в «"}},
        // Typed and not added before "РАСЧЕТ": counted, and said.
        StatusCase{"CountedNotAdded",
                   document_test::kCalculated +
                       "select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\n"
                       "type Edit2 50\nclick BitBtn1\n" +
                       document_test::kAirTab + "dialog ok .\nclick Form4.BitBtn1\n",
                   "",
                   false,
                   0,
                   {"DOC: учтены недобавленные значения: Воздух: Отопление\n"}},
        // Typed after the last "Расчет платы": the "РАСЧЕТ" the run presses.
        StatusCase{"CountedAtTheRunsOwnCalculation",
                   kPaid + "select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\n"
                           "type Edit2 50\n",
                   "",
                   false,
                   0,
                   {"нажата «РАСЧЕТ»", "DOC: учтены недобавленные значения: Воздух: Отопление\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Another output computes from the same point: the limits of the last "Расчет платы",
// before any page is written; an output of its own that fails fails the run.
TEST(BatchRun, GivesItsCallerTheComputedPoint) {
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    Runner made(folder);
    made.run(kPaid + "select ComboBox10 Отходы\n");
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  std::ostringstream err;
  document::ReportRun run(folder.programFile(), err);
  ASSERT_TRUE(run.compute(file)) << err.str();
  const payment::TForm4& payment = run.program().form4;
  EXPECT_EQ(payment.StringGrid1.cell(1, 0), "1");
  EXPECT_EQ(payment.StringGrid1.cell(2, 0), "2");
  EXPECT_TRUE(std::ranges::none_of(payment.pages().pages, &ui::PageOutcome::written))
      << "nothing written yet";
  run.outputFailed();
  EXPECT_EQ(run.finish(), document::RunStatus::NotWritten);
  EXPECT_EQ(err.str(), file.string() + document_test::kBoilerUnrated);
}

}  // namespace
