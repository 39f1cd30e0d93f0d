#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

#include "core/SystemErrors.h"

namespace core {

namespace {

// A temporary that replaces a file is made readable by its owner alone until it has the
// old file's owner and mode; a new file is made as the umask says.
constexpr mode_t kPrivate = 0600;
constexpr mode_t kAsTheUmaskSays = 0666;

std::filesystem::path folderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// The new file as the old one was: its owner and group where this process may give them,
// then its mode (a change of owner clears the set-user and set-group bits).
void keepAttributes(int fd, const struct stat& old, const FolderWriter& folder) {
  if (!folder.makesOwned(old.st_uid, old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Not even the group may be given: the file is the writer's, with the old mode still,
    // as any editor's would be.
  }
  ::fchmod(fd, old.st_mode & 07777);
}

}  // namespace

bool writeAll(int fd, std::string_view bytes, WriteFunction write) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;  // a write that takes nothing would be tried for ever
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& path) {
  std::filesystem::path at = path;
  // As many links as the kernel itself follows before it says ELOOP.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return at;
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(at, error);
    if (error) return at;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  errno = ELOOP;
  return std::nullopt;
}

AtomicFile::AtomicFile(std::filesystem::path target, FileSteps steps, Links links)
    : given_(std::move(target)), steps_(steps), links_(links) {}

AtomicFile::AtomicFile(std::shared_ptr<FolderWriter> folder, std::string name, FileSteps steps,
                       Links links)
    : folder_(std::move(folder)), name_(std::move(name)), steps_(steps), links_(links) {}

AtomicFile::~AtomicFile() {
  discard();
}

bool AtomicFile::fail(int error) {
  return fail(systemReason(error));
}

bool AtomicFile::fail(std::string reason) {
  reason_ = std::move(reason);
  discard();
  return false;
}

bool AtomicFile::locate() {
  std::filesystem::path target = folder_ != nullptr ? folder_->path() / name_ : given_;
  if (links_ == Links::Follow) {
    std::optional<std::filesystem::path> resolved = linkTarget(target);
    if (!resolved) return fail(errno);
    target = std::move(*resolved);
  }
  name_ = target.filename();
  if (name_.empty()) return fail(EISDIR);
  const std::filesystem::path where = folderOf(target);
  if (folder_ == nullptr || folder_->path() != where) {
    folder_ = std::make_shared<FolderWriter>(where);
  }
  return true;
}

bool AtomicFile::open() {
  // A plain name in the run's folder, where a link is replaced, needs no path worked out.
  const bool inRun =
      folder_ != nullptr && links_ == Links::Replace && name_.find('/') == std::string::npos;
  if (!inRun && !locate()) return false;
  if (!folder_->open()) return fail(errno == ENOENT ? ENOTDIR : errno);
  struct stat old {};
  const int flags = links_ == Links::Follow ? 0 : AT_SYMLINK_NOFOLLOW;
  const bool existed = ::fstatat(folder_->descriptor(), name_.c_str(), &old, flags) == 0;
  if (existed && S_ISDIR(old.st_mode)) return fail(EISDIR);
  // A device or a FIFO would be replaced by a plain file, never written to.
  if (existed && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
    return fail(std::string(kNotRegular));
  }
  folder_->removeStale(name_);
  const bool replaces = existed && S_ISREG(old.st_mode);
  fd_ = folder_->makeTemporary(name_, replaces ? kPrivate : kAsTheUmaskSays, temporaryName_);
  if (fd_ < 0) {
    const int error = errno;
    temporaryName_.clear();
    return fail(error == ENOENT ? ENOTDIR : error);
  }
  ::flock(fd_, LOCK_EX);  // uncontended: only this process knows the name yet
  if (replaces) keepAttributes(fd_, old, *folder_);
  return true;
}

bool AtomicFile::put(std::string_view bytes) {
  if (fd_ < 0) return false;
  if (!writeAll(fd_, bytes, steps_.write)) return fail(errno);
  return true;
}

bool AtomicFile::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  if (pending_.empty() && bytes.size() >= kPiece) return put(bytes);
  // One piece's room at once: a page of a few kilobytes, written line by line, is then
  // gathered without growing its buffer again and again.
  if (pending_.capacity() < kPiece) pending_.reserve(kPiece);
  pending_ += bytes;
  if (pending_.size() < kPiece) return true;
  return flush();
}

bool AtomicFile::flush() {
  const bool ok = put(pending_);
  pending_.clear();
  return ok;
}

bool AtomicFile::overwrite(std::size_t offset, std::string_view bytes) {
  if (!flush()) return false;
  if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0 || !put(bytes)) return fail(errno);
  if (::lseek(fd_, 0, SEEK_END) < 0) return fail(errno);
  return true;
}

std::filesystem::path AtomicFile::scratchFolder() {
  if (fd_ < 0) return {};
  if (scratch_.empty()) {
    const std::string name = scratchName(temporaryName_);
    if (::mkdirat(folder_->descriptor(), name.c_str(), 0700) != 0) return {};
    scratch_ = folder_->path() / name;
  }
  return scratch_;
}

bool AtomicFile::commit(struct stat* written) {
  if (!flush()) return false;
  if (steps_.sync(fd_) != 0 || (written != nullptr && ::fstat(fd_, written) != 0)) {
    return fail(errno);
  }
  if (!scratch_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(scratch_, error);
    scratch_.clear();
  }
  const int folder = folder_->descriptor();
  if (::renameat(folder, temporaryName_.c_str(), folder, name_.c_str()) != 0) return fail(errno);
  temporaryName_.clear();
  // The rename itself reaches the disk with the folder. The new file is in place by now:
  // a failed sync of the folder is not told as a failed write, which would have the
  // user write again what the target already holds.
  if (folder_->readable()) steps_.sync(folder);
  return true;
}

int AtomicFile::release() {
  if (fd_ < 0 || !temporaryName_.empty()) return -1;
  ::flock(fd_, LOCK_UN);
  return std::exchange(fd_, -1);
}

void AtomicFile::discard() {
  pending_.clear();
  std::error_code error;
  if (!scratch_.empty()) std::filesystem::remove_all(scratch_, error);
  scratch_.clear();
  if (!temporaryName_.empty()) ::unlinkat(folder_->descriptor(), temporaryName_.c_str(), 0);
  temporaryName_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::filesystem::path AtomicFile::temporary() const {
  if (temporaryName_.empty()) return {};
  return folder_->path() / temporaryName_;
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat one {};
  struct stat other {};
  return ::stat(a.c_str(), &one) == 0 && ::stat(b.c_str(), &other) == 0 &&
         one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& reason, FileSteps steps, struct stat* written) {
  AtomicFile file(path, steps);
  if (!file.open() || !file.write(bytes) || !file.commit(written)) {
    reason = file.reason();
    return false;
  }
  return true;
}

}  // namespace core
