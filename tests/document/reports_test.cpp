// The runner's report run: the six pages of a saved enterprise with the current rates.
#include "Reports.h"

#include <gtest/gtest.h>

#include <map>

#include "DocumentFixture.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

const std::string kCalculated = document_test::kCalculated + document_test::kAirTab +
                                "cell Form4.StringGrid1 1 0 1\ncell Form4.StringGrid1 2 0 2\n"
                                "click Form4.CheckBox8\n";
const std::string kPaid = kCalculated + "dialog close\nclick Form4.BitBtn1\n";

// The pages in a folder, by file name.
std::map<std::string, std::string> pages(const std::filesystem::path& folder) {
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
  std::string note;    // on standard error
};

class ReportsOption : public testing::TestWithParam<ReportCase> {};

const char* const kKeptLimits =
    "ecofee-script: после документа нажата «РАСЧЕТ»: действуют лимиты, введенные в документе\n";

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
  Runner runner(folder);
  EXPECT_EQ(script::writeReports(runner.runner(), file.string(), out, err), 0) << err.str();
  EXPECT_EQ(err.str(), GetParam().note);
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
        ReportCase{"SavedAfterThePaymentRun", kPaid, true, ""},
        ReportCase{"OnlyNavigationAfterIt", kPaid + "select ComboBox10 Отходы\n", true, ""},
        ReportCase{"ChangedAfterIt", kPaid + "click CheckBox6\n", false, kKeptLimits},
        ReportCase{"RecomputedAfterIt", kPaid + "click BitBtn1\n", true, ""},
        // "РАСЧЕТ" pressed for the user: the limits and "Курортная зона" still apply.
        ReportCase{"RecomputedAndLeftForTheMainWindow", kPaid + "click BitBtn1\nactivate Form1\n",
                   true, kKeptLimits},
        ReportCase{"ChangedInThePaymentWindowAfterIt",
                   kPaid + "click BitBtn1\nselect Form4.PageControl1 Воздух\n"
                           "cell Form4.StringGrid1 2 0 3\n",
                   false, ""},
        // A warning box does not stop the reports: it is told, and the pages count.
        ReportCase{"WithALimitWarning",
                   document_test::kCalculated + document_test::kAirTab +
                       "cell Form4.StringGrid1 1 0 1\ndialog close\nclick Form4.BitBtn1\n",
                   true, "Ошибка в расчете!\rВоздух: ВСВ меньше ПДВ\n"}),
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
  std::filesystem::create_directories(out / "расчет - вода.html");  // a folder in its place
  std::ostringstream err;
  Runner runner(folder);
  EXPECT_EQ(script::writeReports(runner.runner(), file.string(), out, err), 1);
  EXPECT_NE(err.str().find("не записаны страницы"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("расчет - вода.html"), std::string::npos) << err.str();
}

TEST(ReportsOption, ADocumentThatCannotBeOpenedFails) {
  DocumentFolder folder;
  std::ostringstream err;
  Runner runner(folder);
  const auto missing = folder.path() / "none.ecofee";
  EXPECT_EQ(script::writeReports(runner.runner(), missing.string(), folder.path() / "out", err), 1);
  EXPECT_EQ(err.str(), "Не удалось открыть «" + missing.string() + "»: файл не найден\n");
}

}  // namespace
