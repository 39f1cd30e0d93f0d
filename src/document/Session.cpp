#include "document/Session.h"

#include <sys/stat.h>

#include <array>
#include <ctime>
#include <optional>

#include "document/Files.h"
#include "document/StepText.h"
#include "document/Texts.h"

namespace document {

namespace {

// The refused lines a box lists; the rest are counted.
constexpr std::size_t kRefusedShown = 10;

// One line for each substance; an empty result means that no limit was left out, and openedText
// relies on that.
std::string skippedText(const std::vector<SkippedLimit>& skipped) {
  if (skipped.empty()) return {};
  std::string lines;
  for (const SkippedLimit& s : skipped) {
    lines += (lines.empty() ? "" : "\n") + s.substance + ": " + s.reason;
  }
  return texts::SkippedLimits(lines);
}

// The box after an open: the limits left out, then the refused lines.
std::string openedText(const std::string& skipped, const std::vector<Refusal>& refused) {
  std::string out = skipped;
  if (refused.empty()) return out;
  if (!out.empty()) out += "\n\n";
  out += texts::RefusedOnOpen;
  // With 13 refused lines, ten are listed and the closing line counts the other 3.
  for (std::size_t i = 0; i < refused.size() && i < kRefusedShown; ++i) {
    out += '\n' + texts::RefusedLine(refused[i].line, refused[i].text);
  }
  if (refused.size() > kRefusedShown) {
    out += '\n' + texts::RefusedMore(refused.size() - kRefusedShown);
  }
  return out;
}

// The entries' commands, each numbered by its entry (from 1).
std::vector<Command> commandsOf(const std::vector<Entry>& entries) {
  std::vector<Command> commands;
  commands.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].mark != Mark::None) continue;
    commands.push_back(commandOf(entries[i]));
    commands.back().line = static_cast<int>(i) + 1;
  }
  return commands;
}

// When a journal's last line was written, local time: DD.MM.YYYY HH:MM.
std::string writtenAt(const std::filesystem::path& journal) {
  // Any failure gives an empty text instead of an error, since the time only informs the user. The
  // longest usual result is 16 characters, well within the array.
  struct stat info {};
  if (::stat(journal.c_str(), &info) != 0) return {};
  std::tm local{};
  if (::localtime_r(&info.st_mtime, &local) == nullptr) return {};
  std::array<char, 32> text{};
  const std::size_t n = std::strftime(text.data(), text.size(), "%d.%m.%Y %H:%M", &local);
  return {text.data(), n};
}

// An empty path equals nothing, so a document without a file never matches. Comparing the
// normalised paths first also works for a file that does not exist yet; equivalent then finds one
// file reached by two names, such as through a link, and an error there counts as different.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  if (std::filesystem::absolute(a, error).lexically_normal() ==
      std::filesystem::absolute(b, error).lexically_normal()) {
    return true;
  }
  return std::filesystem::equivalent(a, b, error) && !error;
}

// A recovery journal's document: its file line taken out, its records of undo and redo
// resolved into the lines that stand.
struct OrphanText {
  explicit OrphanText(std::string text) { document.text = std::move(text); }
  // False where a record does not read: `line` (the journal's) and `why` tell it.
  bool read(int& line, std::string& why) {
    file = takeFileLine(document.text);
    try {
      document = standingText(document.text);
    } catch (const LineError& error) {
      line = error.line();
      why = error.what();
      return false;
    }
    return true;
  }
  // The journal's line of the document's line: its file line, the second, was taken out.
  int journalLine(int line) const {
    line = document.journalLine(line);
    return file && line >= 2 ? line + 1 : line;
  }

  std::optional<JournalFile> file;
  StandingText document;
};

}  // namespace

