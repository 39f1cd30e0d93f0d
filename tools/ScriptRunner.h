#pragma once
// Runs a scenario script against the program's windows through the same checked entry
// point that the desktop view uses, as a user would, in a document session: the actions
// are journaled and the "Файл" and "Правка" commands (new, open, save, undo, redo) work
// on them.

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "document/Commands.h"
#include "document/Session.h"

namespace script {

// A command that a user could not have done, or a mistake in the script.
using ScriptError = document::CommandError;
// The grammar the runner reads and prints.
using document::Command;
using document::parseScript;
using document::quoted;

class ScriptRunner : private ui::MessageService, private ui::DialogService {
 public:
  // recoveryFile: where each accepted action is appended; empty: nowhere.
  ScriptRunner(const std::string& programFile, std::ostream& out,
               const std::filesystem::path& recoveryFile = {});

  // Runs the commands; returns normally when the script ran to its end.
  // Throws document::LineError or ScriptError (with the line) otherwise.
  void run(const std::vector<document::Command>& commands);

  app::Program& program() { return session_.program(); }
  document::Session& session() { return session_; }
  // The line of the command that runs or ran last.
  int line() const { return line_; }

 private:
  using Words = std::vector<std::string>;

  using ui::MessageService::showMessage;
  void showMessage(const std::string& text, const std::string& where) override;
  void runModal(ui::Form& dialog) override;

  void perform(const ui::Action& action);
  static void need(const Words& words, std::size_t count);
  void show(const document::Session::Result& result);

  // A command or dump of the runner's own, if it is one (false: no such name).
  bool runOwn(const document::Command& c);
  bool dumpOwn(const Words& w);
  void dialog(const Words& w);
  void dump(const Words& w);

  void dumpControl(const ui::Control& c);
  void dumpHint(const ui::Control& c);
  void dumpModule(const std::string& className);
  void dumpTotals();
  void dumpFolders();
  void dumpMatrix();
  void dumpPages();

  std::ostream& out_;
  document::Session session_;
  // How the report-folder dialog is to end: "OK" on a folder (or on the one highlighted
  // when none is named), "Отмена" or the close box; or a step before its end, a folder
  // made with "Создать папку…".
  enum class Ending { Ok, Cancel, Close, Mkdir };
  struct Answer {
    Ending ending = Ending::Close;
    std::string folder;
    int line = 0;
  };
  std::deque<Answer> answers_;
  std::optional<std::string> newFolder_;  // the name for the dialog "Создать папку…" opens
  int line_ = 0;
};

// Numbers in dumps: the shortest text that reads back as the same double.
std::string number(double value);

}  // namespace script
