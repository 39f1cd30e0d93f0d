#pragma once
// The document session: the live program, the journal of what the user did in it, its
// file, undo and redo, and the recovery journal. A desktop view works only through here:
// it performs every user action through perform(), shows the texts that the results
// carry, and rebinds its windows when the program is replaced.
//
// Replacing the program: opening, undo, redo, "Новый" and a recovery build a fresh
// program by replay (its boxes held back; an open tells those the user never saw) and
// put it in place only when the replay succeeded; the real message and dialog services
// and the report folder carry over. A box the live program shows marks the journal's
// line of the action under way.
// Every Form* and Control* of the replaced program is gone once onProgramReplaced's
// callback returns.
//
// A desktop program, in outline:
//   Session session({.programFile = self, .recoveryFile = recoveryFileOf(recoveryFolder()),
//                    .findOrphans = true}, messages, dialogs);
//   for (orphan : session.orphans())  // newest first, one question each
//     if (ask(session.recoveryQuestion(orphan)) == yes) { show(session.recover(orphan)); break; }
//     else session.discardOrphan(orphan);
//   session.onProgramReplaced([&](app::Program& old, app::Program& now) { rebind views });
//   menu "Сохранить": auto r = session.hasFile() ? session.save() : saveAs(ask a name);
//   r.changedOnDisk: ask r.message ("Да": save(true), "Нет": saveAs(ask a name));
//   any other result: if (!r.message.empty()) show it in the error box; then the title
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
    // The rate file the payment window reads; empty: cena.dat in the program's folder.
    // Documents hold no rates: another year's enterprise is computed with its own file.
    std::string rateFile;
    // The recovery journal's write and sync: the system's, or a test's.
    core::FileSteps recoverySteps;
  };

  // What a command of the "Файл" and "Правка" menus did. message: the text of a box to
  // show (a failure, or the limits an open left out); empty: nothing to show. A failed
  // command changed nothing: the same program, document and file.
  struct Result {
    bool ok = true;
    std::string message;
    // Not saved because the file changed on disk since it was opened or saved here;
    // message is the question "Файл «NAME» изменен после открытия. Перезаписать его?".
    bool changedOnDisk = false;
    // An open whose replay stopped at a line: that line (from 1); 0 where the file could
    // not be read or failed its read check before any replay (the format line, a text not
    // in UTF-8, a verb a document may not hold).
    int stoppedAt = 0;
    // Any failed open: why, without the path, and the document's line that failed, in the
    // replay or in the read check (0: the file as a whole), for a batch run to name the
    // document once.
    std::string reason;
    int line = 0;
  };

  Session(Options options, ui::MessageService& messages, ui::DialogService& dialogs);
  // The clean end: the recovery journal is removed (unless kept by the options).
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The program file the session's programs are made for (their data files beside it).
  const std::string& programFile() const { return options_.programFile; }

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
  // names the limits left out (also in skippedLimits()), then the boxes of lines that
  // showed none when the user did them (also in refused()), the first ten of them.
  Result open(const std::filesystem::path& path);
  // "Открыть пример": the file replayed as open() does, but as an unsaved copy shown as
  // `name`: the file itself is never written ("Сохранить" asks for a name).
  Result openCopy(const std::filesystem::path& path, std::string name);
  // "Да" to "Открыть документ до строки N?" after an open that stopped at line N: lines 1
  // to N-1 of the file as they stand, marks among them, replayed as an unsaved copy
  // "NAME (до строки N)" with no file, so that nothing is saved over the original unasked.
  Result openBefore(const std::filesystem::path& path, int line);
  // Another session's document as it stands, unsaved changes included (its journal's
  // text), replayed here as an unsaved copy named `name`: a comparison's view of it.
  Result openJournal(const std::string& text, const std::string& name) {
    return openText(text, name, nullptr, name);
  }
  // "Сохранить": into file(); without a file nothing is written and the result is not ok
  // with no message: the view asks for a name and calls saveAs(). Unless forced, a file
  // whose modification time or size differ from those it had when it was opened or
  // last saved here is not written (changedOnDisk); a file that is gone is written anew.
  Result save(bool force = false);
  // "Сохранить как…": a failure ("Не удалось сохранить «PATH»: …") leaves the previous
  // file whole and the document's file as it was. Onto the document's own file it
  // checks as save() does.
  Result saveAs(const std::filesystem::path& path, bool force = false);
  // "Отменить": the document replayed without its last step's own lines (the step, or
  // the details' fields of one "OK"); the navigation around it stays, so that the windows
  // stay as the user left them, and navigation that no longer applies is left out.
  // "Повторить": the journal as it stood, the navigation done since after it. A new step
  // clears what could be redone.
  Result undo();
  Result redo();
  bool canUndo() const { return journal_->hasStep(); }
  bool canRedo() const { return !redo_.empty(); }
  // The texts of their menu items, naming the step each takes back or puts back:
  // "Отменить ввод «Количество» (Отопление)"; "Отменить" with nothing to undo.
  std::string undoText() const;
  std::string redoText() const;

  // The document differs from its file (or, without a file, from the empty enterprise);
  // navigation alone never changes it. Always true for a recovered document until saved.
  bool changed() const { return journal_->changed(); }
  // A recovered document has the file its journal names, whether or not it still stands.
  bool hasFile() const { return !file_.empty(); }
  const std::filesystem::path& file() const { return file_; }
  // The file's name, "Новое предприятие" until the first save, the copy's name for a
  // copy.
  std::string displayName() const;
  // The box after the last open or recovery that left limits out; empty: none.
  const std::string& skippedLimits() const { return skipped_; }
  // The boxes the last open's lines showed that the document does not mark as seen; undo,
  // redo and a recovery replay what the user saw and tell none.
  const std::vector<Refusal>& refused() const { return refused_; }

  // Called when the program is replaced, with the replaced program still alive, so that
  // views can read their geometry and focused control by name and rebind to `current`.
  using Replaced = std::function<void(app::Program& replaced, app::Program& current)>;
  void onProgramReplaced(Replaced callback) { replaced_ = std::move(callback); }
  // Called after each action the journal takes and after each command above that
  // succeeded, so that a view updates its title (changed(), displayName()) and the
  // enabled state of "Отменить" and "Повторить".
  void onDocumentChanged(std::function<void()> callback) { documentChanged_ = std::move(callback); }

  // Recovery journals left by programs that ended without removing them, with actions
  // after their saved point (those without are removed at start), newest first. Each
  // is locked by this session until it is answered, so that a second program started
  // after the same crash leaves it alone.
  std::vector<std::filesystem::path> orphans() const;
  // "Восстановить несохраненные изменения в «NAME» (DD.MM.YYYY HH:MM)?": the document's
  // file name ("Новое предприятие" for one never saved) and when its last line was
  // written, local time.
  // For an orphan that does not replay (a line that cannot be read or done), the
  // question is "Журнал «NAME» не удалось восстановить: строка N: WHY. Удалить его?",
  // NAME the journal's file name: "Да" is discardOrphan, which removes it; "Нет" leaves
  // it for the next start.
  std::string recoveryQuestion(const std::filesystem::path& orphan) const;
  bool replays(const std::filesystem::path& orphan) const;
  // "Да": the orphan opened under its file's name, changed; it is removed, and the
  // orphans not yet asked about are let go untouched for the next start.
  Result recover(const std::filesystem::path& orphan);
  // "Нет": that orphan alone is removed.
  void discardOrphan(const std::filesystem::path& orphan);

  // The journal, for the runner's report run and the tests.
  const Journal& journal() const { return *journal_; }
  // The program replayed with the first `count` entries of the journal alone, as an undo
  // does, without anything to redo.
  Result keepFirst(std::size_t count);

 private:
  // Between an undo and its redo only navigation is done, which the journal appends.
  struct Redo {
    std::vector<Entry> whole;  // the journal before the undo
    Entry step;                // the step it took back
    std::size_t kept;          // the journal's length after the undo
  };
  struct Replayed {
    std::unique_ptr<app::Program> program;
    std::unique_ptr<Journal> journal;
    ReplayReport report;
  };
  // The live program's boxes: shown to the user, and marked in the journal.
  class Told : public ui::MessageService {
   public:
    explicit Told(Session& session) : session_(session) {}
    void showMessage(const std::string& text, const std::string& where) override;

   private:
    Session& session_;
  };

  // A document without `# saved` was saved at its end when savedAtEnd (a file the user
  // opens), never otherwise (a recovery journal).
  // stop, if given, gets the line (from 1) and the reason of a replay that failed.
  struct Stop {
    int line = 0;
    std::string why;
  };
  Replayed replayText(const std::string& text, const std::filesystem::path& shown, bool savedAtEnd,
                      Result& failure, Stop* stop = nullptr);
  // The file replayed from `text` and made the document; its file kept when `stamp` is
  // given, else an unsaved copy named `copyName`.
  Result openText(const std::string& text, const std::filesystem::path& path,
                  const FileStamp* stamp, std::string copyName = {});
  // The entries replayed in a fresh program; the navigation it refuses is taken out.
  std::unique_ptr<app::Program> replayEntries(std::vector<Entry>& entries);
  // A fresh program, started, reading the session's rate file.
  std::unique_ptr<app::Program> fresh();
  void install(std::unique_ptr<app::Program> fresh);
  void adopt(Replayed replayed);
  void wire();
  void restartRecovery();
  // After an undo or redo: the recovery journal's record that the first `same` entries
  // stand, the last of them at place `kept`, and the lines of the rest after it; the
  // journal whole again where lines were left out.
  void recordKept(std::size_t same, long long kept);
  // Remembers the file that the document now stands in, and its stamp.
  void holdFile(const std::filesystem::path& path, const FileStamp& stamp);
  void scanOrphans(const std::filesystem::path& folder);
  Result told(Result result);
  // The program replayed with these entries alone, which the journal then holds; what
  // could be redone stays.
  Result rewind(std::vector<Entry> entries);

  Options options_;
  ui::MessageService& messages_;
  ui::DialogService& dialogs_;
  Told told_{*this};
  Silence silence_;
  std::unique_ptr<app::Program> program_;
  std::unique_ptr<Journal> journal_;
  std::unique_ptr<RecoveryJournal> recovery_;
  std::vector<Redo> redo_;
  struct Pending {
    Orphan orphan;
    std::string question;
    bool replays = true;
  };

  std::filesystem::path file_;
  FileStamp stamp_;       // file_'s when it was opened or last saved here
  std::string copyName_;  // the name of an unsaved copy; empty: none
  std::string skipped_;
  std::vector<Refusal> refused_;
  std::vector<Pending> orphans_;
  Replaced replaced_;
  std::function<void()> documentChanged_;
};

}  // namespace document
