#include "ScriptRunner.h"

#include <array>
#include <charconv>
#include <filesystem>

#include "app/Help.h"
#include "document/Serialise.h"
#include "document/Texts.h"

namespace script {

std::string number(double value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

ScriptRunner::ScriptRunner(const std::string& programFile, std::ostream& out,
                           const std::filesystem::path& recoveryFile)
    : out_(out),
      session_({.programFile = programFile, .recoveryFile = recoveryFile, .keepRecoveryFile = true},
               *this, *this) {
  commands_ = {
      {"dialog", [this](const document::Command& c) { dialog(c.texts()); }},
      {"dump", [this](const document::Command& c) { dump(c.texts()); }},
      {"new",
       [this](const document::Command& c) {
         need(c.texts(), 1);
         show(session_.newDocument());
       }},
      {"open",
       [this](const document::Command& c) {
         need(c.texts(), 2);
         const document::Session::Result opened = session_.open(c.words[1].text);
         if (!opened.ok) {
           show(opened);
           return;
         }
         // A message line for each box; the desktop shows them together in one.
         if (!session_.skippedLimits().empty()) showMessage(session_.skippedLimits());
         for (const document::Refusal& r : session_.refused()) {
           showMessage(document::texts::RefusedLine(r.line, r.text));
         }
       }},
      {"save",
       [this](const document::Command& c) {
         // save PATH, or save --force PATH over a file changed since it was read
         const bool force =
             c.words.size() == 3 && c.words[1].text == "--force" && !c.words[1].quoted;
         if (!force) need(c.texts(), 2);
         const document::Session::Result result = session_.saveAs(c.words.back().text, force);
         if (result.changedOnDisk) throw ScriptError(result.message);
         show(result);
       }},
      {"undo",
       [this](const document::Command& c) {
         need(c.texts(), 1);
         if (!session_.canUndo()) throw ScriptError("нечего отменять");
         show(session_.undo());
       }},
      {"redo",
       [this](const document::Command& c) {
         need(c.texts(), 1);
         if (!session_.canRedo()) throw ScriptError("нечего повторять");
         show(session_.redo());
       }},
  };
  dumps_ = {
      {"hint",
       [this](const Words& w) {
         need(w, 3);
         dumpHint(document::controlNamed(program(), w[2]));
       }},
      {"undo",
       [this](const Words& w) {
         need(w, 2);
         out_ << "Undo.Text " << document::quoted(session_.undoText()) << '\n';
         out_ << "Redo.Text " << document::quoted(session_.redoText()) << '\n';
       }},
      {"totals",
       [this](const Words& w) {
         need(w, 2);
         dumpTotals();
       }},
      {"folders",
       [this](const Words& w) {
         need(w, 2);
         dumpFolders();
       }},
      {"module",
       [this](const Words& w) {
         need(w, 3);
         dumpModule(w[2]);
       }},
      {"matrix",
       [this](const Words& w) {
         need(w, 2);
         dumpMatrix();
       }},
      {"pages",
       [this](const Words& w) {
         need(w, 2);
         dumpPages();
       }},
      // The section of the manual that F1 opens with the focus in the control.
      {"help",
       [this](const Words& w) {
         need(w, 3);
         const ui::Control& c = document::controlNamed(program(), w[2]);
         out_ << document::fullName(c) << ".Help "
              << document::quoted(app::helpTopicFor(program(), c.form(), &c)) << '\n';
       }},
  };
}

void ScriptRunner::run(const std::vector<document::Command>& commands) {
  for (const document::Command& command : commands) {
    if (command.mark != document::Mark::None) continue;
    line_ = command.line;
    if (document::isAction(command)) {
      const document::Translation t =
          document::translate(command, program(), document::MissingName::Refuse);
      perform(*t.action);
      continue;
    }
    const auto found = commands_.find(command.words.front().text);
    if (found == commands_.end()) {
      throw ScriptError("неизвестная команда " + command.words.front().text);
    }
    found->second(command);
  }
  if (!answers_.empty()) {
    line_ = answers_.front().line;
    throw ScriptError("ответ диалогу не использован");
  }
}

void ScriptRunner::show(const document::Session::Result& result) {
  if (!result.message.empty()) showMessage(result.message);
}

void ScriptRunner::showMessage(const std::string& text) {
  out_ << "message " << document::quoted(text) << '\n';
}

void ScriptRunner::runModal(ui::Form& dialog) {
  if (answers_.empty()) throw ScriptError("диалог " + dialog.name() + " открыт, ответа нет");
  const Answer answer = answers_.front();
  answers_.pop_front();
  if (!answer.ok) {
    perform(ui::Action{.kind = ui::ActionKind::Close, .form = &dialog});
    return;
  }
  auto* folders = dialog.find("DirectoryListBox1");
  auto* ok = dialog.find("OKBtn");
  if (folders == nullptr || ok == nullptr) throw ScriptError("у диалога нет списка папок");
  perform(ui::Action{.kind = ui::ActionKind::Folder, .target = folders, .text = answer.folder});
  perform(ui::Action{.kind = ui::ActionKind::Click, .target = ok});
}

void ScriptRunner::perform(const ui::Action& action) {
  const ui::Outcome outcome = session_.perform(action);
  if (!outcome.accepted) throw ScriptError(outcome.refusal);
}

void ScriptRunner::need(const Words& words, std::size_t count) {
  if (words.size() != count) {
    throw ScriptError("у команды " + words.front() +
                      " должно быть слов: " + std::to_string(count - 1));
  }
}

void ScriptRunner::dialog(const Words& w) {
  if (w.size() == 2 && w[1] == "close") {
    answers_.push_back(Answer{false, "", line_});
    return;
  }
  if (w.size() == 3 && w[1] == "ok") {
    std::error_code error;
    const auto folder = std::filesystem::absolute(w[2], error);
    if (error || !std::filesystem::is_directory(folder, error)) {
      throw ScriptError("нет папки " + w[2]);
    }
    answers_.push_back(Answer{true, folder.lexically_normal().string(), line_});
    return;
  }
  throw ScriptError("dialog ok ПАПКА или dialog close");
}

void ScriptRunner::dump(const Words& w) {
  if (w.size() < 2) throw ScriptError("что выводить?");
  const auto found = dumps_.find(w[1]);
  if (found != dumps_.end()) {
    found->second(w);
    return;
  }
  need(w, 2);
  dumpControl(document::controlNamed(program(), w[1]));
}

}  // namespace script
