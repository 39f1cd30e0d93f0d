// The recovery journal after undo and redo: one record of what stands is appended, the
// journal is never written again, and a recovery gives back what the user had.
#include <gtest/gtest.h>

#include <memory>

#include "DocumentFixture.h"
#include "document/Recovery.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

using document_test::kBoiler;
using document_test::kBoilerLines;

// A script starts from the state the boiler commands leave, so undos beyond its own steps reach
// into the boiler's: EverythingUndoneThenPartRedone has two steps, a typed amount and an add, but
// five undos.
struct UndoCase {
  const char* name;
  std::string script;  // after the boiler; SAVED is a document's path
  bool offered;        // work after the saved point: the next start asks about it
};

class RecoveryAfterUndo : public testing::TestWithParam<UndoCase> {
 protected:
  // The crashed runner writes this path and the next one recovers from it. It has to differ from
  // the recovery-own name given to the last session, which must find it as a journal left by
  // another program.
  std::filesystem::path journal() const {
    return document::recoveryFolder() / "recovery-crashed.ecofee";
  }
  // Held by the fixture because the crashed runner, the recovering one and the last session all
  // work on the same folder.
  DocumentFolder folder_;
};

TEST_P(RecoveryAfterUndo, GivesTheStateTheUserHad) {
  std::string script = GetParam().script;
  // Only the first SAVED is filled in, so a script can name one saved document; 5 is the length of
  // that word.
  if (const std::size_t at = script.find("SAVED"); at != std::string::npos) {
    script.replace(at, 5, (folder_.path() / "saved.ecofee").string());
  }
  auto crashed = std::make_unique<Runner>(folder_, journal());
  crashed->run(kBoiler);
  // The commands run one at a time so that the journal's bytes can be compared around each undo
  // and redo.
  for (const document::Command& c : document::parseScript(script)) {
    const std::string before = document_test::readBytes(journal());
    std::string line;
    // The words are joined by single spaces with no quoting added, so a script word that holds a
    // space would come apart here.
    for (const document::Word& w : c.words) line += (line.empty() ? "" : " ") + w.text;
    crashed->run(line + "\n");
    if (line == "undo" || line == "redo") {
      // Appending leaves the old bytes as a prefix, while a rewrite or a truncation changes or
      // shortens them and fails.
      EXPECT_TRUE(document_test::readBytes(journal()).starts_with(before))
          << line << " at line " << c.line << " wrote the journal again";
    }
  }
  // The state has to be read before the reset destroys the runner that holds it.
  const std::string had = crashed->state();
  crashed.reset();  // its journal stays, as after a crash

  {
    Runner next(folder_);
    const auto result = next.session().recover(journal());
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(next.state(), had) << document_test::readBytes(journal());
  }
  document::Silence silence;
  // Recovering must have left the journal in place, since the cases with offered set still expect
  // this session to find it.
  const document::Session start({.programFile = folder_.programFile(),
                                 .recoveryFile = document::recoveryFolder() / "recovery-own.ecofee",
                                 .findOrphans = true},
                                silence, silence);
  // What counts is the standing state against the last saved point: undoing back to it leaves
  // nothing to offer, but undoing past it does, because the saved document then holds an add that
  // the state lacks.
  EXPECT_EQ(!start.orphans().empty(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, RecoveryAfterUndo,
    testing::Values(
        UndoCase{"TheLastStepUndone", "type Edit2 100\nadd\nundo\n", true},
        UndoCase{"UndoneAndRedone", "type Edit2 100\nadd\nundo\nredo\n", true},
        UndoCase{"NewStepsAfterAnUndo", "type Edit2 100\nadd\nundo\ntype Edit2 7\nadd\n", true},
        UndoCase{"UndosAndRedosWithNavigationBetween",
                 "type Edit2 100\nadd\nselect ComboBox10 Отходы\nundo\nselect ComboBox10 "
                 "Воздух\nundo\nredo\nselect ListBox1 Отопление\nredo\nundo\n",
                 true},
        // The earlier texts of the run stay in the journal; its last text makes them good.
        UndoCase{"ATypedRunUndoneAndTypedAgain",
                 "type Edit2 1\ntype Edit2 10\ntype Edit2 100\nundo\ntype Edit2 4\ntype Edit2 45\n",
                 true},
        UndoCase{"ABoxTheUserSawAmongTheLinesWrittenAgain",
                 "type Edit2 1.5\nadd\ntype Edit2 15\nadd\nundo\nundo\nredo\nredo\n", true},
        UndoCase{"EverythingUndoneThenPartRedone",
                 "type Edit2 100\nadd\nundo\nundo\nundo\nundo\nundo\nredo\nredo\n", true},
        UndoCase{"UndoneToTheSavedPoint", "type Edit2 100\nsave SAVED\nadd\nundo\n", false},
        UndoCase{"UndoneBeforeTheSavedPoint", "type Edit2 100\nadd\nsave SAVED\nundo\n", true},
        UndoCase{"RedoneToTheSavedPoint", "type Edit2 100\nadd\nsave SAVED\nundo\nredo\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RecordCase {
  const char* name;
  std::string journal;
  std::string document;  // what stands; empty: the journal does not read
  // Counted from 1 over every line of the journal, records and marks included; unused, and 0, when
  // a document is expected.
  int badLine;           // the journal's line that does not read
};

class KeptRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(KeptRecords, ResolveIntoTheLinesThatStand) {
  const RecordCase& row = GetParam();
  // An empty document stands for a refusal, so a case cannot expect a journal to resolve to empty
  // text.
  if (row.document.empty()) {
    try {
      document::standingText(row.journal);
      ADD_FAILURE() << "read";
    } catch (const document::LineError& error) {
      EXPECT_EQ(error.line(), row.badLine);
    }
    return;
  }
  EXPECT_EQ(document::standingText(row.journal).text, row.document);
}

// Each constant is one whole line with its newline, so adding one moves the later line numbers by
// one. The two edits differ only in the amount, which shows which of them stands.
const std::string kEdit1 = "type Form1.Edit2 1\n";
const std::string kEdit2 = "type Form1.Edit2 2\n";
const std::string kAdd = "popup Form1.GroupBox2 Добавить\n";
const std::string kWaste = "select Form1.ComboBox10 \"Отходы\"\n";

INSTANTIATE_TEST_SUITE_P(
    Journals, KeptRecords,
    testing::Values(
        RecordCase{"WithoutRecordsTheJournalItself", kBoilerLines + "# saved\n" + kEdit1,
                   kBoilerLines + "# saved\n" + kEdit1, 0},
        RecordCase{"TheFirstLinesKeptAndTheRestAfter",
                   kBoilerLines + kEdit1 + kAdd + kWaste + "# kept 5 1\n" + kWaste,
                   kBoilerLines + kEdit1 + kWaste, 0},
        RecordCase{"MarksGoWithTheirLines",
                   kBoilerLines + kEdit1 + kAdd + "# message\n" + "# kept 4 2 saved 5\n" + kEdit2 +
                       kAdd + "# message\n",
                   kBoilerLines + kEdit2 + "# saved\n" + kAdd + "# message\n", 0},
        RecordCase{"ALaterRecordKeepsLinesOfAnEarlierOne",
                   kBoilerLines + kEdit1 + "# kept 4 1\n" + kEdit2 + kAdd + "# kept 6 0\n" + kWaste,
                   kBoilerLines + kEdit2 + kAdd + kWaste, 0},
        // Killed while the record was written: the document as before that undo.
        RecordCase{"ARecordCutShortIsLeftOut",
                   kBoilerLines + kEdit1 + kAdd + "# kept 4 2\n" + kEdit2,
                   kBoilerLines + kEdit1 + kAdd, 0},
        RecordCase{"KeepingMoreLinesThanThereAre", kBoilerLines + "# kept 5 0\n", "", 6},
        RecordCase{"ASavedPointPastItsLines", kBoilerLines + "# kept 4 0 saved 5\n", "", 6},
        RecordCase{"ARecordThatDoesNotRead", kBoilerLines + "# kept 4 x\n", "", 6},
        RecordCase{"ARecordAfterOneCutShort",
                   kBoilerLines + "# kept 4 2\n" + kEdit1 + "# kept 3 0\n", "", 8}),
    [](const auto& info) { return std::string(info.param.name); });

// A line that stops the replay of a recovered document is named by the journal's line,
// counted past the records and the lines that no longer stand.
TEST(RecoveryAfterUndoLines, ALineThatDoesNotReplayIsNamedAsTheJournalNumbersIt) {
  DocumentFolder folder;
  const std::filesystem::path journal = document::recoveryFolder() / "recovery-9.ecofee";
  // The journal is written before any session starts, so the test makes the folder itself.
  std::filesystem::create_directories(journal.parent_path());
  document_test::writeBytes(journal, kBoilerLines.substr(0, 20) +
                                         document::fileLine({"/d/boiler.ecofee", {1, 2}}) + '\n' +
                                         kBoilerLines.substr(20) + kEdit1 + kAdd + "# kept 4 1\n" +
                                         "frobnicate Form1.Edit2\n");
  document::Silence silence;
  const document::Session session({.programFile = folder.programFile(),
                                   .recoveryFile = journal.parent_path() / "recovery-own.ecofee",
                                   .findOrphans = true},
                                  silence, silence);
  // The session's own recovery file must not be listed, only the journal written above.
  ASSERT_EQ(session.orphans(), std::vector<std::filesystem::path>{journal});
  const std::string question = session.recoveryQuestion(journal);
  EXPECT_TRUE(
      question.starts_with("Журнал «recovery-9.ecofee» не удалось восстановить: строка 10: "))
      << question;
}

}  // namespace
