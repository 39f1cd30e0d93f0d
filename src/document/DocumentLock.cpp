/*
 * Keeps and reads the lock file beside an open document. heldBy reads another program's lock and
 * clears a stale one, take creates this program's own, and release removes it after checking that
 * it is still ours. A non-empty file_ is the sign that a lock is held, with mine_ recording what
 * was written to it. take and takeOver both release the previous lock first, so one object holds
 * at most one.
 */
#include "document/DocumentLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace document {

namespace {

// One byte less is offered than the array has, so the last stays zero and even a cut name is
// terminated.
std::string thisHost() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return "localhost";
  return name.data();
}

// Tries the account database for the effective user, then USER, then the bare numeric id, so the
// lock line has some text for the user.
std::string thisUser() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_name != nullptr && *found->pw_name != '\0') {
    return found->pw_name;
  }
  const char* variable = std::getenv("USER");
  if (variable != nullptr && *variable != '\0') return variable;
  return std::to_string(::geteuid());
}

// "PID HOST USER SINCE"; a user's name may hold blanks, the others not.
std::optional<LockOwner> parse(const std::string& line) {
  std::istringstream in(line);
  LockOwner owner;
  if (!(in >> owner.pid >> owner.host) || owner.pid <= 0) return std::nullopt;
  std::string rest;
  std::getline(in >> std::ws, rest);
  // The time is what follows the last blank, so "412 host anna maria 1700000000" gives the user
  // "anna maria" and the time 1700000000.
  const std::size_t blank = rest.find_last_of(' ');
  if (blank == std::string::npos || blank == 0) return std::nullopt;
  owner.user = rest.substr(0, blank);
  try {
    std::size_t used = 0;
    owner.since = static_cast<std::time_t>(std::stoll(rest.substr(blank + 1), &used));
    // stoll stops quietly at the first non-digit; comparing the length used refuses a time such as
    // "17x".
    if (used != rest.size() - blank - 1) return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return owner;
}

std::optional<LockOwner> readLock(const std::filesystem::path& lock) {
  std::ifstream in(lock, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  return parse(line);
}

// Signal 0 delivers nothing and only tests whether the process exists. That says nothing about
// another host's processes, so their locks count as live.
bool alive(const LockOwner& owner) {
  if (owner.host != thisHost()) return true;
  // EPERM: the process stands, another user's.
  return ::kill(static_cast<pid_t>(owner.pid), 0) == 0 || errno == EPERM;
}

// The time is compared as well because process ids are reused. The user's name is not needed to
// tell two owners apart.
bool sameOwner(const LockOwner& a, const LockOwner& b) {
  return a.pid == b.pid && a.host == b.host && a.since == b.since;
}

}  // namespace

std::filesystem::path lockFileOf(const std::filesystem::path& document) {
  return document.parent_path() / (".~lock." + document.filename().string() + "#");
}

std::optional<LockOwner> heldBy(const std::filesystem::path& document) {
  const std::filesystem::path lock = lockFileOf(document);
  std::error_code error;
  if (!std::filesystem::exists(lock, error)) return std::nullopt;
  std::optional<LockOwner> owner = readLock(lock);
  if (owner && alive(*owner)) return owner;
  std::filesystem::remove(lock, error);
  return std::nullopt;
}

// If the time cannot be converted, length stays 0 and the date is left blank while the rest of the
// sentence stands.
std::string heldQuestion(const std::string& name, const LockOwner& owner) {
  std::tm local{};
  std::array<char, 32> since{};
  std::size_t length = 0;
  if (::localtime_r(&owner.since, &local) != nullptr) {
    length = std::strftime(since.data(), since.size(), "%d.%m.%Y %H:%M", &local);
  }
  return "«" + name + "» уже открыт: " + owner.user + ", " + owner.host + ", PID " +
         std::to_string(owner.pid) + ", с " + std::string(since.data(), length) + ".";
}

std::string heldRefusal(const std::string& name) {
  return "«" + name + "» открыт в другой программе";
}

// The previous lock is gone even when this call fails, so after false the object holds nothing.
bool DocumentLock::take(const std::filesystem::path& document) {
  release();
  const std::filesystem::path lock = lockFileOf(document);
  const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  LockOwner mine{.pid = static_cast<long>(::getpid()),
                 .host = thisHost(),
                 .user = thisUser(),
                 .since = std::time(nullptr)};
  const std::string line = std::to_string(mine.pid) + ' ' + mine.host + ' ' + mine.user + ' ' +
                           std::to_string(mine.since) + '\n';
  const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  const bool closed = ::close(fd) == 0;
  // A lock with a partial line would name no owner, so the file just created is taken away again.
  if (!written || !closed) {
    ::unlink(lock.c_str());
    return false;
  }
  // Set only after the line is fully written and closed, so release and holds see complete locks.
  file_ = lock;
  mine_ = std::move(mine);
  return true;
}

// After the removal this is an ordinary take: if another program creates its lock in between, that
// one wins and the result is false.
bool DocumentLock::takeOver(const std::filesystem::path& document) {
  release();
  std::error_code ignored;
  std::filesystem::remove(lockFileOf(document), ignored);
  return take(document);
}

// The file is read back first, as another program may have replaced it; then only our claim is
// forgotten and its file stays. A second call does nothing.
void DocumentLock::release() {
  if (file_.empty()) return;
  const std::optional<LockOwner> standing = readLock(file_);
  if (standing && sameOwner(*standing, mine_)) ::unlink(file_.c_str());
  file_.clear();
}

// Paths are compared as written, so the document must be spelled as it was for take.
bool DocumentLock::holds(const std::filesystem::path& document) const {
  return !file_.empty() && file_ == lockFileOf(document);
}

}  // namespace document
