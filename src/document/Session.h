#pragma once
// The document session: the live program, the journal of what the user did in it, its
// file, undo and redo, and the recovery journal. A desktop view works only through here:
// it performs every user action through perform(), shows the texts that the results
// carry, and rebinds its windows when the program is replaced.
//
// Replacing the program: opening, undo, redo, "Новый" and a recovery build a fresh
// program by replay (its boxes discarded) and put it in place only when the replay
// succeeded; the real message and dialog services and the report folder carry over.
// Every Form* and Control* of the replaced program is gone once onProgramReplaced's
// callback returns.
//
// A desktop program, in outline:
//   Session session({.programFile = self, .recoveryFile = recoveryFileOf(recoveryFolder()),
//                    .findOrphans = true}, messages, dialogs);
//   if (!session.orphans().empty())  // "Восстановить несохраненные данные?"
//     yes ? show(session.recover(session.orphans().front())) : session.discardOrphans();
//   session.onProgramReplaced([&](app::Program& old, app::Program& now) { rebind views });
//   menu "Сохранить": auto r = session.hasFile() ? session.save() : saveAs(ask a name);
//   any result: if (!r.message.empty()) show it in the error box; then the title
//   (displayName(), "*" while changed()) and the enabled state of "Отменить" (canUndo())
//   and "Повторить" (canRedo()). A view's own user signals still go through the
//   program's Application::perform (or session.perform): the journal observes it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "document/Journal.h"
#include "document/Recovery.h"
#include "document/Replay.h"

namespace document {

class Session {
 public:
  struct Options {
    // The full path of the program file, whose folder holds the data files.
    std::string programFile;
    // Where the recovery journal is written; empty: none is kept. The desktop program
    // passes recoveryFileOf(recoveryFolder()).
    std::filesystem::path recoveryFile;
    // Look for orphans in the recovery file's folder, before this session's own journal
    // is created (the desktop program at start).
    bool findOrphans = false;
    // Leave the recovery journal in place at the end (the runner's --recovery, which a
    // person asked for by name); the desktop program removes it.
    bool keepRecoveryFile = false;
  };

  // What a command of the "Файл" and "Правка" menus did. message: the text of a box to
  // show (a failure, or the limits an open left out); empty: nothing to show. A failed
  // command changed nothing: the same program, document and file.
  struct Result {
    bool ok = true;
    std::string message;
  };

  Session(Options options, ui::MessageService& messages, ui::DialogService& dialogs);
  // The clean end: the recovery journal is removed (unless kept by the options).
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The live program. Replaced by the commands below; hold it only until the next one.
  app::Program& program() { return *program_; }
  const app::Program& program() const { return *program_; }

  // A user action: the program's checked entry point; the journal records it when it is
  // accepted, and the recovery journal gets its line at once.
  ui::Outcome perform(const ui::Action& action);

  // "Новый": an empty enterprise, "Новое предприятие", no file.
  Result newDocument();
  // "Открыть…": the file replayed; the program and document stay as they were on a
  // failure ("Не удалось открыть «PATH»: …"). On success the message, when not empty,
  // names the limits left out (also in skippedLimits()).
  Result open(const std::filesystem::path& path);
  // "Открыть пример": the file replayed as open() does, but as an unsaved copy shown as
  // `name`: the file itself is never written ("Сохранить" asks for a name).
  Result openCopy(const std::filesystem::path& path, std::string name);
  // "Сохранить": into file(); without a file nothing is written and the result is not ok
  // with no message: the view asks for a name and calls saveAs().
  Result save();
  // "Сохранить как…": a failure ("Не удалось сохранить «PATH»: …") leaves the previous
  // file whole and the document's file as it was.
  Result saveAs(const std::filesystem::path& path);
  // "Отменить": the document replayed without its last step and the navigation after
  // it. "Повторить": both put back. A new step clears what could be redone.
  Result undo();
  Result redo();
  bool canUndo() const { return journal_->hasStep(); }
  bool canRedo() const { return !redo_.empty(); }

  // The document differs from its file (or, without a file, from the empty enterprise);
  // navigation alone never changes it. Always true for a recovered document until saved.
  bool changed() const { return journal_->changed(); }
  bool hasFile() const { return !file_.empty(); }
  const std::filesystem::path& file() const { return file_; }
  // The file's name, "Новое предприятие" until the first save, "Восстановленное
  // предприятие" for a recovered one, the copy's name for a copy.
  std::string displayName() const;
  // The box after the last open or recovery that left limits out; empty: none.
  const std::string& skippedLimits() const { return skipped_; }

  // Called when the program is replaced, with the replaced program still alive, so that
  // views can read their geometry and focused control by name and rebind to `current`.
  using Replaced = std::function<void(app::Program& replaced, app::Program& current)>;
  void onProgramReplaced(Replaced callback) { replaced_ = std::move(callback); }
  // Called after each action the journal takes and after each command above that
  // succeeded, so that a view updates its title (changed(), displayName()) and the
  // enabled state of "Отменить" and "Повторить".
  void onDocumentChanged(std::function<void()> callback) { documentChanged_ = std::move(callback); }

  // Recovery journals left by programs that ended without removing them, with actions
  // after their saved point (those without are removed at start). The desktop program
  // asks "Восстановить несохраненные данные?" when this is not empty.
  const std::vector<std::filesystem::path>& orphans() const { return orphans_; }
  // "Да": the orphan opened as the unsaved "Восстановленное предприятие"; every orphan
  // is then removed.
  Result recover(const std::filesystem::path& orphan);
  // "Нет": the orphans are removed.
  void discardOrphans();

  // The journal, for the runner's report run and the tests.
  const Journal& journal() const { return *journal_; }
  // The program replayed with the first `count` entries of the journal alone, as an undo
  // does, without anything to redo.
  Result keepFirst(std::size_t count);
  const std::filesystem::path& recoveryFile() const;

 private:
  struct Redo {
    std::size_t cut;  // the journal's length when the undo was made
    std::vector<Entry> tail;
  };
  struct Replayed {
    std::unique_ptr<app::Program> program;
    std::unique_ptr<Journal> journal;
    std::vector<std::string> skipped;
  };

  // A document without `# saved` was saved at its end when savedAtEnd (a file the user
  // opens), never otherwise (a recovery journal).
  Replayed replayText(const std::string& text, const std::filesystem::path& shown, bool savedAtEnd,
                      std::string& failure);
  std::unique_ptr<app::Program> replayEntries(const std::vector<Entry>& entries);
  void install(std::unique_ptr<app::Program> fresh);
  void adopt(Replayed replayed);
  void wire();
  void restartRecovery(bool synced);
  void scanOrphans(const std::filesystem::path& folder);
  Result told(Result result);
  // The program replayed with the first `count` entries alone; what could be redone stays.
  Result rewind(std::size_t count);

  Options options_;
  ui::MessageService& messages_;
  ui::DialogService& dialogs_;
  Silence silence_;
  std::unique_ptr<app::Program> program_;
  std::unique_ptr<Journal> journal_;
  std::unique_ptr<RecoveryJournal> recovery_;
  std::vector<Redo> redo_;
  std::filesystem::path file_;
  bool recovered_ = false;
  std::string copyName_;  // the name of an unsaved copy; empty: none
  std::string skipped_;
  std::vector<std::filesystem::path> orphans_;
  Replaced replaced_;
  std::function<void()> documentChanged_;
};

}  // namespace document
