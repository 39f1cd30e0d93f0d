#pragma once
// The lock file that office programs keep beside an open document, `.~lock.NAME#`, so
// that a second program opening it learns who has it: one line, "PID HOST USER SINCE"
// (SINCE the open time, seconds since the epoch). It is made with O_CREAT|O_EXCL, so that
// of two programs opening at once one wins. Only the desktop program keeps it: the
// runner, its reports and the comparison of two documents read files without one.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace document {

// Who holds a document, as its lock file names them.
struct LockOwner {
  long pid = 0;
  std::string host;
  std::string user;
  std::time_t since = 0;  // seconds since the epoch
};

// `.~lock.NAME#` beside the document, NAME its file's name.
std::filesystem::path lockFileOf(const std::filesystem::path& document);

// The program that holds the document, when another does: a live process on this host,
// or any process on another host (whose life cannot be told from here). A lock whose
// process is dead on this host, or whose line cannot be read, is stale: it is removed.
std::optional<LockOwner> heldBy(const std::filesystem::path& document);

// "«NAME» уже открыт: USER, HOST, PID N, с DD.MM.YYYY HH:MM.", local time.
std::string heldQuestion(const std::string& name, const LockOwner& owner);
// The refusal of a save onto a document that another program holds.
std::string heldRefusal(const std::string& name);

// This program's lock on its document; removed when released or destroyed.
class DocumentLock {
 public:
  DocumentLock() = default;
  ~DocumentLock() { release(); }
  DocumentLock(const DocumentLock&) = delete;
  DocumentLock& operator=(const DocumentLock&) = delete;

  // The lock made beside `document`, the one held before released. False, holding none,
  // where another lock stands or none can be written (a read-only folder).
  bool take(const std::filesystem::path& document);
  // Another program's lock replaced by this one's.
  bool takeOver(const std::filesystem::path& document);
  // The lock file removed, unless another program has taken it over since.
  void release();
  bool holds(const std::filesystem::path& document) const;
  bool held() const { return !file_.empty(); }

 private:
  std::filesystem::path file_;
  LockOwner mine_;
};

}  // namespace document