Session::Session(Options options, ui::MessageService& messages, ui::DialogService& dialogs)
    : options_(std::move(options)), messages_(messages), dialogs_(dialogs) {
  program_ = std::make_unique<app::Program>(options_.programFile, told_, dialogs_);
  program_->form4.useRateFile(options_.rateFile);
  program_->start();
  journal_ = std::make_unique<Journal>(*program_);
  if (!options_.recoveryFile.empty()) {
    if (options_.findOrphans) scanOrphans(options_.recoveryFile.parent_path());
    recovery_ = std::make_unique<RecoveryJournal>(options_.recoveryFile, options_.recoverySteps);
    restartRecovery();
  }
  wire();
}

Session::~Session() {
  // The journal observes the program, so it must go first. The recovery file is then removed as
  // after a clean end, unless the options ask to keep it.
  journal_.reset();
  if (recovery_ && !options_.keepRecoveryFile) recovery_->remove();
}

void Session::Told::showMessage(const std::string& text, const std::string& where) {
  if (session_.journal_) session_.journal_->noteMessage();
  session_.messages_.showMessage(text, where);
}

void Session::wire() {
  // Without a recovery journal no line is written out as the actions are done.
  journal_->onLine = nullptr;
  if (recovery_) {
    journal_->onLine = [this](const std::string& line) {
      // A journal left behind by a full disk is tried whole again at each action.
      if (recovery_->behind()) {
        restartRecovery();
      } else {
        recovery_->append(line);
      }
    };
  }
  journal_->onChange = [this] {
    if (documentChanged_) documentChanged_();
  };
  journal_->onStep = [this] { redo_.clear(); };
}

// The last call of each public change: listeners hear once, after all the state has settled, and
// not at all when the change failed.
Session::Result Session::told(Result result) {
  if (result.ok && documentChanged_) documentChanged_();
  return result;
}

void Session::restartRecovery() {
  if (!recovery_) return;
  journal_->placeAll();
  std::string text = journal_->text();
  if (hasFile()) {
    // The file's full path: the next start may run in another folder.
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(file_, error);
    text.insert(kFormatLine.size() + 1, fileLine({error ? file_ : full, stamp_}) + '\n');
  }
  recovery_->restart(text);
}

// An empty path means that the document has no file. The copy's name is cleared in both cases, so
// a caller that wants one must set it afterwards.
void Session::holdFile(const std::filesystem::path& path, const FileStamp& stamp) {
  file_ = path;
  stamp_ = stamp;
  copyName_.clear();
}

ui::Outcome Session::perform(const ui::Action& action) {
  ui::Outcome outcome = program_->app.perform(action);
  // A live action: the user is taken to the place its error box named. The replays of an
  // open, an undo or a recovery perform in their own programs, and take no one anywhere.
  if (outcome.accepted) program_->app.goToErrorPlace();
  return outcome;
}

std::string Session::displayName() const {
  if (hasFile()) return file_.filename().string();
  if (!copyName_.empty()) return copyName_;
  return texts::NewDocument;
}

// The report folder is carried over because no document line records it. The fresh program gets
// the real services only now, so the replay before this stayed silent. The journal moves to the
// fresh program and replaced_ is called while both programs still exist; the old one is destroyed
// on return, so nothing may keep pointers into it.
void Session::install(std::unique_ptr<app::Program> fresh) {
  fresh->tsave.setReportFolder(program_->tsave.ReportFolder());
  fresh->app.setServices(told_, dialogs_);
  journal_->observe(*fresh);
  std::unique_ptr<app::Program> replaced = std::move(program_);
  program_ = std::move(fresh);
  if (replaced_) replaced_(*replaced, *program_);
}

void Session::adopt(Replayed replayed) {
  // The journal that recorded the replay takes over; the old one lets go of the old program.
  journal_ = std::move(replayed.journal);
  wire();
  // The undone steps belong to the document being replaced.
  redo_.clear();
  skipped_ = skippedText(replayed.report.skipped);
  refused_ = std::move(replayed.report.refused);
  // Last, because install makes journal_ observe the program, and that must already be the new
  // journal.
  install(std::move(replayed.program));
}

std::unique_ptr<app::Program> Session::fresh() {
  auto program = freshProgram(options_.programFile, silence_);
  program->form4.useRateFile(options_.rateFile);
  return program;
}

