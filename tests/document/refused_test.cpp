// A replay tells the boxes that the user never saw: lines mended by hand or written by a
// script, and boxes the environment causes, while the boxes of lines the journal marked
// when the user did them stay quiet; undo, redo and a recovery tell none.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "document/Recovery.h"
#include "document/Texts.h"
#include "payment/Texts.h"
#include "ui/Refusals.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

using document_test::kBoiler;
using document_test::kBoilerLines;

const std::string kNotANumber = "\"9O0\" не является числом.";
// The box of a typo added on `line`, the line before it having typed it.
std::string typoAdded(int line) {
  return "строка " + std::to_string(line) + ": " + kNotANumber + " (введено в строке " +
         std::to_string(line - 1) + ": type Form1.Edit2 9O0)";
}
// The boiler's amount mistyped and added: lines 6 and 7 after kBoilerLines.
const std::string kTypo = "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n";

std::string refusedBox(const std::vector<std::string>& lines) {
  std::string out = document::texts::RefusedOnOpen;
  for (const std::string& line : lines) out += "\n" + line;
  return out;
}

class Refused : public testing::Test {
 protected:
  std::filesystem::path file() const { return folder_.path() / "e.ecofee"; }
  // The document the runner's script leaves, saved.
  void made(const std::string& script) {
    Runner r(folder_);
    r.run(script);
    ASSERT_TRUE(r.session().saveAs(file()).ok);
  }
  void written(const std::string& text) { document_test::writeBytes(file(), text); }
  std::string rateFile() const { return (folder_.path() / "cena.dat").string(); }
  // Where a program that ended without removing its recovery journal left it.
  static std::filesystem::path orphan() {
    std::filesystem::create_directories(document::recoveryFolder());
    return document::recoveryFolder() / "recovery-1.ecofee";
  }
  // A session started as the desktop program starts, the orphan recovered without a box.
  std::unique_ptr<document::Session> recovered() {
    auto session = std::make_unique<document::Session>(
        document::Session::Options{
            .programFile = folder_.programFile(),
            .recoveryFile = document::recoveryFolder() / "recovery-own.ecofee",
            .findOrphans = true},
        silence_, silence_);
    if (session->orphans().size() != 1) return nullptr;
    const document::Session::Result r = session->recover(session->orphans().front());
    if (!r.ok || !r.message.empty()) return nullptr;
    return session;
  }

  DocumentFolder folder_;
  document::Silence silence_;
};

struct OpenCase {
  const char* name;
  std::string script;             // run and saved, when not empty
  std::string document;           // otherwise written as it stands
  bool noRates = false;           // cena.dat gone before the open
  std::vector<std::string> told;  // "строка N: TEXT", in order
};

