// The runner's report run with a workbook: the pages as without it, the workbook beside
// them, and the exit status of the table in --help.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "Reports.h"
#include "document/ReportRun.h"

namespace {

using document_test::DocumentFolder;

const std::string kPaid = document_test::kCalculated + document_test::kAirTab +
                          "cell Form4.StringGrid1 1 0 1\ndialog ok .\nclick Form4.BitBtn1\n";

// The runner that makes the document is gone on return, so the report run has only the file to go
// by. EXPECT_TRUE is used because a fatal ASSERT cannot stand in a function that returns a value.
std::filesystem::path saved(const DocumentFolder& folder, const std::string& script) {
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  document_test::Runner made(folder);
  made.run(script);
  EXPECT_TRUE(made.session().saveAs(file).ok);
  return file;
}

struct WorkbookCase {
  const char* name;
  std::string workbook;  // in the folder
  // Empty leaves the saved document as it was.
  std::string mended;    // put after the boiler's lines of the saved document
  int status;
  bool written;
};

class WorkbookOption : public testing::TestWithParam<WorkbookCase> {};

TEST_P(WorkbookOption, ExitsAsItsTableSays) {
  const WorkbookCase& c = GetParam();
  DocumentFolder folder;
  const std::filesystem::path file = saved(folder, kPaid);
  std::string text = document_test::readBytes(file);
  text.insert(document_test::kBoilerLines.size(), c.mended);
  document_test::writeBytes(file, text);
  const std::filesystem::path out = folder.path() / "reports";
  const std::filesystem::path workbook = folder.path() / c.workbook;
  std::ostringstream err;
  EXPECT_EQ(script::writeReports(folder.programFile(), file, out, err, workbook), c.status)
      << err.str();
  EXPECT_EQ(std::filesystem::exists(workbook), c.written);
  EXPECT_TRUE(std::filesystem::exists(out / "Расчет платы.html"));
  // Once for the run, whatever it writes; the status as the table says.
  const std::string unrated = file.string() + document_test::kBoilerUnrated;
  const std::string told = err.str();
  EXPECT_NE(told.find(unrated), std::string::npos) << told;
  EXPECT_EQ(told.find(unrated), told.rfind(unrated)) << told;
}

// In the last case the amount 9O0 has a letter between its digits, so it is no number; status 3
// tells of the refusal although the workbook is still written.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkbookOption,
    testing::Values(WorkbookCase{"Written", "fee.xlsx", "", 0, true},
                    WorkbookCase{"IntoAFolderThatIsMissing", "no/fee.xlsx", "", 1, false},
                    WorkbookCase{"WithAnActionRefused", "fee.xlsx",
                                 "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n", 3,
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
