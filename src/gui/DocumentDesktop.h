#pragma once
// The desktop program with its document: the windows of the session's program, which
// every user action reaches through the session, the menus "Файл" and "Правка" on the
// main window, the title with the document's name, the question before a changed
// document is given up, the question about a recovery at start, and the lock beside the
// open document that tells a second program who has it.

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "document/DocumentLock.h"
#include "document/Session.h"
#include "gui/ComparisonMenu.h"
#include "gui/Desktop.h"
#include "gui/EditKeys.h"
#include "gui/FeeStructureWindow.h"
#include "gui/HelpMenu.h"
#include "gui/Manual.h"
#include "gui/OutputMenu.h"
#include "gui/RecentDocuments.h"
#include "gui/WindowPlaces.h"

namespace gui {

// The commands of the menus, in their order there.
enum class Command { New, Open, Save, SaveAs, Exit, Undo, Redo, Manual, Sample };
inline constexpr std::size_t kCommandCount = 9;

class DocumentDesktop {
 public:
  DocumentDesktop(document::Session& session, Modals& modals);
  ~DocumentDesktop();
  DocumentDesktop(const DocumentDesktop&) = delete;
  DocumentDesktop& operator=(const DocumentDesktop&) = delete;

  // At start, the windows shown: the question about unsaved data that a program left
  // behind, then the document named on the command line, if any.
  void start(const QStringList& files);

  Desktop& desktop() const { return *desktop_; }
  MainWindow& mainWindow() const { return *desktop_->mainWindow(); }
  QAction& action(Command command) const;
  OutputMenu& outputs() const { return *outputs_; }
  Manual& manual() const { return *manual_; }
  // The items of the last documents in the "Файл" menu, newest first.
  const std::vector<QAction*>& recentActions() const { return recent_; }
  HelpMenu& help() const { return *help_; }
  // "Структура платы" in the "Файл" menu, and its window, which stays open with the program.
  QAction& feeStructureAction() const { return *feeStructureAction_; }
  // The window, made when first asked for.
  FeeStructureWindow& feeStructure() const;
  // "Сравнить с…" and its window.
  ComparisonMenu& comparison() const { return *comparison_; }

  // The main window's title before the application's: "NAME — ", "NAME* — " while the
  // document is changed.
  static QString titleBefore(const std::string& name, bool changed);

 private:
  enum class Answer { Yes, No, Cancel };

  void buildMenus();
  void buildFeeStructure();
  // After a command that may have replaced the document ("Новый", "Открыть", the sample,
  // a recovery): what belonged to the one given up closes.
  void replaced(const document::Session::Result& result);
  void showRecent();
  void showState();
  void run(Command command);
  bool busy() const;

  void newDocument();
  void openDocument();
  void openFile(const QString& path);
  // Whether the document may be opened here when another program holds it: its question;
  // "Открыть копию" opens the read-only copy itself. takeOver: "Открыть все равно".
  bool mayOpen(const std::filesystem::path& file, bool& takeOver);
  // Whether this program may write `file`: no other holds it; its refusal shown if one does.
  bool mayWrite(const std::filesystem::path& file);
  // After a command that may have replaced the document or its file: the lock follows
  // the document's file; copies and a recovered document hold none until saved.
  void relock(bool takeOver = false);
  // "Открыть пример": a copy of the sample enterprise beside the manual.
  void openSample();
  bool save();
  bool saveAs();
  // After a save: the question when the file changed on disk, then the result shown.
  bool saved(document::Session::Result result, const std::filesystem::path& file);
  // Whether the changed document may be given up: the user's answer, a save if "Да".
  bool mayDiscard();
  // The buttons "Да" and "Нет" unless named otherwise.
  Answer ask(const QString& text, bool withCancel, const QString& yesText = QStringLiteral("Да"),
             const QString& noText = QStringLiteral("Нет"));
  QString askPath(bool forSaving);
  void show(const document::Session::Result& result);

  document::Session& session_;
  Modals& modals_;
  WindowPlaces places_;  // outlives the windows, which keep their places as they close
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<EditKeys> editKeys_;
  std::unique_ptr<OutputMenu> outputs_;  // the details and the outputs of the fee
  std::unique_ptr<Manual> manual_;
  RecentDocuments recentDocuments_;
  std::array<QAction*, kCommandCount> actions_{};
  QMenu* fileMenu_ = nullptr;
  QAction* beforeExit_ = nullptr;  // the separator above "Выход"
  std::vector<QAction*> recent_;
  std::unique_ptr<HelpMenu> help_;
  QAction* feeStructureAction_ = nullptr;
  // A window of the main window's; mutable because it is made when first asked for.
  mutable FeeStructureWindow* feeStructure_ = nullptr;
  std::unique_ptr<ComparisonMenu> comparison_;
  document::DocumentLock lock_;  // the open document's, while one is held
  bool running_ = false;         // a command is under way (its question or file dialog is open)
};

}  // namespace gui