class OpenTells : public Refused, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTells, TheBoxesOfUnmarkedLines) {
  const OpenCase& c = GetParam();
  if (c.script.empty()) {
    written(c.document);
  } else {
    made(c.script);
  }
  if (c.noRates) std::filesystem::remove(folder_.path() / "cena.dat");
  Runner r(folder_);
  const document::Session::Result opened = r.session().open(file());
  ASSERT_TRUE(opened.ok) << opened.message;
  EXPECT_EQ(opened.message, c.told.empty() ? "" : refusedBox(c.told));
  // The runner's open: a message line for each box.
  std::string messages;
  for (const std::string& line : c.told) messages += "message " + document::quoted(line) + "\n";
  Runner runner(folder_);
  EXPECT_EQ(runner.run("open " + document::quoted(file().string()) + "\n"), messages);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, OpenTells,
    testing::Values(OpenCase{"TypedByHand", "", kBoilerLines + kTypo, false, {typoAdded(7)}},
                    OpenCase{"CorrectedInTheProgram",
                             kBoiler + "type Edit2 9O0\nadd\ntype Edit2 900\nadd\nclick BitBtn1\n",
                             "",
                             false,
                             {}},
                    // The mark covers the line before it alone.
                    OpenCase{"MarkedLineThenAnotherTypo",
                             "",
                             kBoilerLines + kTypo + "# message\n" + kTypo,
                             false,
                             {typoAdded(10)}},
                    // A mark after another mark belongs to no action.
                    OpenCase{"MarkAfterAPaymentMark",
                             "",
                             kBoilerLines + kTypo + "# Расчет платы\n# message\n",
                             false,
                             {typoAdded(7)}},
                    // A limit kept by row beside no name, as older documents could hold it, is left
                    // out and told; the limit beside a name after it opens as any other.
                    OpenCase{"ALimitBesideNoName",
                             "",
                             kBoilerLines +
                                 "type Form1.Edit2 100\npopup Form1.GroupBox2 Добавить\n"
                                 "click Form1.BitBtn1\nselect Form4.PageControl1 \"Воздух\"\n"
                                 "cell Form4.StringGrid1 1 30 7\n"
                                 "cell Form4.StringGrid1 1 \"Диоксид серы\" 5\n",
                             false,
                             {"строка 10: " + ui::refusal::ReadOnlyCell}},
                    OpenCase{"TheRateFileMissingAtTheCalculation",
                             document_test::kCalculated,
                             "",
                             true,
                             {"строка 8: " + std::string(payment::texts::kRatesDamaged)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Refused, TheBoxListsTheLimitsFirstThenTenLinesAndCountsTheRest) {
  std::string text = kBoilerLines + "cell Form4.StringGrid1 1 \"Нет такого вещества\" 5\n" +
                     "cell Form4.StringGrid1 2 \"Диоксид серы\" 5\n";
  std::vector<std::string> shown;
  for (int k = 0; k < 12; ++k) {
    text += kTypo;
    if (k < 10) shown.push_back(typoAdded(9 + 2 * k));
  }
  written(text);
  Runner r(folder_);
  const document::Session::Result opened = r.session().open(file());
  ASSERT_TRUE(opened.ok) << opened.message;
  // "Диоксид серы" is rated, but nothing emits it yet.
  const std::string limits =
      document::texts::SkippedLimits("Нет такого вещества: " + document::texts::NoRate(rateFile()) +
                                     "\nДиоксид серы: " + document::texts::NoAmount);
  EXPECT_EQ(r.session().skippedLimits(), limits);
  EXPECT_EQ(opened.message, limits + "\n\n" + refusedBox(shown) + "\nи еще 2");
  EXPECT_EQ(r.session().refused().size(), 12u);
}

TEST_F(Refused, UndoAndRedoTellNothingAndKeepTheMarks) {
  written(kBoilerLines + kTypo + "# message\n" + kTypo);
  Runner r(folder_);
  const document::Session::Result opened = r.session().open(file());
  ASSERT_TRUE(opened.ok);
  ASSERT_EQ(opened.message, refusedBox({typoAdded(10)}));
  const std::string text = r.session().journal().text();
  const document::Session::Result undone = r.session().undo();
  EXPECT_TRUE(undone.ok);
  EXPECT_EQ(undone.message, "");
  const document::Session::Result redone = r.session().redo();
  EXPECT_TRUE(redone.ok);
  EXPECT_EQ(redone.message, "");
  EXPECT_EQ(r.session().journal().text(), text);
  EXPECT_EQ(r.run("undo\nredo\n"), "") << "the runner shows no box either";
}

TEST_F(Refused, TheMarkIsKeptBySaveAndRecovery) {
  const std::filesystem::path journal = orphan();
  const std::string typed = kBoilerLines +
                            "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n"
                            "# message\ntype Form1.Edit2 900\n";
  {
    Runner live(folder_, journal);
    EXPECT_EQ(live.run(kBoiler + "type Edit2 9O0\nadd\ntype Edit2 9\ntype Edit2 900\n"),
              "message " + document::quoted(kNotANumber) + "\nwhere \"Отопление — Количество\"\n");
    EXPECT_EQ(live.session().journal().text(), typed);
    EXPECT_EQ(document_test::readBytes(journal),
              kBoilerLines +
                  "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n"
                  "# message\ntype Form1.Edit2 9\ntype Form1.Edit2 900\n")
        << "the mark follows its line at once";
  }
  const auto session = recovered();
  ASSERT_TRUE(session);
  EXPECT_EQ(session->journal().text(), typed);
  ASSERT_TRUE(session->saveAs(file()).ok);
  EXPECT_EQ(document_test::readBytes(file()), typed + "# saved\n");
  // Opened and saved again: the same document.
  Runner r(folder_);
  ASSERT_TRUE(r.session().open(file()).ok);
  ASSERT_TRUE(r.session().saveAs(folder_.path() / "again.ecofee").ok);
  EXPECT_EQ(document_test::readBytes(folder_.path() / "again.ecofee"), typed + "# saved\n");
}

TEST_F(Refused, ARecoveryTellsNoBoxOfItsLines) {
  const std::filesystem::path journal = orphan();
  document_test::writeBytes(journal, kBoilerLines + kTypo);
  const auto session = recovered();
  ASSERT_TRUE(session);
  EXPECT_TRUE(session->refused().empty());
}

// A marked line keeps its own line: the typing after it is not joined to it.
TEST_F(Refused, AMarkEndsATypedRun) {
  const std::string text = kBoilerLines + "type Form1.Edit2 1\n# message\ntype Form1.Edit2 10\n";
  written(text);
  Runner r(folder_);
  ASSERT_TRUE(r.session().open(file()).ok);
  EXPECT_EQ(r.session().journal().text(), text + "# saved\n");
}

// The program an open or an undo puts in place marks the boxes of what is done in it.
TEST_F(Refused, AReplacedProgramMarksItsBoxes) {
  written(kBoilerLines);
  Runner r(folder_);
  ASSERT_TRUE(r.session().open(file()).ok);
  r.run("type Edit2 9O0\nadd\ntype Edit2 1\nundo\nadd\n");
  EXPECT_EQ(r.session().journal().text(), kBoilerLines + "# saved\n" + kTypo + "# message\n" +
                                              "popup Form1.GroupBox2 Добавить\n# message\n")
      << "the amount typed after the box is undone: the same box again";
}

}  // namespace
