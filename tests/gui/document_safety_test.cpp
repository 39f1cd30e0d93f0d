// The document on the desktop where work could be lost: one recovery question for each
// journal a program left, the question before a save over a file that changed on disk,
// and the edit's own "Добавить" chosen after an undo replaced the program under its menu.
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <chrono>
#include <fstream>

#include "ProgramFixture.h"

namespace gui_test {
namespace {

const std::string kHeating =
    "# ecofee document 1\nselect Form1.ListBox1 \"Отопление\"\nclick Form1.CheckBox6\n";

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string recoveryQuestion(const std::filesystem::path& journal) {
  const auto written = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(journal));
  const std::time_t at = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(written));
  std::tm local{};
  ::localtime_r(&at, &local);
  std::array<char, 32> text{};
  text[std::strftime(text.data(), text.size(), "%d.%m.%Y %H:%M", &local)] = '\0';
  return "Восстановить несохраненные изменения в «Новое предприятие» (" + std::string(text.data()) +
         ")?";
}

class Orphans : public ProgramFixture {
 protected:
  void SetUp() override { prepare(); }
  std::filesystem::path leave(const std::string& name, const std::string& text, int minutesAgo) {
    const std::filesystem::path journal = state / "ecofee" / name;
    std::filesystem::create_directories(journal.parent_path());
    writeFile(journal, text);
    std::filesystem::last_write_time(
        journal, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
    return journal;
  }
};

TEST_F(Orphans, EachIsAskedAboutNewestFirstUntilOneIsRestored) {
  const auto newest = leave("recovery-1.ecofee", kHeating, 1);
  const auto middle = leave("recovery-2.ecofee", kHeating + "select Form1.ComboBox1 #1\n", 20);
  const auto oldest = leave("recovery-3.ecofee", kHeating, 300);
  expectedBoxes = {recoveryQuestion(newest), recoveryQuestion(middle)};
  watch.expectQuestion("Нет");
  watch.expectQuestion("Да");
  launch();
  EXPECT_FALSE(std::filesystem::exists(newest)) << "Нет gives it up";
  EXPECT_FALSE(std::filesystem::exists(middle)) << "restored into the program's own journal";
  EXPECT_TRUE(std::filesystem::exists(oldest)) << "never asked about: kept for the next start";
  EXPECT_EQ(program->form1.form.find("ComboBox1")->text(), "ПЕЧЬ");
  EXPECT_EQ(documents->mainWindow().windowTitle().section(" — ", 0, 0), "Новое предприятие*");
}

// A save over a file that another program wrote since it was opened here.
struct ConflictCase {
  std::string name;
  QString answer;
  bool overwritten;     // the file holds this program's document
  bool savedElsewhere;  // "Нет": the file dialog of "Сохранить как…"
};

void PrintTo(const ConflictCase& row, std::ostream* out) {
  *out << row.name;
}

class ChangedOnDisk : public ProgramFixture, public ::testing::WithParamInterface<ConflictCase> {};

TEST_P(ChangedOnDisk, AsksBeforeTheSave) {
  const ConflictCase& row = GetParam();
  const std::filesystem::path file = home / "Зотрил.ecofee";
  const std::filesystem::path other = home / "Другое.ecofee";
  writeFile(file, kHeating);
  ASSERT_TRUE(session->open(file).ok);
  settle();
  click(at("CheckBox6"));
  settle();
  const std::string theirs = kHeating + "select Form1.ComboBox1 #1\n";
  writeFile(file, theirs);
  watch.expectQuestion(row.answer);
  if (row.savedElsewhere) watch.expectFile(other);
  expectedBoxes = {"Файл «Зотрил.ecofee» изменен после открытия. Перезаписать его?"};
  documents->action(gui::Command::Save).trigger();
  settle();
  EXPECT_EQ(readFile(file) == theirs, !row.overwritten);
  EXPECT_EQ(std::filesystem::exists(other), row.savedElsewhere);
  EXPECT_EQ(session->changed(), !row.overwritten && !row.savedElsewhere);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedOnDisk,
    ::testing::Values(ConflictCase{"YesOverwritesIt", "Да", true, false},
                      ConflictCase{"NoSavesUnderAnotherName", "Нет", false, true},
                      ConflictCase{"CancelSavesNothing", "Отмена", false, false}),
    [](const auto& info) { return info.param.name; });

// The menu was offered for the group box of the program the undo replaced: choosing its
// item reaches the live program (AddressSanitizer reported a use after free here).
TEST_F(ProgramFixture, TheEditsAddAfterAnUndoReachesTheLiveProgram) {
  choose("ListBox1", "Отопление");
  click(at("CheckBox6"));
  choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
  choose("ComboBox5", "УГОЛЬ");
  typeInto(at("Edit2"), "100");
  settle();
  QWidget* edit = at("Edit2");
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(edit, &event);
  settle();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* add = menu->actions().front();
  ASSERT_EQ(add->text(), "Добавить");
  const app::Program* before = &*program;
  documents->action(gui::Command::Undo).trigger();
  settle();
  ASSERT_NE(&*program, before) << "the undo replaced the program";
  typeInto(at("Edit2"), "7");
  settle();
  add->trigger();
  settle();
  menu->close();
  const auto& memo = program->form1.groups.toplivo.Memo5;
  std::string log;
  for (const std::string& line : memo.lines()) log += line + "\n";
  EXPECT_NE(log.find(" 7 "), std::string::npos) << log;
}

}  // namespace
}  // namespace gui_test
