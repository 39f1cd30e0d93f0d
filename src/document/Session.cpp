#include "document/Session.h"

#include "document/Files.h"
#include "document/Texts.h"

namespace document {

namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

std::vector<Command> commandsOf(const std::vector<Entry>& entries) {
  std::vector<Command> commands;
  commands.reserve(entries.size());
  for (const Entry& e : entries) {
    if (e.command.mark == Mark::None) commands.push_back(e.command);
  }
  return commands;
}

}  // namespace

Session::Session(Options options, ui::MessageService& messages, ui::DialogService& dialogs)
    : options_(std::move(options)), messages_(messages), dialogs_(dialogs) {
  program_ = std::make_unique<app::Program>(options_.programFile, messages_, dialogs_);
  program_->start();
  journal_ = std::make_unique<Journal>(*program_);
  if (!options_.recoveryFile.empty()) {
    if (options_.findOrphans) scanOrphans(options_.recoveryFile.parent_path());
    recovery_ = std::make_unique<RecoveryJournal>(options_.recoveryFile, options_.findOrphans);
    for (auto& orphan : orphans_) {
      if (orphan == options_.recoveryFile && !recovery_->movedAside().empty()) {
        orphan = recovery_->movedAside();
      }
    }
    restartRecovery(false);
  }
  wire();
}

Session::~Session() {
  journal_.reset();
  if (recovery_ && !options_.keepRecoveryFile) recovery_->remove();
}

const std::filesystem::path& Session::recoveryFile() const {
  return options_.recoveryFile;
}

void Session::wire() {
  journal_->onLine = [this](const std::string& line) {
    if (recovery_) recovery_->append(line);
    if (documentChanged_) documentChanged_();
  };
  journal_->onStep = [this] { redo_.clear(); };
}

Session::Result Session::told(Result result) {
  if (result.ok && documentChanged_) documentChanged_();
  return result;
}

void Session::restartRecovery(bool synced) {
  if (recovery_) recovery_->restart(journal_->text(), synced);
}

ui::Outcome Session::perform(const ui::Action& action) {
  return program_->app.perform(action);
}

std::string Session::displayName() const {
  if (hasFile()) return file_.filename().string();
  if (!copyName_.empty()) return copyName_;
  return recovered_ ? texts::RecoveredDocument : texts::NewDocument;
}

void Session::install(std::unique_ptr<app::Program> fresh) {
  fresh->tsave.setReportFolder(program_->tsave.ReportFolder());
  fresh->app.setServices(messages_, dialogs_);
  journal_->observe(*fresh);
  std::unique_ptr<app::Program> replaced = std::move(program_);
  program_ = std::move(fresh);
  if (replaced_) replaced_(*replaced, *program_);
}

void Session::adopt(Replayed replayed) {
  // The journal that recorded the replay takes over; the old one lets go of the old program.
  journal_ = std::move(replayed.journal);
  wire();
  redo_.clear();
  skipped_ =
      replayed.skipped.empty() ? std::string() : texts::SkippedLimits(joined(replayed.skipped));
  install(std::move(replayed.program));
}

Session::Replayed Session::replayText(const std::string& text, const std::filesystem::path& shown,
                                      bool savedAtEnd, std::string& failure) {
  Replayed r;
  r.program = freshProgram(options_.programFile, silence_);
  r.journal = std::make_unique<Journal>(*r.program);
  try {
    const std::vector<Command> commands = readDocument(text);
    r.skipped = replay(commands, *r.program, r.journal.get());
    bool saved = false;
    for (const Command& c : commands) saved = saved || c.mark == Mark::Saved;
    if (!saved && savedAtEnd) r.journal->markSaved();
  } catch (const LineError& error) {
    failure = texts::openFailed(shown.string(), error.line(), error.what());
    r.journal.reset();
    r.program.reset();
  }
  return r;
}

std::unique_ptr<app::Program> Session::replayEntries(const std::vector<Entry>& entries) {
  auto fresh = freshProgram(options_.programFile, silence_);
  replay(commandsOf(entries), *fresh, nullptr);
  return fresh;
}

Session::Result Session::newDocument() {
  Replayed r;
  r.program = freshProgram(options_.programFile, silence_);
  r.journal = std::make_unique<Journal>(*r.program);
  adopt(std::move(r));
  file_.clear();
  recovered_ = false;
  copyName_.clear();
  restartRecovery(false);
  return told({});
}

