// Opening and saving documents: every failure names the file and the reason and leaves
// the program, the document and the file on disk as they were.
#include "document/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "DocumentFixture.h"
#include "core/SystemErrors.h"
#include "document/Texts.h"
#include "support/FileSizeLimit.h"
#include "ui/Refusals.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;
namespace texts = document::texts;

// The typed amount gives both suites a text to change: each later types 150 over it.
const std::string kBoiler = document_test::kBoiler + "type Edit2 100\n";

struct OpenFailure {
  const char* name;
  std::string text;  // the file's text; empty: see `make`
  // Counted from 1 over the whole file, format line and blank lines included. ARefusedLine has the
  // format line, a select, a blank line and then the refused click, so it expects 4.
  int line;          // 0: a failure to read the file
  std::string reason;
  // When null, the text is written even if empty, which is how EmptyFile gets a file of no bytes.
  // NotFound therefore needs a function that does nothing, or a file would be created for it.
  void (*make)(const std::filesystem::path& file) = nullptr;
};

class OpenFails : public testing::TestWithParam<OpenFailure> {};

// The session is first given a file, an unsaved change and a step to undo. A fresh session has
// none of these, so an open that cleared anything before failing would show in the checks at the
// end.
TEST_P(OpenFails, NamesTheReasonAndKeepsTheState) {
  DocumentFolder folder;
  Runner r(folder);
  r.run(kBoiler);
  const std::filesystem::path saved = folder.path() / "saved.ecofee";
  ASSERT_TRUE(r.session().saveAs(saved).ok);
  // Typed after the save, so the document differs from its file and changed() must still be true
  // after the failed open.
  r.run("type Edit2 150\n");
  const std::string state = r.state();
  const std::string journal = r.session().journal().text();

  const OpenFailure& c = GetParam();
  const std::filesystem::path file = folder.path() / "broken.ecofee";
  if (c.make != nullptr) {
    c.make(file);
  } else {
    document_test::writeBytes(file, c.text);
  }
  const document::Session::Result result = r.session().open(file);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, c.line == 0 ? texts::openFailed(file.string(), c.reason)
                                        : texts::openFailed(file.string(), c.line, c.reason));
  EXPECT_EQ(r.state(), state);
  EXPECT_EQ(r.session().journal().text(), journal);
  EXPECT_EQ(r.session().file(), saved);
  EXPECT_TRUE(r.session().changed());
  EXPECT_TRUE(r.session().canUndo());
}

const std::string kFormat = "# ecofee document 1\n";

