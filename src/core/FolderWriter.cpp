#include "core/FolderWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <system_error>

namespace core {

namespace {

// A temporary: ".ecofee-save-HASH-NUMBER.tmp" beside the target; its scratch folder the
// same name ending in ".d". The hash of the target's name tells which target a temporary
// left by a killed write was for.
constexpr std::string_view kTemporaryPrefix = ".ecofee-save-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kScratchSuffix = ".d";
// Names tried for one temporary before the folder is told as refusing: each taken name
// is another program's temporary of the same moment.
constexpr int kAttempts = 16;

std::string hex(std::uint32_t value) {
  std::string text(8, '0');
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit, value >>= 4U) {
    *digit = "0123456789abcdef"[value & 15U];
  }
  return text;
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

// The first number of the run's temporaries: random, so that two programs writing into
// one folder at once rarely try the same names.
std::uint32_t randomStart() {
  std::uint32_t number = 0;
  if (::getrandom(&number, sizeof number, GRND_NONBLOCK) != sizeof number) {
    number = static_cast<std::uint32_t>(::getpid()) * 16U;
  }
  return number;
}

// A temporary that a write under way holds is locked; a killed one's lock went with it.
bool unheld(int folder, const std::string& temporary) {
  const int fd =
      ::openat(folder, temporary.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool stale =
      ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return stale;
}

// The names of the folder's entries that begin as every temporary does, read through its
// descriptor in as few calls as the folder's size allows.
std::vector<std::string> temporariesIn(int folder) {
  std::vector<std::string> names;
  // Not cleared: the kernel fills what it gives back.
  alignas(dirent64) std::array<char, 16384> buffer;
  for (;;) {
    const ssize_t n = ::getdents64(folder, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (std::size_t at = 0; at < static_cast<std::size_t>(n);) {
      dirent64 entry{};
      std::memcpy(&entry, buffer.data() + at, offsetof(dirent64, d_name));
      const std::string_view name(buffer.data() + at + offsetof(dirent64, d_name));
      if (name.starts_with(kTemporaryPrefix)) names.emplace_back(name);
      at += entry.d_reclen;
    }
  }
  return names;
}

}  // namespace

FolderWriter::FolderWriter(std::filesystem::path folder) : path_(std::move(folder)) {
  if (path_.empty()) path_ = ".";
  if (!path_.has_filename() && path_.has_relative_path()) path_ = path_.parent_path();
}

FolderWriter::~FolderWriter() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderWriter::open() {
  if (fd_ >= 0) return true;
  fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  readable_ = fd_ >= 0;
  // Without the right to list it the folder is still written into, as a path would be.
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return false;
  struct stat folder {};
  known_ = ::fstat(fd_, &folder) == 0;
  owner_ = ::geteuid();
  group_ = (folder.st_mode & S_ISGID) != 0 ? folder.st_gid : ::getegid();
  if (readable_) left_ = temporariesIn(fd_);
  next_ = randomStart();
  return true;
}

void FolderWriter::removeStale(const std::string& name) {
  if (left_.empty()) return;  // as the folder nearly always is
  const std::string prefix = temporaryPrefix(name);
  std::error_code error;
  for (auto it = left_.begin(); it != left_.end();) {
    const std::string& found = *it;
    if (!found.starts_with(prefix)) {
      ++it;
      continue;
    }
    if (found.ends_with(kTemporarySuffix) && unheld(fd_, found)) {
      // The scratch folder first: one without its temporary is only left by a kill
      // between the two removals, and is found below.
      std::filesystem::remove_all(path_ / scratchName(found), error);
      ::unlinkat(fd_, found.c_str(), 0);
    } else if (found.ends_with(kScratchSuffix)) {
      std::string temporary = found.substr(0, found.size() - kScratchSuffix.size());
      temporary += kTemporarySuffix;
      struct stat info {};
      if (::fstatat(fd_, temporary.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        std::filesystem::remove_all(path_ / found, error);
      }
    }
    it = left_.erase(it);
  }
}

int FolderWriter::makeTemporary(const std::string& name, mode_t mode, std::string& temporary) {
  const std::string prefix = temporaryPrefix(name);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = prefix + hex(next_++) + std::string(kTemporarySuffix);
    const int fd = ::openat(fd_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::string temporaryPrefix(const std::filesystem::path& target) {
  return std::string(kTemporaryPrefix) + nameHash(target.filename()) + '-';
}

void removeStaleTemporaries(const std::filesystem::path& target) {
  FolderWriter folder(target.has_parent_path() ? target.parent_path() : ".");
  if (folder.open()) folder.removeStale(target.filename());
}

std::string scratchName(const std::string& temporary) {
  return temporary.substr(0, temporary.size() - kTemporarySuffix.size()) +
         std::string(kScratchSuffix);
}

}  // namespace core
