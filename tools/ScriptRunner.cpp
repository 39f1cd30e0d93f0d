/*
 * Plays a parsed script into a document session, one command after another, and prints messages
 * and dumps to the output stream. User actions are translated and go through perform; other
 * commands are looked up in a table. The session calls back into the runner for messages and modal
 * dialogs, so runModal runs nested inside the perform that opened the dialog. It can't wait for
 * input: the answers are queued beforehand by "dialog" commands and taken from the front. Whatever
 * a user could not do ends the script with an exception, and line_ then tells where.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>

#include "app/Help.h"
#include "document/Serialise.h"
#include "document/Texts.h"

namespace script {

std::string number(double value) {
  std::array<char, 64> buffer{};
  // With no format given, to_chars picks the shortest form that reads back, so 0.1 gives "0.1".
  // Such a text takes at most 24 characters for a double, so the buffer can't overflow and the
  // error code needs no check.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

// The session gets the runner itself as message service and dialog service. Members are built in
// the order of their declaration: out_ already stands while session_ is constructed, but answers_
// and newFolder_ do not.
ScriptRunner::ScriptRunner(const std::string& programFile, std::ostream& out,
                           const std::filesystem::path& recoveryFile)
    : out_(out),
      session_({.programFile = programFile, .recoveryFile = recoveryFile, .keepRecoveryFile = true},
               *this, *this) {}

// The runner's own commands, which are not user actions: "Файл" and "Правка", the answers
// to dialogs and the dumps. A table of its own, not built for each runner.
bool ScriptRunner::runOwn(const document::Command& c) {
  struct Own {
    std::string_view name;
    void (*run)(ScriptRunner& r, const document::Command& c);
  };
  static constexpr auto kOwn = std::to_array<Own>({
      {"dialog", [](ScriptRunner& r, const document::Command& c) { r.dialog(c.texts()); }},
      {"dump", [](ScriptRunner& r, const document::Command& c) { r.dump(c.texts()); }},
      {"new",
       [](ScriptRunner& r, const document::Command& c) {
         need(c.texts(), 1);
         r.show(r.session_.newDocument());
       }},
      {"open",
       [](ScriptRunner& r, const document::Command& c) {
         need(c.texts(), 2);
         const document::Session::Result opened = r.session_.open(c.words[1].text);
         // A failed open shows its message and ends here, so the lists of skipped limits and
         // refused lines are printed for an opened document alone.
         if (!opened.ok) {
           r.show(opened);
           return;
         }
         // A message line for each box; the desktop shows them together in one.
         if (!r.session_.skippedLimits().empty()) r.showMessage(r.session_.skippedLimits());
         for (const document::Refusal& refusal : r.session_.refused()) {
           r.showMessage(document::texts::RefusedLine(refusal.line, refusal.text));
         }
       }},
      {"save",
       [](ScriptRunner& r, const document::Command& c) {
         // save PATH, or save --force PATH over a file changed since it was read
         const bool force =
             c.words.size() == 3 && c.words[1].text == "--force" && !c.words[1].quoted;
         // The flag counts only unquoted and with a path after it. "save --force" has two words
         // and so saves to a file of that name, while a quoted "--force" before a path fails the
         // count here.
         if (!force) need(c.texts(), 2);
         const document::Session::Result result = r.session_.saveAs(c.words.back().text, force);
         // A file changed on disk stops the script; any other result is shown as a message and the
         // script goes on.
         if (result.changedOnDisk) throw ScriptError(result.message);
         r.show(result);
       }},
      {"undo",
       [](ScriptRunner& r, const document::Command& c) {
         need(c.texts(), 1);
         if (!r.session_.canUndo()) throw ScriptError("нечего отменять");
         r.show(r.session_.undo());
       }},
      {"redo",
       [](ScriptRunner& r, const document::Command& c) {
         need(c.texts(), 1);
         if (!r.session_.canRedo()) throw ScriptError("нечего повторять");
         r.show(r.session_.redo());
       }},
  });
  const std::string& verb = c.words.front().text;
  // The verb is compared with the name member of each entry. The entries hold plain function
  // pointers, which works because the lambdas capture nothing and get the runner as an argument.
  const auto* const found = std::ranges::find(kOwn, std::string_view(verb), &Own::name);
  if (found == kOwn.end()) return false;
  found->run(*this, c);
  return true;
}

// Reads w[1] without a check, so dump makes sure of two words first. The counts given to need
// include the word "dump" itself: "dump hint NAME" is 3.
bool ScriptRunner::dumpOwn(const Words& w) {
  struct Own {
    std::string_view name;
    void (*dump)(ScriptRunner& r, const Words& w);
  };
  static constexpr auto kOwn = std::to_array<Own>({
      {"hint",
       [](ScriptRunner& r, const Words& w) {
         need(w, 3);
         r.dumpHint(document::controlNamed(r.program(), w[2]));
       }},
      {"undo",
       [](ScriptRunner& r, const Words& w) {
         need(w, 2);
         r.out_ << "Undo.Text " << document::quoted(r.session_.undoText()) << '\n';
         r.out_ << "Redo.Text " << document::quoted(r.session_.redoText()) << '\n';
       }},
      {"totals",
       [](ScriptRunner& r, const Words& w) {
         need(w, 2);
         r.dumpTotals();
       }},
      {"folders",
       [](ScriptRunner& r, const Words& w) {
         need(w, 2);
         r.dumpFolders();
       }},
      {"module",
       [](ScriptRunner& r, const Words& w) {
         need(w, 3);
         r.dumpModule(w[2]);
       }},
      {"matrix",
       [](ScriptRunner& r, const Words& w) {
         need(w, 2);
         r.dumpMatrix();
       }},
      {"pages",
       [](ScriptRunner& r, const Words& w) {
         need(w, 2);
         r.dumpPages();
       }},
      // The groups whose inputs not added the last "РАСЧЕТ" counted.
      {"pending",
       [](ScriptRunner& r, const Words& w) {
         need(w, 2);
         for (const std::string& group : r.program().form1.countedPending()) {
           r.out_ << "Pending " << document::quoted(group) << '\n';
         }
       }},
      // The section of the manual that F1 opens with the focus in the control.
      {"help",
       [](ScriptRunner& r, const Words& w) {
         need(w, 3);
         const ui::Control& c = document::controlNamed(r.program(), w[2]);
         r.out_ << document::fullName(c) << ".Help "
                << document::quoted(app::helpTopicFor(r.program(), c.form(), &c)) << '\n';
       }},
  });
  const auto* const found = std::ranges::find(kOwn, std::string_view(w[1]), &Own::name);
  if (found == kOwn.end()) return false;
  found->dump(*this, w);
  return true;
}

void ScriptRunner::run(const std::vector<document::Command>& commands) {
  for (const document::Command& command : commands) {
    if (command.mark != document::Mark::None) continue;
    // Set before the command runs, so that line() names the right line when it throws.
    line_ = command.line;
    if (document::isAction(command)) {
      const document::Translation t =
          document::translate(command, program(), document::MissingName::Refuse);
      perform(*t.action);
      continue;
    }
    if (!runOwn(command)) throw ScriptError("неизвестная команда " + command.words.front().text);
  }
  if (!answers_.empty()) {
    line_ = answers_.front().line;
    throw ScriptError("ответ диалогу не использован");
  }
}

void ScriptRunner::show(const document::Session::Result& result) {
  if (!result.message.empty()) showMessage(result.message);
}

void ScriptRunner::showMessage(const std::string& text, const std::string& where) {
  out_ << "message " << document::quoted(text) << '\n';
  // The box's informative text: the place it is about, or what it concerns.
  if (!where.empty()) out_ << "where " << document::quoted(where) << '\n';
}

void ScriptRunner::runModal(ui::Form& dialog) {
  // The nested call: the click on MkdirBtn further down opens this form while newFolder_ holds the
  // name. The exchange empties it as it is read, so one name serves one dialog.
  if (dialog.name() == "NewFolder" && newFolder_) {
    // The name that "dialog mkdir" gave, for the dialog that "Создать папку…" opened.
    perform(ui::Action{.kind = ui::ActionKind::Type,
                       .target = dialog.find("Edit1"),
                       .text = *std::exchange(newFolder_, std::nullopt)});
    perform(ui::Action{.kind = ui::ActionKind::Click, .target = dialog.find("OKBtn")});
    return;
  }
  // Folder-making steps leave the dialog open, so they are used up before an ending is looked for.
  // With mkdir A, mkdir B and ok queued, the loop takes the first two and ok ends the dialog.
  while (!answers_.empty() && answers_.front().ending == Ending::Mkdir) {
    const Answer step = answers_.front();
    // Taken off before the click, as the click can re-enter runModal, which reads the same queue.
    answers_.pop_front();
    auto* mkdir = dialog.find("MkdirBtn");
    if (mkdir == nullptr) throw ScriptError("у диалога нет кнопки «Создать папку…»");
    newFolder_ = step.folder;
    perform(ui::Action{.kind = ui::ActionKind::Click, .target = mkdir});
    // If the click opened no NewFolder form, the name would otherwise wait for some later one.
    newFolder_.reset();
  }
  if (answers_.empty()) throw ScriptError("диалог " + dialog.name() + " открыт, ответа нет");
  const Answer answer = answers_.front();
  answers_.pop_front();
  // Handled before the controls are looked up, since closing needs none of them; cancel and ok
  // require all three.
  if (answer.ending == Ending::Close) {
    perform(ui::Action{.kind = ui::ActionKind::Close, .form = &dialog});
    return;
  }
  auto* folders = dialog.find("DirectoryListBox1");
  auto* ok = dialog.find("OKBtn");
  auto* cancel = dialog.find("CancelBtn");
  if (folders == nullptr || ok == nullptr || cancel == nullptr) {
    throw ScriptError("у диалога нет списка папок");
  }
  if (answer.ending == Ending::Cancel) {
    perform(ui::Action{.kind = ui::ActionKind::Click, .target = cancel});
    return;
  }
  // An empty folder leaves the selection in the list as it is. A named one has to be chosen before
  // the click on OK.
  if (!answer.folder.empty()) {
    perform(ui::Action{.kind = ui::ActionKind::Folder, .target = folders, .text = answer.folder});
  }
  perform(ui::Action{.kind = ui::ActionKind::Click, .target = ok});
}

// Turns a refused action into an exception. From within runModal it is thrown through the outer
// session_.perform that opened the dialog.
void ScriptRunner::perform(const ui::Action& action) {
  const ui::Outcome outcome = session_.perform(action);
  if (!outcome.accepted) throw ScriptError(outcome.refusal);
}

void ScriptRunner::need(const Words& words, std::size_t count) {
  if (words.size() != count) {
    // The count includes the command's name but the message leaves it out: need(words, 2) asks for
    // 1 word.
    throw ScriptError("у команды " + words.front() +
                      " должно быть слов: " + std::to_string(count - 1));
  }
}

// Only queues an answer, so the command must stand before the action that opens the dialog.
void ScriptRunner::dialog(const Words& w) {
  if (w.size() == 2 && (w[1] == "close" || w[1] == "cancel")) {
    answers_.push_back(Answer{w[1] == "close" ? Ending::Close : Ending::Cancel, "", line_});
    return;
  }
  if (w.size() == 2 && w[1] == "ok") {
    answers_.push_back(Answer{Ending::Ok, "", line_});
    return;
  }
  if (w.size() == 3 && w[1] == "mkdir") {
    answers_.push_back(Answer{Ending::Mkdir, w[2], line_});
    return;
  }
  if (w.size() == 3 && w[1] == "ok") {
    std::error_code error;
    const auto folder = std::filesystem::absolute(w[2], error);
    // Checked when the command runs, so a wrong folder is told on its own line. The folder must
    // therefore exist by now, not just by the time the dialog opens.
    if (error || !std::filesystem::is_directory(folder, error)) {
      throw ScriptError("нет папки " + w[2]);
    }
    answers_.push_back(Answer{Ending::Ok, folder.lexically_normal().string(), line_});
    return;
  }
  throw ScriptError("dialog ok [ПАПКА], dialog mkdir ИМЯ, dialog cancel или dialog close");
}

void ScriptRunner::dump(const Words& w) {
  if (w.size() < 2) throw ScriptError("что выводить?");
  // The runner's own dump names come first; a word that is none of them is taken as the name of a
  // control.
  if (dumpOwn(w)) return;
  need(w, 2);
  dumpControl(document::controlNamed(program(), w[1]));
}

}  // namespace script