// Each case breaks one rule and is otherwise well formed, so the reason can come from that rule
// alone. In NotUtf8 the byte C0, which occurs in no valid UTF-8, stands on the third line, after a
// good select.
INSTANTIATE_TEST_SUITE_P(
    Documents, OpenFails,
    testing::Values(
        OpenFailure{"NotFound", "", 0, core::systemReason(ENOENT), [](const auto&) {}},
        OpenFailure{"AFolder", "", 0, core::systemReason(EISDIR),
                    [](const auto& f) { std::filesystem::create_directory(f); }},
        // Opened without waiting for a writer, then refused.
        OpenFailure{"AFifo", "", 0, texts::NotRegular,
                    [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        OpenFailure{"ADevice", "", 0, texts::NotRegular,
                    [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }},
        OpenFailure{"TooLarge", "", 0, texts::TooLarge,
                    [](const auto& f) {
                      document_test::writeBytes(f, kFormat);
                      // Growing the file by resizing puts it one byte past the limit without
                      // writing that many bytes, so the case tests the exact boundary.
                      std::filesystem::resize_file(f, document::kLargestDocument + 1);
                    }},
        OpenFailure{"NoFormatLine", "select Form1.ListBox1 \"Отопление\"\n", 1,
                    texts::NoFormatLine},
        OpenFailure{"EmptyFile", "", 1, texts::NoFormatLine},
        OpenFailure{"NewerFormat", "# ecofee document 2\n", 1, texts::NewerFormat("2")},
        OpenFailure{"NotUtf8",
                    kFormat + "select Form1.ListBox1 \"Отопление\"\ntype Form1.Edit2 \"\xC0\"\n", 3,
                    texts::NotUtf8},
        OpenFailure{"UnknownCommand", kFormat + "frobnicate\n", 2,
                    texts::NotInDocument("frobnicate")},
        OpenFailure{"ADump", kFormat + "dump totals\n", 2, texts::NotInDocument("dump")},
        OpenFailure{"ADialogAnswer", kFormat + "dialog ok .\n", 2, texts::NotInDocument("dialog")},
        OpenFailure{"AnUndo", kFormat + "undo\n", 2, texts::NotInDocument("undo")},
        OpenFailure{"AnOpen", kFormat + "open other.ecofee\n", 2, texts::NotInDocument("open")},
        OpenFailure{"TheRunnersShortAdd", kFormat + "add\n", 2, texts::NotInDocument("add")},
        OpenFailure{"ThePaymentRun", kFormat + "click Form4.BitBtn1\n", 2,
                    texts::PaymentInDocument},
        OpenFailure{"ARefusedLine",
                    kFormat + "select Form1.ListBox1 \"Отопление\"\n\nclick Form1.CheckBox7\n", 4,
                    ui::refusal::Hidden("CheckBox7")},
        OpenFailure{"AnUnclosedQuote", kFormat + "type Form1.Edit2 \"1\n", 2, "не закрыты кавычки"},
        OpenFailure{"AnEscapeThatIsNone", kFormat + "type Form1.Edit2 \"\\x\"\n", 2,
                    "недопустимая escape-последовательность в кавычках"}),
    [](const auto& info) { return std::string(info.param.name); });

class SaveFails : public testing::Test {
 protected:
  void SetUp() override {
    r_.run(kBoiler);
    ASSERT_TRUE(r_.session().saveAs(file_).ok);
    old_ = document_test::readBytes(file_);
    // The saved point keeps this typing from joining the earlier one, so the next save adds a line
    // instead of replacing 100 by 150. The new text is therefore longer than the old file, which
    // the size limit test needs.
    r_.run("type Edit2 150\nselect ComboBox10 Отходы\nselect ComboBox10 Воздух\n");
  }
  // Nothing but the document and what the test made stands in the folder.
  std::vector<std::string> temporaries() const {
    std::vector<std::string> found;
    for (const auto& item : std::filesystem::directory_iterator(folder_.path())) {
      // The documents' own names have no leading dot, so a name with one is taken for a leftover
      // of the save. A lock file beside a document would be listed too.
      if (item.path().filename().string().starts_with(".")) {
        found.push_back(item.path().filename().string());
      }
    }
    return found;
  }

  // The runner and the path are built from the folder, so it is declared first. It is also
  // destroyed last, after the runner that works in it.
  DocumentFolder folder_;
  Runner r_{folder_};
  std::filesystem::path file_ = folder_.path() / "boiler.ecofee";
  std::string old_;
};

TEST_F(SaveFails, WhereAFolderStandsInTheFilesPlace) {
  const std::filesystem::path target = folder_.path() / "taken.ecofee";
  std::filesystem::create_directory(target);
  const auto result = r_.session().saveAs(target);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, texts::saveFailed(target.string(), core::systemReason(EISDIR)));
  EXPECT_TRUE(std::filesystem::is_directory(target));
  // A failed save under a new name must not move the session to that name: the next plain save
  // still goes to the old file.
  EXPECT_EQ(r_.session().file(), file_);
  EXPECT_TRUE(r_.session().changed());
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
}

TEST_F(SaveFails, PastTheFileSizeLimitTheOldFileStaysWhole) {
  std::string result;
  {
    // Eight bytes of room are too few: the added line "type Form1.Edit2 150" alone takes 21 with
    // its line feed. The old text would still fit, so the failure comes from the new content. The
    // block ends the limit before the checks and the second save.
    testing_support::FileSizeLimit limit(old_.size() + 8);
    result = r_.session().save().message;
  }
  EXPECT_EQ(result, texts::saveFailed(file_.string(), texts::TooLarge));
  // Byte for byte the earlier text: a save that wrote straight into the file would have left it
  // cut short or mixed.
  EXPECT_EQ(document_test::readBytes(file_), old_);
  EXPECT_TRUE(r_.session().changed());
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
  // With room again the save goes through.
  EXPECT_TRUE(r_.session().save().ok);
  EXPECT_FALSE(r_.session().changed());
  // The second save must write the current text, not repeat the old one; the typed 150 exists only
  // in the change made after the first save.
  EXPECT_NE(document_test::readBytes(file_).find("type Form1.Edit2 150\n"), std::string::npos);
}

TEST_F(SaveFails, IntoAFolderThatIsNot) {
  // The folder "no" is never created. The reason expected is still that of a path that is no
  // folder, ENOTDIR, unlike the ENOENT of opening a missing file.
  const std::filesystem::path target = folder_.path() / "no" / "such.ecofee";
  EXPECT_EQ(r_.session().saveAs(target).message,
            texts::saveFailed(target.string(), core::systemReason(ENOTDIR)));
  EXPECT_EQ(r_.session().file(), file_);
}

TEST(SavedFile, IsUtf8WithLineFeedsAndTheSavedMarkAtItsEnd) {
  DocumentFolder folder;
  Runner r(folder);
  // The script gets a backslash and a t inside quotes, which stand for a tab in the box.
  r.run(kBoiler + "type Edit2 \"1\\t2\"\n");
  const std::filesystem::path file = folder.path() / "boiler.ecofee";
  ASSERT_TRUE(r.session().saveAs(file).ok);
  const std::string text = document_test::readBytes(file);
  EXPECT_TRUE(text.starts_with("# ecofee document 1\n"));
  // The tab has to be written back as an escape. The leading line feed shows that the entry starts
  // its own line, and the mark must be the last thing in the file.
  EXPECT_TRUE(text.ends_with("\ntype Form1.Edit2 \"1\\t2\"\n# saved\n"));
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

}  // namespace
