#pragma once
// The recovery journal: every accepted action appended at once to a file that this
// process holds under a lock, so that a journal left by a process that ended without
// removing it (an orphan) is told from one that a running program still writes.
//
// The lock is taken on a file of its own beside the journal (JOURNAL.lock), because the
// journal itself is replaced by rename whenever it begins again, and a lock goes with the
// file it was taken on. A journal whose lock anyone holds is never moved, replaced or
// removed; its name holds the PID and a random part, so that two live programs (two PID
// namespaces may give them one PID) never share one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/Files.h"
#include "document/Grammar.h"

namespace document {

// $XDG_STATE_HOME/ecofee, or ~/.local/state/ecofee.
std::filesystem::path recoveryFolder();
// A fresh journal's name in the folder: recovery-PID-RANDOM.ecofee.
std::filesystem::path recoveryFileOf(const std::filesystem::path& folder);

// The exclusive lock of one journal, taken without waiting; let go (and its lock file
// removed) when destroyed.
class JournalLock {
 public:
  JournalLock() = default;
  explicit JournalLock(std::filesystem::path journal);
  ~JournalLock();
  JournalLock(JournalLock&& other) noexcept;
  JournalLock& operator=(JournalLock&& other) noexcept;
  JournalLock(const JournalLock&) = delete;
  JournalLock& operator=(const JournalLock&) = delete;

  // False: another program holds it (or the lock file could not be made).
  bool held() const { return fd_ >= 0; }
  // The journal removed, with what a restart cut short left beside it, under the lock.
  void removeJournal();

 private:
  void release();

  std::filesystem::path journal_;
  int fd_ = -1;
};

// A journal that no running program holds, now held by this one.
struct Orphan {
  std::filesystem::path path;
  JournalLock lock;
};

// The journals in the folder that no running program holds, newest first (by the time
// their last line was written), each locked by this process until let go.
std::vector<Orphan> findOrphans(const std::filesystem::path& folder);

// A journal's text up to its last whole line: a torn last line is dropped.
std::string wholeLines(std::string text);

// The file a journal's document belongs to: one comment line after the format line,
// `# file "PATH" MTIME SIZE`, PATH quoted as the grammar quotes and every byte that is not
// UTF-8 as \xHH, MTIME and SIZE the file's stamp when it was opened or last saved.
struct JournalFile {
  std::filesystem::path path;
  FileStamp stamp;
};
std::string fileLine(const JournalFile& file);
// The line read back; nothing for any other line.
std::optional<JournalFile> readFileLine(std::string_view line);
// The file line of a journal's text, if it has one, and the text without it.
std::optional<JournalFile> takeFileLine(std::string& text);

// After an undo or redo the journal is not written again: one record says how many of the
// lines of actions so far still stand, and the lines that follow them come after it,
// written with it at once:
//   # kept K M [saved S]
// Of the lines of actions the journal holds up to the record (each action's line, each
// "# Расчет платы" mark, and the earlier texts of a typed run, which its last text makes
// good), the first K stand, in their order; the next M lines of actions follow them; the
// saved point stands after the S-th of those that stand (none without "saved"). A record
// whose M lines are not all there (a crash while it was written) is left out: the
// document is then as it stood before that undo or redo, as the user had it.
std::string keptRecord(long long kept, long long added, std::optional<long long> saved);

// The document a journal holds: the lines that stand, each followed by its box's mark, and
// the saved point where it stands. A journal without records is its own document.
struct StandingText {
  std::string text;
  // For each line of text (from 1), the journal's line it comes from.
  std::vector<int> journalLines;
  // The journal's line of the text's line (from 1); 0 stays 0.
  int journalLine(int line) const;
};
// Throws LineError for a record that does not read or counts lines the journal lacks.
StandingText standingText(std::string_view journal);

class RecoveryJournal {
 public:
  // Takes the journal's lock; the file is written by the first restart. A journal whose
  // lock another program holds, or that cannot be written, is left out without
  // troubling the user: a full disk never stops the user's work.
  explicit RecoveryJournal(std::filesystem::path path, core::FileSteps steps = {});
  ~RecoveryJournal();
  RecoveryJournal(const RecoveryJournal&) = delete;
  RecoveryJournal& operator=(const RecoveryJournal&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // A line appended. After a failed or short append the journal takes no more lines: a
  // line after a hole would replay into work the user never had. It waits, whole up to
  // the hole, for the next restart.
  void append(const std::string& line);
  // Lines were left out since the last restart (or the last restart failed): the next
  // action should restart the journal.
  bool behind() const { return behind_; }
  // The journal begins again with the whole document, written as core::AtomicFile
  // writes, so that the file on disk is at every moment the old journal or the new one,
  // whole. A failure (a full disk) keeps the old one as it was and takes no lines.
  void restart(const std::string& document);
  // The clean end: the file is removed.
  void remove();

 private:
  void stop();

  std::filesystem::path path_;
  core::FileSteps steps_;
  JournalLock lock_;
  int fd_ = -1;
  bool behind_ = false;
};

}  // namespace document
