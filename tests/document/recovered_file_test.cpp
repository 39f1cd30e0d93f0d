// A recovered document keeps its file: the journal names it in its file line, the
// question names it, "Да" restores it under that name, and the save after it goes
// through the same check as any save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>

#include "DocumentFixture.h"
#include "core/SystemErrors.h"
#include "document/Recovery.h"
#include "document/Texts.h"
#include "support/FileTimes.h"

namespace {

using document_test::DocumentFolder;
using document_test::kBoiler;
using document_test::kBoilerLines;
using document_test::Runner;
namespace texts = document::texts;

class RecoveredFile : public testing::Test {
 protected:
  std::filesystem::path journal(const std::string& name) const {
    return document::recoveryFolder() / name;
  }
  // A session as the desktop program starts one.
  std::unique_ptr<document::Session> start() {
    return std::make_unique<document::Session>(
        document::Session::Options{.programFile = folder_.programFile(),
                                   .recoveryFile = journal("recovery-own.ecofee"),
                                   .findOrphans = true},
        silence_, silence_);
  }
  // The runner's journal, left as a crash leaves it, after the file was saved and then
  // changed in the program.
  void crashAfterChange() {
    // The runner keeps its journal when it is destroyed, and leaving this function ends it, so a
    // later start() finds the journal unheld. The file then holds Edit2 as 100, while the 150
    // exists only in the journal.
    Runner crashed(folder_, journal("recovery-1.ecofee"));
    crashed.run(kBoiler + "type Edit2 100\n");
    ASSERT_TRUE(crashed.session().saveAs(file_).ok);
    crashed.run("type Edit2 150\n");
  }