Session::Replayed Session::replayText(const std::string& text, const std::filesystem::path& shown,
                                      bool savedAtEnd, Result& failure, Stop* stop) {
  Replayed r;
  r.program = fresh();
  r.journal = std::make_unique<Journal>(*r.program);
  bool read = false;
  try {
    const std::vector<Command> commands = readDocument(text, *r.program);
    read = true;
    r.report = replay(commands, *r.program, silence_, r.journal.get());
    bool saved = false;
    for (const Command& c : commands) saved = saved || c.mark == Mark::Saved;
    if (!saved && savedAtEnd) r.journal->markSaved();
  } catch (const LineError& error) {
    failure = {.ok = false,
               .message = texts::openFailed(shown.string(), error.line(), error.what()),
               .reason = error.what(),
               .line = error.line()};
    if (stop != nullptr) *stop = {error.line(), error.what()};
    if (read) failure.stoppedAt = error.line();
    r.journal.reset();
    r.program.reset();
  }
  return r;
}

std::unique_ptr<app::Program> Session::replayEntries(std::vector<Entry>& entries) {
  auto program = fresh();
  // Navigation that led into what an undo took back (the entry it added chosen) no longer
  // applies: it goes, and the rest of the windows stay as the user left them.
  const ReplayReport report =
      replay(commandsOf(entries), *program, silence_, nullptr,
             [&entries](int line) { return !entries[static_cast<std::size_t>(line) - 1].step; });
  for (std::size_t i = report.leftOut.size(); i > 0; --i) {
    entries.erase(entries.begin() + report.leftOut[i - 1] - 1);
  }
  return program;
}

Session::Result Session::newDocument() {
  Replayed r;
  r.program = fresh();
  r.journal = std::make_unique<Journal>(*r.program);
  adopt(std::move(r));
  holdFile({}, {});
  restartRecovery();
  return told({});
}

Session::Result Session::open(const std::filesystem::path& path) {
  std::string reason;
  FileStamp stamp;
  const std::optional<std::string> text = readWhole(path, reason, &stamp);
  if (!text) {
    return {.ok = false, .message = texts::openFailed(path.string(), reason), .reason = reason};
  }
  return openText(*text, path, &stamp);
}

Session::Result Session::openText(const std::string& text, const std::filesystem::path& path,
                                  const FileStamp* stamp, std::string copyName) {
  Result failure;
  Replayed r = replayText(text, path, true, failure);
  if (!r.program) return failure;
  adopt(std::move(r));
  if (stamp != nullptr) {
    holdFile(path, *stamp);
  } else {
    // The document as opened, unchanged, but with no file to save into, nor one that a
    // recovery would give back.
    holdFile({}, {});
    copyName_ = std::move(copyName);
  }
  restartRecovery();
  return told({true, openedText(skipped_, refused_)});
}

Session::Result Session::openCopy(const std::filesystem::path& path, std::string name) {
  std::string reason;
  const std::optional<std::string> text = readWhole(path, reason);
  if (!text) return {false, texts::openFailed(path.string(), reason)};
  return openText(*text, path, nullptr, std::move(name));
}

