#pragma once
// Every file the program writes (a document, a PDF, a workbook, a report page, the
// recovery journal) is written whole or not at all: into a temporary file beside the
// target, synced to the disk, renamed over the target, and the folder synced after the
// rename. A failure at any step leaves the old file as it was and no temporary behind; a
// process killed at any step leaves a temporary that the next run writing the same target
// removes. The files of one run into one folder share a core::FolderWriter.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/FolderWriter.h"

namespace core {

// The system's write and sync, or stand-ins that a test gives to fail a chosen call or
// to stop the process between two of them.
using WriteFunction = ssize_t (*)(int fd, const void* bytes, std::size_t count);
using SyncFunction = int (*)(int fd);
struct FileSteps {
  WriteFunction write = ::write;
  SyncFunction sync = ::fsync;
};

// Writes all bytes, across short writes and interruptions. False on a failure, errno
// telling which; what was written before it stays written.
bool writeAll(int fd, std::string_view bytes, WriteFunction write = ::write);

// The file a path names once every symbolic link on its last part is followed; a link
// whose target is missing gives that target. Nothing with ELOOP in errno on a cycle.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& path);

// What becomes of a symbolic link that the target's name is.
enum class Links {
  Follow,   // the file it leads to is written, the link stays (a user's own file)
  Replace,  // the link itself is replaced by the file
};

// One file being written. open(), any number of write(), then commit(); without a commit
// (a failure, an early return) the temporary is removed and the target stays as it was.
class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target, FileSteps steps = {},
                      Links links = Links::Follow);
  // The file `name` of a folder that the run writes several files into. A link followed
  // out of that folder is written through a folder of its own.
  AtomicFile(std::shared_ptr<FolderWriter> folder, std::string name, FileSteps steps = {},
             Links links = Links::Follow);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // The target checked (a regular file or none; a missing folder is an error), stale
  // temporaries removed, the temporary made with the old file's mode, owner and group
  // where this process may give them (a new file's as the umask says).
  bool open();
  // Bytes appended; they go to the disk in pieces of kPiece bytes.
  bool write(std::string_view bytes);
  // Everything written so far put to the temporary, for one who reads it back.
  bool flush();
  // Bytes put in place of earlier ones at a byte offset of the temporary.
  bool overwrite(std::size_t offset, std::string_view bytes);
  // Synced, renamed over the target, the folder synced; `written`, when given, the file
  // as the disk has it.
  bool commit(struct stat* written = nullptr);
  // The temporary removed, the target untouched; after a commit, the descriptor closed.
  void discard();
  // After a commit, the file's descriptor handed over, open at its end, for one who
  // appends to it (the recovery journal); -1 before.
  int release();

  // A folder of the temporary's own for a library's scratch files, made on the first
  // call, removed with the temporary and with the stale ones; empty when it cannot be
  // made (errno tells why).
  std::filesystem::path scratchFolder();

  // The temporary's path while it is open, for a library that writes it by name.
  std::filesystem::path temporary() const;
  // The temporary's descriptor while it is open (the file's after a commit); -1 otherwise.
  int descriptor() const { return fd_; }
  // Why the last step failed, in Russian.
  const std::string& reason() const { return reason_; }

  static constexpr std::size_t kPiece = std::size_t{64} * 1024;

 private:
  bool fail(int error);
  bool fail(std::string reason);
  bool put(std::string_view bytes);
  // The target's folder and name, every link of its name followed where it is to be.
  bool locate();

  std::filesystem::path given_;  // empty for a file of a run's folder
  std::shared_ptr<FolderWriter> folder_;
  std::string name_;           // the target's, in its folder
  std::string temporaryName_;  // in the same folder
  std::filesystem::path scratch_;
  FileSteps steps_;
  Links links_;
  int fd_ = -1;
  std::string pending_;
  std::string reason_;
};

// Two paths name one file (by device and inode, every link followed): an output that
// would be written over the document being read.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// A whole text written as one AtomicFile; false with the reason in Russian.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& reason, FileSteps steps = {}, struct stat* written = nullptr);

}  // namespace core
