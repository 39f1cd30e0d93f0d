#include "document/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "core/SystemErrors.h"
#include "document/Texts.h"

namespace document {

std::string reasonOf(int error) {
  return core::systemReason(error);
}

bool writeAll(int fd, std::string_view bytes, WriteFunction write) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

namespace {

struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  Descriptor() = default;
  explicit Descriptor(int opened) : fd(opened) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
};

FileStamp stampOf(const struct stat& info) {
  return {static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec,
          static_cast<long long>(info.st_size)};
}

// A save's temporary file: ".ecofee-save-HASH-RANDOM.tmp" beside the target. The hash of
// the target's name tells which target a temporary left by a killed save was for; the
// name stays short whatever the target's length, so that a name at the system's limit
// can still be saved.
constexpr std::string_view kTemporaryPrefix = ".ecofee-save-";
constexpr std::string_view kTemporarySuffix = ".tmp";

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

// Temporaries of this target that a killed save left: no save holds their lock.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix) {
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = item.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) continue;
    const Descriptor file(
        ::open(item.path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.fd < 0) continue;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0) continue;  // a save under way writes it
    ::unlink(item.path().c_str());
  }
}

// A fresh temporary for the target, created exclusively and locked while it is written.
int createTemporary(const std::filesystem::path& folder, const std::string& prefix,
                    std::string& name) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = (folder / (prefix + hex(randomPart(attempt)) + std::string(kTemporarySuffix))).string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);  // uncontended: only this process knows the name yet
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// The new file as the old one was; a new document as a new file would be made.
void keepAttributes(int fd, const struct stat* old) {
  if (old == nullptr) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return;
  }
  // The owner first: a change of owner clears the set-user and set-group bits. Without
  // the right to give them the file becomes the saver's, as any editor's would.
  if (::fchown(fd, old->st_uid, old->st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0) {
    // Not even the group may be given: the file is the saver's, with the old mode still.
  }
  ::fchmod(fd, old->st_mode & 07777);
}

}  // namespace

std::string temporaryPrefix(const std::filesystem::path& target) {
  return std::string(kTemporaryPrefix) + nameHash(target.filename()) + '-';
}

std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return stampOf(info);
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

std::optional<std::string> readWhole(const std::filesystem::path& path, std::string& reason,
                                     FileStamp* stamp) {
  // Without O_NONBLOCK a FIFO would wait for a writer for ever.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.fd < 0) {
    reason = reasonOf(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    reason = reasonOf(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode) ? reasonOf(EISDIR) : texts::NotRegular;
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > kLargestDocument) {
    reason = texts::TooLarge;
    return std::nullopt;
  }
  std::string bytes;
  std::array<char, 65536> buffer{};
  while (true) {
    const ssize_t n = ::read(file.fd, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = reasonOf(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(n));
    if (bytes.size() > kLargestDocument) {
      reason = texts::TooLarge;
      return std::nullopt;
    }
  }
  if (stamp != nullptr) *stamp = stampOf(info);
  return bytes;
}

bool writeAtomically(const std::filesystem::path& path, const std::string& bytes,
                     std::string& reason, FileStamp* stamp) {
  const std::optional<std::filesystem::path> resolved = linkTarget(path);
  if (!resolved) {
    reason = reasonOf(errno);
    return false;
  }
  const std::filesystem::path& target = *resolved;
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) {
    reason = S_ISDIR(old.st_mode) ? reasonOf(EISDIR) : texts::NotRegular;
    return false;
  }
  const std::string prefix = temporaryPrefix(target);
  removeStaleTemporaries(folder, prefix);
  std::string temporary;
  const Descriptor file(createTemporary(folder, prefix, temporary));
  if (file.fd < 0) {
    reason = reasonOf(errno == ENOENT ? ENOTDIR : errno);
    return false;
  }
  keepAttributes(file.fd, existed ? &old : nullptr);
  struct stat written {};
  const bool ok = writeAll(file.fd, bytes) && ::fsync(file.fd) == 0 &&
                  ::fstat(file.fd, &written) == 0 &&
                  ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    reason = reasonOf(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) ::fsync(dir.fd);
  if (stamp != nullptr) *stamp = stampOf(written);
  return true;
}

}  // namespace document
