// One bad line in a document mended by hand: where a later line stops the replay, the
// message names the line refused first, its box and the line that typed its text; where
// nothing stops it, the document opens and tells the refused line. The batch run tells
// the same in its own form, and what stands before the stopping line opens as a copy.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "Reports.h"
#include "document/Texts.h"

namespace {

using document_test::DocumentFolder;
using document_test::kBoilerLines;
using document_test::Runner;

const std::string kAdded = "popup Form1.GroupBox2 Добавить\n";
const std::string kCalculation = "click Form1.BitBtn1\nselect Form4.PageControl1 \"Воздух\"\n";

struct StoppedCase {
  const char* name;
  std::string document;
  int line;       // of the message; 0: opened
  bool replayed;  // the replay stopped there, not the read check before it
  std::string why;  // after "Не удалось открыть «PATH»: строка N: "; empty: opened
  std::string told;   // the box after an open that succeeded
  int status = 1;     // of the batch run
  std::string batch;  // its first line on standard error, DOC for the document; empty: the
                      // document's line N and why
};

void PrintTo(const StoppedCase& c, std::ostream* out) {
  *out << c.name;
}

const auto kStopped = testing::Values(
    // The amount's letter stops "РАСЧЕТ" on line 8 too, and line 9 finds no payment window.
    StoppedCase{"ALetterInAnAmountStopsALaterLine",
                kBoilerLines + "type Form1.Edit2 1O0\n" + kAdded + kCalculation, 9, true,
                "окно Form4 не показано; причина — строка 7: popup Form1.GroupBox2 Добавить — "
                "\"1O0\" не является числом. (введено в строке 6: type Form1.Edit2 1O0)",
                ""},
    // The text left in a group no longer on show: "РАСЧЕТ" is the line refused.
    StoppedCase{
        "ALetterLeftInAHiddenGroup",
        kBoilerLines + "type Form1.Edit2 1O0\nselect Form1.ListBox1 \"Сварка\"\n" + kCalculation, 9,
        true,
        "окно Form4 не показано; причина — строка 8: click Form1.BitBtn1 — \"1O0\" не "
        "является числом. (введено в строке 6: type Form1.Edit2 1O0)",
        ""},
    StoppedCase{"APointInAnAmountCorrectedLater",
                kBoilerLines + "type Form1.Edit2 21.5\n" + kAdded + "type Form1.Edit2 21,5\n" +
                    kAdded + kCalculation,
                0, false, "",
                document::texts::RefusedOnOpen +
                    "\nстрока 7: \"21.5\" не является числом.\rДробную часть отделяйте запятой: "
                    "1,5. (введено в строке 6: type Form1.Edit2 21.5)",
                3,
                "DOC:7: \"21.5\" не является числом. Дробную часть отделяйте запятой: 1,5. "
                "(введено в строке 6: type Form1.Edit2 21.5)"},
    StoppedCase{"ALineStoppedWithNothingRefusedBefore",
                kBoilerLines + "select Form4.PageControl1 \"Воздух\"\n", 6, true,
                "окно Form4 не показано", ""},
    // A limit is read as a number only when the fee is computed.
    StoppedCase{"ALimitThatIsNotANumber",
                kBoilerLines + "type Form1.Edit2 100\n" + kAdded + kCalculation +
                    "cell Form4.StringGrid1 1 \"Диоксид серы\" 5x\n",
                0, false, "", "", 1, "DOC: \"5x\" не является числом. (ПДВ, Диоксид серы)"},
    StoppedCase{"ABadFirstLine", "# ecofee document 1x\n" + kBoilerLines.substr(20), 1, false,
                "первая строка должна быть «# ecofee document 1»", ""},
    StoppedCase{"AVerbADocumentMayNotHold", kBoilerLines + "dump totals\n", 6, false,
                "в документе не бывает команды «dump»", ""});

class StoppedOpen : public testing::TestWithParam<StoppedCase> {
 protected:
  std::filesystem::path file() const { return folder_.path() / "Зотрил.ecofee"; }
  std::string failed() const {
    const StoppedCase& c = GetParam();
    return document::texts::openFailed(file().string(), c.line, c.why);
  }
  DocumentFolder folder_;
};

TEST_P(StoppedOpen, NamesTheCauseLine) {
  const StoppedCase& c = GetParam();
  document_test::writeBytes(file(), c.document);
  Runner r(folder_);
  const document::Session::Result opened = r.session().open(file());
  EXPECT_EQ(opened.ok, c.why.empty());
  EXPECT_EQ(opened.message, c.why.empty() ? c.told : failed());
  EXPECT_EQ(opened.stoppedAt, c.replayed ? c.line : 0);
  EXPECT_EQ(opened.reason, c.why);
  EXPECT_EQ(r.session().displayName(), c.why.empty() ? "Зотрил.ecofee" : "Новое предприятие");
}

TEST_P(StoppedOpen, TheBatchRunTellsTheStoppedLineInItsForm) {
  const StoppedCase& c = GetParam();
  document_test::writeBytes(file(), c.document);
  std::ostringstream err;
  EXPECT_EQ(script::writeReports(folder_.programFile(), file(), folder_.path() / "out", err),
            c.status);
  std::string first = c.batch;
  if (first.starts_with("DOC")) first.replace(0, 3, file().string());
  if (first.empty()) first = file().string() + ":" + std::to_string(c.line) + ": " + c.why;
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')), first);
}

INSTANTIATE_TEST_SUITE_P(Documents, StoppedOpen, kStopped,
                         [](const auto& info) { return std::string(info.param.name); });

// "Да" to the offer: the lines before the one that stopped, marks and details among them,
// as an unsaved copy that the recovery journal keeps; the original is left as it was.
TEST(OpenBefore, OpensTheLinesBeforeAsAnUnsavedCopy) {
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "Зотрил.ecofee";
  const std::string before = kBoilerLines + "type Details.Edit1 \"ООО Ромашка\"\n# saved\n" +
                             "type Form1.Edit2 1O0\n" + kAdded;
  const std::string text = before + kCalculation + "click Form4.CheckBox8\n";
  document_test::writeBytes(file, text);
  const std::filesystem::path journal = folder.path() / "recovery.ecofee";
  Runner r(folder, journal);
  const document::Session::Result stopped = r.session().open(file);
  ASSERT_FALSE(stopped.ok);
  ASSERT_EQ(stopped.stoppedAt, 11);

  const document::Session::Result opened = r.session().openBefore(file, stopped.stoppedAt);
  ASSERT_TRUE(opened.ok) << opened.message;
  EXPECT_EQ(opened.message,
            document::texts::RefusedOnOpen +
                "\nстрока 9: \"1O0\" не является числом. (введено в строке 8: type "
                "Form1.Edit2 1O0)\nстрока 10: \"1O0\" не является числом. (введено в строке 8: "
                "type Form1.Edit2 1O0)");
  EXPECT_EQ(r.session().displayName(), "Зотрил.ecofee (до строки 11)");
  EXPECT_FALSE(r.session().hasFile());
  EXPECT_EQ(r.session().program().details.details().name, "ООО Ромашка");
  EXPECT_EQ(r.session().journal().text(), before + "click Form1.BitBtn1\n");
  EXPECT_EQ(document_test::readBytes(journal), r.session().journal().text());
  EXPECT_EQ(document_test::readBytes(file), text) << "the original untouched";
}

}  // namespace
