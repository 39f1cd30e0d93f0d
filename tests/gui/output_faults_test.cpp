// Every output of the fee when the payment window holds what cannot be charged: a
// coefficient so large that the fee overflows, or a limit that is not a number. The batch
// runs exit 1 with the error on standard error and write nothing; the desktop's items
// show it in a box before they ask where to write.
#include <QMenu>
#include <fstream>

#include "ProgramFixture.h"
#include "Reports.h"
#include "document/DocumentFixture.h"
#include "gui/PdfRun.h"

namespace gui_test {
namespace {

struct Fault {
  const char* name;
  std::string line;   // after "РАСЧЕТ", in the payment window
  std::string error;  // the error's text, as standard error and the box begin it
  std::string where;  // the box's informative text: the place of the text it is about, if any
};

const auto kFaults =
    testing::Values(Fault{"AnOverflowingCoefficient", "type Form4.Edit5 1e300\n",
                          "Ошибка вычисления: переполнение."},
                    Fault{"AnOverflowingEcologicalCoefficient",
                          "select Form4.PageControl1 Воздух\ntype Form4.Edit1 1e300\n",
                          "Ошибка вычисления: переполнение."},
                    Fault{"ALimitThatIsNotANumber",
                          "select Form4.PageControl1 Воздух\ncell Form4.StringGrid1 1 0 x1\n",
                          "\"x1\" не является числом.", "Воздух: «Оксид азота», ПДВ"});

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

std::string faultName(const testing::TestParamInfo<Fault>& info) {
  return info.param.name;
}

// The batch outputs: each run on the saved enterprise, into `out` in the folder.
struct BatchOutput {
  const char* name;
  std::function<int(const document_test::DocumentFolder&, const std::filesystem::path& document,
                    const std::filesystem::path& out, std::ostream& err)>
      run;
};

const auto kBatchOutputs = std::to_array<BatchOutput>({
    {"Reports",
     [](const auto& folder, const auto& document, const auto& out, auto& err) {
       return script::writeReports(folder.programFile(), document, out, err);
     }},
    {"Workbook",
     [](const auto& folder, const auto& document, const auto& out, auto& err) {
       return script::writeReports(folder.programFile(), document, folder.path() / "reports", err,
                                   out);
     }},
    {"Pdf", [](const auto& folder, const auto& document, const auto& out,
               auto& err) { return gui::writePdfOf(folder.programFile(), document, out, err); }},
});

void PrintTo(const BatchOutput& output, std::ostream* out) {
  *out << output.name;
}

class BatchFault : public testing::TestWithParam<std::tuple<BatchOutput, Fault>> {};

TEST_P(BatchFault, ExitsOneWithTheErrorAndWritesNothing) {
  const auto& [output, fault] = GetParam();
  document_test::DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    document_test::Runner made(folder);
    made.run(document_test::kCalculated + fault.line);
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  const std::filesystem::path out = folder.path() / "out";
  std::ostringstream err;
  EXPECT_EQ(output.run(folder, file, out, err), 1) << err.str();
  // Named by its document, as a box of "Расчет платы" or the output's own line.
  EXPECT_NE(err.str().find(file.string() + ": " + fault.error), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(out / "Расчет платы.html"));
  EXPECT_FALSE(std::filesystem::is_regular_file(out));
}

INSTANTIATE_TEST_SUITE_P(Outputs, BatchFault,
                         testing::Combine(testing::ValuesIn(kBatchOutputs), kFaults),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "With" +
                                  std::get<1>(info.param).name;
                         });

// The desktop's items of "Файл" that hand the fee in.
class DesktopFault : public ProgramFixture, public testing::WithParamInterface<Fault> {};

TEST_P(DesktopFault, EachItemShowsTheErrorInABox) {
  const std::filesystem::path file = home / "enterprise.ecofee";
  std::ofstream(file, std::ios::binary)
      << document_test::kBoilerLines
      << "type Form1.Edit2 100\npopup Form1.GroupBox2 Добавить\nclick Form1.BitBtn1\n"
      << GetParam().line;
  const document::Session::Result opened = session->open(file);
  ASSERT_TRUE(opened.ok) << opened.message;
  settle();
  gui::OutputMenu& outputs = documents->outputs();
  for (QAction* item : {&outputs.printItem(), &outputs.pdfItem(), &outputs.workbookItem()}) {
    SCOPED_TRACE(item->text().toStdString());
    emit qobject_cast<QMenu*>(item->parent())->aboutToShow();
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    settle();
    const std::vector<std::string> shown = watch.texts();
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.back().starts_with(GetParam().error)) << shown.back();
    EXPECT_EQ(watch.boxes().back().informative, GetParam().where);
    expectedBoxes.push_back(shown.back());  // no dialog after it: the watch holds no other
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, DesktopFault, kFaults, faultName);

}  // namespace
}  // namespace gui_test
