#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "core/SystemErrors.h"

namespace core {

namespace {

// A temporary: ".ecofee-save-HASH-RANDOM.tmp" beside the target; its scratch folder the
// same name ending in ".d". The hash of the target's name tells which target a temporary
// left by a killed write was for.
constexpr std::string_view kTemporaryPrefix = ".ecofee-save-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kScratchSuffix = ".d";

std::string hex(std::uint32_t value) {
  std::array<char, 9> text{};
  std::snprintf(text.data(), text.size(), "%08x", value);
  return {text.data(), 8};
}

// FNV-1a: short, stable between runs, and enough to tell the targets of one folder apart.
std::string nameHash(const std::string& name) {
  std::uint32_t hash = 2166136261U;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619U;
  }
  return hex(hash);
}

std::uint32_t randomPart(int attempt) {
  std::uint32_t number = 0;
  if (::getrandom(&number, sizeof number, GRND_NONBLOCK) != sizeof number) {
    number = static_cast<std::uint32_t>(::getpid()) * 16U + static_cast<std::uint32_t>(attempt);
  }
  return number;
}

struct Descriptor {
  int fd = -1;
  explicit Descriptor(int opened) : fd(opened) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
};

std::filesystem::path folderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

std::filesystem::path scratchOf(const std::filesystem::path& temporary) {
  std::string name = temporary.string();
  name.resize(name.size() - kTemporarySuffix.size());
  return name + std::string(kScratchSuffix);
}

// A temporary that a write under way holds is locked; a killed one's lock went with it.
bool unheld(const std::filesystem::path& temporary) {
  const Descriptor file(::open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  return file.fd >= 0 && ::fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode) &&
         ::flock(file.fd, LOCK_EX | LOCK_NB) == 0;
}

// The new file as the old one was; a new file as the umask says.
void keepAttributes(int fd, const struct stat* old) {
  if (old == nullptr) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return;
  }
  // The owner first: a change of owner clears the set-user and set-group bits. Without
  // the right to give them the file becomes the writer's, as any editor's would.
  if (::fchown(fd, old->st_uid, old->st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0) {
    // Not even the group may be given: the file is the writer's, with the old mode still.
  }
  ::fchmod(fd, old->st_mode & 07777);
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

std::string temporaryPrefix(const std::filesystem::path& target) {
  return std::string(kTemporaryPrefix) + nameHash(target.filename()) + '-';
}

void removeStaleTemporaries(const std::filesystem::path& target) {
  const std::filesystem::path folder = folderOf(target);
  const std::string prefix = temporaryPrefix(target);
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = item.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    if (name.ends_with(kTemporarySuffix) && unheld(item.path())) {
      // The scratch folder first: one without its temporary is only left by a kill
      // between the two removals, and is found below.
      std::filesystem::remove_all(scratchOf(item.path()), error);
      ::unlink(item.path().c_str());
    } else if (name.ends_with(kScratchSuffix)) {
      std::string temporary = item.path().string();
      temporary.resize(temporary.size() - kScratchSuffix.size());
      temporary += kTemporarySuffix;
      struct stat info {};
      if (::lstat(temporary.c_str(), &info) != 0 && errno == ENOENT) {
        std::filesystem::remove_all(item.path(), error);
      }
    }
  }
}

AtomicFile::AtomicFile(std::filesystem::path target, FileSteps steps, Links links)
    : given_(std::move(target)), target_(given_), steps_(steps), links_(links) {}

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

bool AtomicFile::open() {
  if (links_ == Links::Follow) {
    const std::optional<std::filesystem::path> resolved = linkTarget(given_);
    if (!resolved) return fail(errno);
    target_ = *resolved;
  }
  struct stat old {};
  const bool existed = (links_ == Links::Follow ? ::stat(target_.c_str(), &old)
                                                : ::lstat(target_.c_str(), &old)) == 0;
  if (existed && S_ISDIR(old.st_mode)) return fail(EISDIR);
  // A device or a FIFO would be replaced by a plain file, never written to.
  if (existed && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) {
    return fail(std::string(kNotRegular));
  }
  removeStaleTemporaries(target_);
  const std::filesystem::path folder = folderOf(target_);
  const std::string prefix = temporaryPrefix(target_);
  for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
    temporary_ = folder / (prefix + hex(randomPart(attempt)) + std::string(kTemporarySuffix));
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    const int error = errno;
    temporary_.clear();
    return fail(error == ENOENT ? ENOTDIR : error);
  }
  ::flock(fd_, LOCK_EX);  // uncontended: only this process knows the name yet
  keepAttributes(fd_, existed && S_ISREG(old.st_mode) ? &old : nullptr);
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
    const std::filesystem::path folder = scratchOf(temporary_);
    if (::mkdir(folder.c_str(), 0700) != 0) return {};
    scratch_ = folder;
  }
  return scratch_;
}

bool AtomicFile::commit() {
  if (!flush()) return false;
  if (steps_.sync(fd_) != 0 || ::fstat(fd_, &written_) != 0) return fail(errno);
  if (!scratch_.empty()) {
    std::error_code error;
    std::filesystem::remove_all(scratch_, error);
    scratch_.clear();
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(errno);
  temporary_.clear();
  // The rename itself reaches the disk with the folder. The new file is in place by now:
  // a failed sync of the folder is not told as a failed write, which would have the
  // user write again what the target already holds.
  const Descriptor dir(::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) steps_.sync(dir.fd);
  return true;
}

int AtomicFile::release() {
  if (fd_ < 0 || !temporary_.empty()) return -1;
  ::flock(fd_, LOCK_UN);
  return std::exchange(fd_, -1);
}

void AtomicFile::discard() {
  pending_.clear();
  std::error_code error;
  if (!scratch_.empty()) std::filesystem::remove_all(scratch_, error);
  scratch_.clear();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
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
  if (!file.open() || !file.write(bytes) || !file.commit()) {
    reason = file.reason();
    return false;
  }
  if (written != nullptr) *written = file.written();
  return true;
}

}  // namespace core