  // Must stay declared before file_, whose initializer calls folder_.path(): members are
  // initialized in the order of their declaration.
  DocumentFolder folder_;
  document::Silence silence_;
  std::filesystem::path file_ = folder_.path() / "Зотрил.ecofee";
};

TEST_F(RecoveredFile, TheJournalNamesTheFileFromOpenToNew) {
  const std::filesystem::path own = journal("recovery-2.ecofee");
  Runner r(folder_, own);
  r.run(kBoiler);
  EXPECT_EQ(document_test::readBytes(own).find("# file"), std::string::npos) << "never saved";
  ASSERT_TRUE(r.session().saveAs(file_).ok);
  // The stamp is taken after saveAs, when the file exists and has its final state; the expected
  // line is built from the same path and stamp that the journal should have recorded.
  const std::string line = document::fileLine({file_, *document::stampOf(file_)});
  EXPECT_TRUE(document_test::readBytes(own).starts_with("# ecofee document 1\n" + line + "\n"));
  EXPECT_EQ(document_test::readBytes(file_).find("# file"), std::string::npos)
      << "never in a saved document";
  r.run("type Edit2 5\nundo\n");
  EXPECT_TRUE(document_test::readBytes(own).starts_with("# ecofee document 1\n" + line + "\n"));
  Runner other(folder_);
  ASSERT_TRUE(r.session().open(file_).ok);
  EXPECT_NE(document_test::readBytes(own).find(line), std::string::npos);
  // A new document has no file, so the journal begins again with the format line alone.
  r.run("new\n");
  EXPECT_EQ(document_test::readBytes(own), "# ecofee document 1\n");
}

TEST_F(RecoveredFile, TheQuestionNamesTheDocumentAndWhenItWasLastWritten) {
  crashAfterChange();
  std::filesystem::create_directories(document::recoveryFolder());
  // Written by hand without a file line, so the question about this journal falls back to the name
  // of an unsaved document.
  document_test::writeBytes(journal("recovery-3.ecofee"), kBoilerLines);
  for (const char* name : {"recovery-1.ecofee", "recovery-3.ecofee"}) {
    // The question shows the journal's modification time in local time, so it is fixed here before
    // the session starts; 8:07 on 9 January must come out padded, as 09.01.2026 08:07.
    ASSERT_TRUE(test_support::setLocalTime(journal(name), 2026, 1, 9, 8, 7));
  }
  const auto session = start();
  EXPECT_EQ(session->recoveryQuestion(journal("recovery-1.ecofee")),
            "Восстановить несохраненные изменения в «Зотрил.ecofee» (09.01.2026 08:07)?");
  EXPECT_EQ(session->recoveryQuestion(journal("recovery-3.ecofee")),
            "Восстановить несохраненные изменения в «Новое предприятие» (09.01.2026 08:07)?");
}

// What stands at the file's path when the recovered document is saved.
struct SaveCase {
  const char* name;
  // Called between the crash and the next start with the path of the saved file. A plain function
  // pointer is enough because the lambdas below capture nothing.
  void (*meanwhile)(const std::filesystem::path& file);
  bool asked;  // "Файл «NAME» изменен после открытия. Перезаписать его?"
  std::string reason;  // the save's error; empty: saved
};

class SaveAfterRecovery : public RecoveredFile, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveAfterRecovery, GoesThroughTheChecksOfAnySave) {
  crashAfterChange();
  GetParam().meanwhile(file_);
  const auto session = start();
  ASSERT_EQ(session->orphans().size(), 1U);
  ASSERT_TRUE(session->recover(session->orphans().front()).ok);
  EXPECT_EQ(session->displayName(), "Зотрил.ecofee");
  // Nothing was edited in this session: the document counts as changed because the journal holds
  // an action after its saved mark.
  EXPECT_TRUE(session->changed());
  EXPECT_EQ(session->file(), file_);
  const auto saved = session->save();
  EXPECT_EQ(saved.changedOnDisk, GetParam().asked);
  if (GetParam().asked) {
    EXPECT_EQ(saved.message, texts::changedOnDisk("Зотрил.ecofee"));
  }
  // Only the folder case gets here: the first save asked, the second is told to overwrite and
  // fails, and the document must stay changed. The "Changed" case ends at the question, with
  // neither branch run.
  if (!GetParam().reason.empty()) {
    // "Да": written over what stands there, which cannot be.
    EXPECT_EQ(session->save(true).message, texts::saveFailed(file_.string(), GetParam().reason));
    EXPECT_TRUE(session->changed());
  } else if (!GetParam().asked) {
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_FALSE(session->changed());
    // The file had 100 from the save before the crash, so finding 150 proves that the recovered
    // action was written.
    EXPECT_NE(document_test::readBytes(file_).find("type Form1.Edit2 150\n"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveAfterRecovery,
    testing::Values(
        SaveCase{"Unchanged", [](const auto&) {}, false, ""},
        SaveCase{"Changed",
                 [](const auto& f) { document_test::writeBytes(f, "# ecofee document 1\n"); }, true,
                 ""},
        SaveCase{"Removed", [](const auto& f) { std::filesystem::remove(f); }, false, ""},
        // Root writes whatever the mode bits say: a folder in the file's place is what
        // cannot be written here.
        SaveCase{"Unwritable",
                 [](const auto& f) {
                   std::filesystem::remove(f);
                   std::filesystem::create_directory(f);
                 },
                 true, core::systemReason(EISDIR)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveredFile, TheMarksSurviveTheRecoveryAndTheSaveAfterIt) {
  {
    Runner crashed(folder_, journal("recovery-1.ecofee"));
    crashed.run(document_test::kCalculated + document_test::kAirTab +
                "cell Form4.StringGrid1 1 \"Диоксид серы\" 5\ndialog ok .\n"
                "click Form4.BitBtn1\n");
    ASSERT_TRUE(crashed.session().saveAs(file_).ok);
    // An action after the save is needed: a journal that ends at its saved mark is removed at the
    // next start, leaving nothing to recover.
    crashed.run("click Form1.CheckBox6\n");
  }
  const auto session = start();
  ASSERT_TRUE(session->recover(journal("recovery-1.ecofee")).ok);
  const std::string recovered = session->journal().text();
  EXPECT_NE(recovered.find("\n# Расчет платы\n"), std::string::npos) << recovered;
  EXPECT_NE(document_test::readBytes(journal("recovery-own.ecofee")).find("\n# Расчет платы\n"),
            std::string::npos);
  ASSERT_TRUE(session->save().ok);
  const std::string saved = document_test::readBytes(file_);
  // Both lines are searched for as one string, so the mark must directly follow the last cell
  // entry and not merely occur somewhere in the file.
  EXPECT_NE(saved.find("cell Form4.StringGrid1 1 \"Диоксид серы\" 5\n# Расчет платы\n"),
            std::string::npos)
      << saved;
  EXPECT_TRUE(saved.ends_with("click Form1.CheckBox6\n# saved\n")) << saved;
}

}  // namespace