Session::Result Session::openBefore(const std::filesystem::path& path, int line) {
  std::string reason;
  const std::optional<std::string> text = readWhole(path, reason);
  if (!text) return {false, texts::openFailed(path.string(), reason)};
  // The lines before `line`, each with its end.
  std::size_t end = 0;
  for (int n = 1; n < line && end != std::string::npos; ++n) {
    end = text->find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return openText(text->substr(0, end), path, nullptr,
                  texts::BeforeLine(path.filename().string(), line));
}

Session::Result Session::save(bool force) {
  // No message, as nothing went wrong: there is only no file to write to yet.
  if (!hasFile()) return {false, {}};
  return saveAs(file_, force);
}

Session::Result Session::saveAs(const std::filesystem::path& path, bool force) {
  // Only a save over the held file is compared; saving under another name has no stamp to compare
  // with. If the file has since been deleted, stampOf gives nothing and the save goes on. The
  // final true sets this refusal apart from a failed write, so that the caller can ask and call
  // again with force.
  if (!force && sameFile(path, file_)) {
    // Another program's save, or a person's edit, since this one read or wrote the file.
    const std::optional<FileStamp> now = stampOf(path);
    if (now && *now != stamp_) return {false, texts::changedOnDisk(displayName()), true};
  }
  // The text as it will stand once saved: the saved point at its end.
  std::string text = std::string(kFormatLine) + '\n';
  // Built from the entries with the mark added by hand, because the journal itself must not count
  // as saved before the write has succeeded.
  for (const Entry& e : journal_->entries()) text += documentLines(e);
  text += std::string(kSavedMark) + '\n';
  std::string reason;
  FileStamp stamp;
  if (!writeAtomically(path, text, reason, &stamp)) {
    return {false, texts::saveFailed(path.string(), reason)};
  }
  journal_->markSaved();
  // Takes the stamp of the file just written, or the next save would take this one for another
  // program's change.
  holdFile(path, stamp);
  restartRecovery();
  return told({});
}

Session::Result Session::keepFirst(std::size_t count) {
  const std::vector<Entry>& entries = journal_->entries();
  count = std::min(count, entries.size());
  Result r = rewind({entries.begin(), entries.begin() + static_cast<long>(count)});
  if (r.ok) redo_.clear();
  return told(r);
}

Session::Result Session::rewind(std::vector<Entry> entries) {
  std::unique_ptr<app::Program> replayed;
  try {
    replayed = replayEntries(entries);
  } catch (const LineError& error) {
    return {false, error.what()};
  }
  // The entries that stay where they were, as the recovery journal holds them.
  const std::vector<Entry>& before = journal_->entries();
  std::size_t same = 0;
  while (same < before.size() && same < entries.size() &&
         before[same].serial == entries[same].serial) {
    ++same;
  }
  const long long kept = same > 0 ? before[same - 1].place : 0;
  journal_->replace(std::move(entries));
  install(std::move(replayed));
  recordKept(same, kept);
  return {};
}

void Session::recordKept(std::size_t same, long long kept) {
  if (!recovery_) return;
  if (recovery_->behind()) {
    restartRecovery();
    return;
  }
  journal_->placeFrom(same, kept);
  const std::vector<Entry>& entries = journal_->entries();
  std::optional<long long> saved;
  if (const std::optional<std::size_t> point = journal_->savedPoint()) {
    saved = *point > 0 ? entries[*point - 1].place : 0;
  }
  // The record and its lines in one append: a crash leaves the record whole or left out.
  std::string text = keptRecord(kept, static_cast<long long>(entries.size() - same), saved);
  text += '\n';
  for (std::size_t i = same; i < entries.size(); ++i) text += documentLines(entries[i]);
  text.pop_back();
  recovery_->append(text);
}

Session::Result Session::undo() {
  if (!canUndo()) return {false, {}};
  const Journal::Lines lines = journal_->lastStepLines();
  const std::vector<Entry>& entries = journal_->entries();
  Redo redo{entries, entries[lines.end - 1], 0};
  std::vector<Entry> kept(entries.begin(), entries.begin() + static_cast<long>(lines.begin));
  kept.insert(kept.end(), entries.begin() + static_cast<long>(lines.end), entries.end());
  Result r = rewind(std::move(kept));
  redo.kept = journal_->entries().size();
  if (r.ok) redo_.push_back(std::move(redo));
  return told(r);
}

Session::Result Session::redo() {
  if (!canRedo()) return {false, {}};
  const Redo& last = redo_.back();
  const std::vector<Entry>& entries = journal_->entries();
  // The journal as it stood, then the navigation done since the undo.
  std::vector<Entry> all = last.whole;
  all.insert(all.end(), entries.begin() + static_cast<long>(std::min(last.kept, entries.size())),
             entries.end());
  Result r = rewind(std::move(all));
  if (!r.ok) return r;
  redo_.pop_back();
  return told(r);
}

std::string Session::undoText() const {
  const std::vector<Entry>& entries = journal_->entries();
  const Journal::Lines lines = journal_->lastStepLines();
  return stepText(kUndo, lines.end > 0 ? &entries[lines.end - 1] : nullptr, *program_);
}

std::string Session::redoText() const {
  const Entry* step = nullptr;
  if (!redo_.empty()) step = &redo_.back().step;
  return stepText(kRedo, step, *program_);
}

void Session::scanOrphans(const std::filesystem::path& folder) {
  for (Orphan& orphan : findOrphans(folder)) {
    std::string reason;
    const std::optional<std::string> read = readWhole(orphan.path, reason);
    if (!read) continue;
    OrphanText text{wholeLines(*read)};
    if (text.document.text.empty()) {
      orphan.lock.removeJournal();  // not one whole line: nothing to restore or to read
      continue;
    }
    Result failure;
    Stop stop;
    Replayed r;
    if (text.read(stop.line, stop.why)) {
      r = replayText(text.document.text, orphan.path, false, failure, &stop);
    }
    if (!r.program) {
      // Offered for removal with the reason, never left in the folder unseen.
      std::string question = texts::unreplayedJournal(
          orphan.path.filename().string(), texts::atLine(text.journalLine(stop.line), stop.why));
      orphans_.push_back({std::move(orphan), std::move(question), false});
      continue;
    }
    const std::optional<JournalFile>& file = text.file;
    if (!r.journal->changed()) {
      orphan.lock.removeJournal();
      continue;
    }
    const std::string name = file ? file->path.filename().string() : texts::NewDocument;
    std::string question = texts::recoverQuestion(name, writtenAt(orphan.path));
    orphans_.push_back({std::move(orphan), std::move(question)});
  }
}

std::vector<std::filesystem::path> Session::orphans() const {
  std::vector<std::filesystem::path> paths;
  paths.reserve(orphans_.size());
  for (const Pending& p : orphans_) paths.push_back(p.orphan.path);
  return paths;
}

bool Session::replays(const std::filesystem::path& orphan) const {
  for (const Pending& p : orphans_) {
    if (p.orphan.path == orphan) return p.replays;
  }
  return false;
}

// Empty for a path that is not waiting for an answer.
std::string Session::recoveryQuestion(const std::filesystem::path& orphan) const {
  for (const Pending& p : orphans_) {
    if (p.orphan.path == orphan) return p.question;
  }
  return {};
}

Session::Result Session::recover(const std::filesystem::path& orphan) {
  std::string reason;
  const std::optional<std::string> read = readWhole(orphan, reason);
  if (!read) return {false, texts::openFailed(orphan.string(), reason)};
  OrphanText text{wholeLines(*read)};
  Stop stop;
  if (!text.read(stop.line, stop.why)) {
    return {.ok = false,
            .message = texts::openFailed(orphan.string(), text.journalLine(stop.line), stop.why),
            .reason = stop.why,
            .line = stop.line};
  }
  const std::optional<JournalFile>& file = text.file;
  Result failure;
  Replayed r = replayText(text.document.text, orphan, false, failure);
  if (!r.program) return failure;
  r.journal->markNeverSaved();
  r.report.refused.clear();  // the user saw them when the lines were written
  adopt(std::move(r));
  if (file) {
    holdFile(file->path, file->stamp);
  } else {
    holdFile({}, {});
  }
  // The recovered work stands in this session's journal before the orphan goes.
  restartRecovery();
  discardOrphan(orphan);
  orphans_.clear();  // the rest let go, untouched
  return told({true, skipped_});
}

void Session::discardOrphan(const std::filesystem::path& orphan) {
  for (auto p = orphans_.begin(); p != orphans_.end(); ++p) {
    if (p->orphan.path != orphan) continue;
    // The file is removed while the lock is still held; erasing the element then lets the lock go.
    // An unknown path does nothing.
    p->orphan.lock.removeJournal();
    orphans_.erase(p);
    return;
  }
}

}  // namespace document