Session::Result Session::open(const std::filesystem::path& path) {
  std::string reason;
  const std::optional<std::string> text = readWhole(path, reason);
  if (!text) return {false, texts::openFailed(path.string(), reason)};
  std::string failure;
  Replayed r = replayText(*text, path, true, failure);
  if (!r.program) return {false, failure};
  adopt(std::move(r));
  file_ = path;
  recovered_ = false;
  copyName_.clear();
  restartRecovery(false);
  return told({true, skipped_});
}

Session::Result Session::openCopy(const std::filesystem::path& path, std::string name) {
  Result result = open(path);
  if (!result.ok) return result;
  // The document as opened, unchanged, but with no file to save into.
  file_.clear();
  copyName_ = std::move(name);
  return told(result);
}

Session::Result Session::save() {
  if (!hasFile()) return {false, {}};
  return saveAs(file_);
}

Session::Result Session::saveAs(const std::filesystem::path& path) {
  // The text as it will stand once saved: the saved point at its end.
  std::string text = std::string(kFormatLine) + '\n';
  for (const Entry& e : journal_->entries()) text += e.line + '\n';
  text += std::string(kSavedMark) + '\n';
  std::string reason;
  if (!writeAtomically(path, text, reason)) {
    return {false, texts::saveFailed(path.string(), reason)};
  }
  journal_->markSaved();
  file_ = path;
  recovered_ = false;
  copyName_.clear();
  restartRecovery(true);
  return told({});
}

Session::Result Session::keepFirst(std::size_t count) {
  Result r = rewind(count);
  if (r.ok) redo_.clear();
  return told(r);
}

Session::Result Session::rewind(std::size_t count) {
  const std::vector<Entry>& entries = journal_->entries();
  count = std::min(count, entries.size());
  const std::vector<Entry> kept(entries.begin(), entries.begin() + static_cast<long>(count));
  std::unique_ptr<app::Program> fresh;
  try {
    fresh = replayEntries(kept);
  } catch (const LineError& error) {
    return {false, error.what()};
  }
  journal_->truncate(count);
  install(std::move(fresh));
  restartRecovery(false);
  return {};
}

Session::Result Session::undo() {
  if (!canUndo()) return {false, {}};
  const std::size_t cut = journal_->undoCut();
  const std::vector<Entry>& entries = journal_->entries();
  Redo redo{cut, {entries.begin() + static_cast<long>(cut), entries.end()}};
  Result r = rewind(cut);
  if (r.ok) redo_.push_back(std::move(redo));
  return told(r);
}

Session::Result Session::redo() {
  if (!canRedo()) return {false, {}};
  const Redo& last = redo_.back();
  const std::vector<Entry>& entries = journal_->entries();
  // The navigation done since the undo gives way to what is put back.
  std::vector<Entry> all(entries.begin(),
                         entries.begin() + static_cast<long>(std::min(last.cut, entries.size())));
  all.insert(all.end(), last.tail.begin(), last.tail.end());
  std::unique_ptr<app::Program> fresh;
  try {
    fresh = replayEntries(all);
  } catch (const LineError& error) {
    return {false, error.what()};
  }
  journal_->truncate(last.cut);
  journal_->append(last.tail);
  redo_.pop_back();
  install(std::move(fresh));
  restartRecovery(false);
  return told({});
}

void Session::scanOrphans(const std::filesystem::path& folder) {
  for (const std::filesystem::path& path : findOrphans(folder)) {
    std::string reason;
    const std::optional<std::string> text = readWhole(path, reason);
    if (!text) continue;
    std::string failure;
    Replayed r = replayText(wholeLines(*text), path, false, failure);
    if (!r.program) continue;  // kept on disk for a person to read; never asked about
    if (r.journal->changed()) {
      orphans_.push_back(path);
    } else {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  }
}

Session::Result Session::recover(const std::filesystem::path& orphan) {
  std::string reason;
  const std::optional<std::string> text = readWhole(orphan, reason);
  if (!text) return {false, texts::openFailed(orphan.string(), reason)};
  std::string failure;
  Replayed r = replayText(wholeLines(*text), orphan, false, failure);
  if (!r.program) return {false, failure};
  r.journal->markNeverSaved();
  adopt(std::move(r));
  file_.clear();
  recovered_ = true;
  copyName_.clear();
  restartRecovery(false);
  discardOrphans();
  return told({true, skipped_});
}

void Session::discardOrphans() {
  for (const std::filesystem::path& path : orphans_) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  orphans_.clear();
}

}  // namespace document
