#include "document/Recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace document {

namespace {

constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kSuffix = ".ecofee";

bool isJournalName(const std::string& name) {
  return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
         name.ends_with(kSuffix);
}

// A descriptor held under an exclusive lock, or -1 when another process holds it.
int lockedOpen(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // a full disk loses recovery, never the user's work in the program
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

std::filesystem::path recoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::filesystem::path(state) / "ecofee";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/") / ".local/state/ecofee";
}

std::filesystem::path recoveryFileOf(const std::filesystem::path& folder) {
  return folder / (std::string(kPrefix) + std::to_string(::getpid()) + std::string(kSuffix));
}

std::vector<std::filesystem::path> findOrphans(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> orphans;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (!item.is_regular_file(error) || !isJournalName(item.path().filename().string())) continue;
    const int fd = lockedOpen(item.path(), O_RDONLY);
    if (fd < 0) continue;  // a running program writes it
    ::close(fd);
    orphans.push_back(item.path());
  }
  std::sort(orphans.begin(), orphans.end());
  return orphans;
}

std::string wholeLines(std::string text) {
  const std::size_t last = text.rfind('\n');
  text.resize(last == std::string::npos ? 0 : last + 1);
  return text;
}

RecoveryJournal::RecoveryJournal(std::filesystem::path path, bool keepOrphan)
    : path_(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  if (keepOrphan && std::filesystem::exists(path_, error)) {
    // Left by a dead process of the same PID: kept under a name of its own.
    for (int n = 1; n < 1000; ++n) {
      auto aside = path_;
      aside.replace_extension("." + std::to_string(n) + std::string(kSuffix));
      if (!std::filesystem::exists(aside, error)) {
        std::filesystem::rename(path_, aside, error);
        if (!error) aside_ = aside;
        break;
      }
    }
  }
  fd_ = lockedOpen(path_, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND);
}

RecoveryJournal::~RecoveryJournal() {
  if (fd_ >= 0) ::close(fd_);
}

void RecoveryJournal::append(const std::string& line) {
  if (fd_ < 0) return;
  std::string bytes = line;
  bytes += '\n';
  writeAll(fd_, bytes);
}

void RecoveryJournal::restart(const std::string& document, bool synced) {
  if (fd_ < 0) return;
  // In place, under the lock held all along: a rename would leave the lock behind.
  if (::ftruncate(fd_, 0) != 0) return;
  writeAll(fd_, document);
  if (synced) ::fsync(fd_);
}

void RecoveryJournal::remove() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace document
