#pragma once
// Runs a scenario script against the program's windows through the same checked entry
// point that the desktop view uses, as a user would.

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptParser.h"
#include "app/Program.h"

namespace script {

// A command that a user could not have done, or a mistake in the script.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptRunner : private ui::MessageService, private ui::DialogService {
 public:
  ScriptRunner(const std::string& programFile, std::ostream& out);

  // Runs the commands; returns normally when the script ran to its end.
  // Throws SyntaxError or ScriptError (with the line) otherwise.
  void run(const std::vector<Command>& commands);

  app::Program& program() { return program_; }
  // The line of the command that runs or ran last.
  int line() const { return line_; }

 private:
  using Words = std::vector<std::string>;
  using Handler = std::function<void(const Words&)>;

  void showMessage(const std::string& text) override;
  void runModal(ui::Form& dialog) override;

  void perform(const ui::Action& action);
  ui::Control& control(const std::string& name) const;
  ui::Form& window(const std::string& name) const;
  static void need(const Words& words, std::size_t count);

  void select(const Words& w);
  void type(const Words& w);
  void click(const Words& w);
  void add(const Words& w);
  void cell(const Words& w);
  void activate(const Words& w);
  void dialog(const Words& w);
  void dump(const Words& w);

  void dumpControl(const ui::Control& c);
  void dumpModule(const std::string& className);
  void dumpTotals();
  void dumpFolders();
  void dumpMatrix();
  void dumpPages();

  std::ostream& out_;
  app::Program program_;
  std::map<std::string, Handler> commands_;
  std::map<std::string, std::function<void(const Words&)>> dumps_;
  struct Answer {
    bool ok = false;
    std::string folder;
    int line = 0;
  };
  std::deque<Answer> answers_;
  int line_ = 0;
};

// Numbers in dumps: the shortest text that reads back as the same double.
std::string number(double value);

}  // namespace script
