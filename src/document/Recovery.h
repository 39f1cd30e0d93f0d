#pragma once
// The recovery journal: every accepted action appended at once to a file that this
// process holds under flock, so that a journal left by a process that ended without
// removing it (an orphan) is told from one that a running program still writes.

#include <filesystem>
#include <string>
#include <vector>

namespace document {

// $XDG_STATE_HOME/ecofee, or ~/.local/state/ecofee.
std::filesystem::path recoveryFolder();
// recovery-PID.ecofee in the folder.
std::filesystem::path recoveryFileOf(const std::filesystem::path& folder);

// The journals in the folder that no running program holds. Call it before this
// process's own journal is created: a dead process may have had this process's PID.
std::vector<std::filesystem::path> findOrphans(const std::filesystem::path& folder);

// A journal's text up to its last whole line: a torn last line is dropped.
std::string wholeLines(std::string text);

class RecoveryJournal {
 public:
  // Creates the file and holds it. With keepOrphan an existing file under the same name
  // is moved aside first, so that an orphan is never overwritten; otherwise it begins
  // again empty.
  RecoveryJournal(std::filesystem::path path, bool keepOrphan);
  ~RecoveryJournal();
  RecoveryJournal(const RecoveryJournal&) = delete;
  RecoveryJournal& operator=(const RecoveryJournal&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Where a file found under this journal's name went; empty: there was none.
  const std::filesystem::path& movedAside() const { return aside_; }
  // Whether the file could be created; a journal that cannot be written is left out
  // without troubling the user.
  bool open() const { return fd_ >= 0; }

  void append(const std::string& line);
  // The journal begins again with the whole document; synced: flushed to the disk.
  void restart(const std::string& document, bool synced);
  // The clean end: the file is removed.
  void remove();

 private:
  std::filesystem::path path_;
  std::filesystem::path aside_;
  int fd_ = -1;
};

}  // namespace document
