#include "document/Recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "core/Lines.h"
#include "document/Grammar.h"
#include "document/Texts.h"

namespace document {

namespace {

constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kSuffix = ".ecofee";
constexpr std::string_view kLockSuffix = ".lock";
// The next journal as older programs wrote it beside the journal: removed with it.
constexpr std::string_view kNextSuffix = ".next";
constexpr std::string_view kFileLinePrefix = "# file \"";
constexpr std::string_view kKeptPrefix = "# kept ";
constexpr std::string_view kKeptSaved = " saved ";

bool isJournalName(const std::string& name) {
  return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
         name.ends_with(kSuffix);
}

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path out = path;
  out += std::string(suffix);
  return out;
}

// A journal that an older program writes is locked on itself; such a program is alive
// while that lock is held.
bool lockedOnItself(const std::filesystem::path& journal) {
  const int fd = ::open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

std::filesystem::file_time_type writtenAt(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::last_write_time(path, error);
}

struct Kept {
  long long kept = 0;
  long long added = 0;
  std::optional<long long> saved;
};

// A number of the record at `at`, which moves past it.
bool readCount(std::string_view line, std::size_t& at, long long& out) {
  const char* from = line.data() + at;
  const auto r = std::from_chars(from, line.data() + line.size(), out);
  if (r.ec != std::errc() || r.ptr == from || out < 0) return false;
  at += static_cast<std::size_t>(r.ptr - from);
  return true;
}

std::optional<Kept> readKept(std::string_view line) {
  Kept k;
  std::size_t at = kKeptPrefix.size();
  if (!readCount(line, at, k.kept) || at >= line.size() || line[at++] != ' ' ||
      !readCount(line, at, k.added)) {
    return std::nullopt;
  }
  if (at == line.size()) return k;
  if (line.substr(at, kKeptSaved.size()) != kKeptSaved) return std::nullopt;
  at += kKeptSaved.size();
  long long saved = 0;
  if (!readCount(line, at, saved) || at != line.size()) return std::nullopt;
  k.saved = saved;
  return k;
}

}  // namespace

std::string keptRecord(long long kept, long long added, std::optional<long long> saved) {
  std::string out = std::string(kKeptPrefix) + std::to_string(kept) + ' ' + std::to_string(added);
  if (saved) out += std::string(kKeptSaved) + std::to_string(*saved);
  return out;
}

int StandingText::journalLine(int line) const {
  if (journalLines.empty() || line <= 0) return line;
  return journalLines[std::min(static_cast<std::size_t>(line), journalLines.size()) - 1];
}

StandingText standingText(std::string_view journal) {
  StandingText out;
  if (journal.find(std::string("\n") + std::string(kKeptPrefix)) == std::string_view::npos) {
    out.text = journal;  // no record: the journal is the document, line for line
    return out;
  }
  struct Line {
    std::string_view text;
    int at = 0;  // its line in the journal
    bool message = false;
  };
  std::vector<Line> lines;            // every line of action, in the journal's order
  std::vector<std::size_t> standing;  // those that stand, in their order
  std::optional<std::size_t> saved;   // how many of them stand before the saved point
  struct Open {
    Kept record;
    std::vector<std::size_t> lines;
  };
  std::optional<Open> open;  // a record still waiting for its lines
  std::string_view format;
  const auto close = [&] {
    standing.resize(static_cast<std::size_t>(open->record.kept));
    standing.insert(standing.end(), open->lines.begin(), open->lines.end());
    saved.reset();
    if (open->record.saved) saved = static_cast<std::size_t>(*open->record.saved);
    open.reset();
  };
  core::forEachLine(journal, [&](int number, std::string_view line) {
    if (number == 1) {
      format = line;
      return;
    }
    if (line == kMessageMark) {
      if (!lines.empty()) lines.back().message = true;
      return;
    }
    if (line == kSavedMark) {
      saved = standing.size();
      return;
    }
    if (line.starts_with(kKeptPrefix)) {
      const std::optional<Kept> record = readKept(line);
      // A record follows whole records only: after one cut short the journal took no line.
      if (!record || open || static_cast<std::size_t>(record->kept) > standing.size() ||
          (record->saved && *record->saved > record->kept + record->added)) {
        throw LineError(number, texts::BadKeptRecord);
      }
      open = Open{*record, {}};
      if (record->added == 0) close();
      return;
    }
    if (line.empty() || (line.front() == '#' && line != kPaymentMark)) return;
    lines.push_back({line, number});
    if (!open) {
      standing.push_back(lines.size() - 1);
      return;
    }
    open->lines.push_back(lines.size() - 1);
    if (static_cast<long long>(open->lines.size()) == open->record.added) close();
  });
  // A record still open was cut short: the document as it stood before it.
  const auto put = [&out](std::string_view text, int at) {
    out.text.append(text);
    out.text += '\n';
    out.journalLines.push_back(at);
  };
  put(format, 1);
  for (std::size_t i = 0; i <= standing.size(); ++i) {
    const int before = i > 0 ? lines[standing[i - 1]].at : 1;
    if (saved && *saved == i) put(kSavedMark, before);
    if (i == standing.size()) break;
    const Line& line = lines[standing[i]];
    put(line.text, line.at);
    if (line.message) put(kMessageMark, line.at);
  }
  return out;
}

std::filesystem::path recoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return std::filesystem::path(state) / "ecofee";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/") / ".local/state/ecofee";
}

std::filesystem::path recoveryFileOf(const std::filesystem::path& folder) {
  std::uint64_t unique = 0;
  if (::getrandom(&unique, sizeof unique, GRND_NONBLOCK) != sizeof unique) {
    // Without entropy yet: the clock at start, which two programs hardly share to the
    // nanosecond; the lock still keeps a shared name from harm.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unique = static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000U +
             static_cast<std::uint64_t>(now.tv_nsec);
  }
  std::array<char, 17> text{};
  std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(unique));
  return folder / (std::string(kPrefix) + std::to_string(::getpid()) + '-' + text.data() +
                   std::string(kSuffix));
}

JournalLock::JournalLock(std::filesystem::path journal) : journal_(std::move(journal)) {
  const std::filesystem::path file = withSuffix(journal_, kLockSuffix);
  for (int attempt = 0; attempt < 4 && fd_ < 0; ++attempt) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return;  // another program holds it
    }
    // A lock file removed by its last holder between the open and the lock locks nothing:
    // the next one to come makes a new file. Try again on the file that stands now.
    struct stat held {};
    struct stat standing {};
    if (::fstat(fd, &held) == 0 && ::stat(file.c_str(), &standing) == 0 &&
        held.st_dev == standing.st_dev && held.st_ino == standing.st_ino) {
      fd_ = fd;
    } else {
      ::close(fd);
    }
  }
}

JournalLock::~JournalLock() {
  release();
}

JournalLock::JournalLock(JournalLock&& other) noexcept
    : journal_(std::move(other.journal_)), fd_(other.fd_) {
  other.fd_ = -1;
}

JournalLock& JournalLock::operator=(JournalLock&& other) noexcept {
  if (this != &other) {
    release();
    journal_ = std::move(other.journal_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void JournalLock::release() {
  if (fd_ < 0) return;
  // Removed while still held, so that no program locks a file about to go.
  ::unlink(withSuffix(journal_, kLockSuffix).c_str());
  ::close(fd_);
  fd_ = -1;
}

void JournalLock::removeJournal() {
  if (fd_ < 0) return;
  ::unlink(journal_.c_str());
  ::unlink(withSuffix(journal_, kNextSuffix).c_str());
  core::removeStaleTemporaries(journal_);
  release();
}

std::vector<Orphan> findOrphans(const std::filesystem::path& folder) {
  std::vector<std::pair<std::filesystem::file_time_type, Orphan>> found;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (!item.is_regular_file(error)) continue;
    const std::string name = item.path().filename().string();
    for (const std::string_view beside : {kLockSuffix, kNextSuffix}) {
      // A lock file or a next journal that a killed program left without its journal.
      const std::string journal = name.substr(0, name.size() - beside.size());
      if (name.ends_with(beside) && isJournalName(journal) &&
          !std::filesystem::exists(folder / journal, error)) {
        JournalLock(folder / journal).removeJournal();
      }
    }
    if (!isJournalName(name)) continue;
    JournalLock lock(item.path());
    if (!lock.held() || lockedOnItself(item.path())) continue;  // a running program writes it
    found.emplace_back(writtenAt(item.path()), Orphan{item.path(), std::move(lock)});
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second.path < b.second.path;
  });
  std::vector<Orphan> orphans;
  orphans.reserve(found.size());
  for (auto& [time, orphan] : found) orphans.push_back(std::move(orphan));
  return orphans;
}

std::string wholeLines(std::string text) {
  const std::size_t last = text.rfind('\n');
  text.resize(last == std::string::npos ? 0 : last + 1);
  return text;
}

std::string fileLine(const JournalFile& file) {
  const std::string path = file.path.string();
  std::string out(kFileLinePrefix);
  std::string_view rest = path;
  while (!rest.empty()) {
    std::size_t run = 0;
    while (run < rest.size()) {
      const std::size_t n = utf8Length(rest.substr(run));
      if (n == 0) break;
      run += n;
    }
    const std::string text = quoted(rest.substr(0, run));
    out.append(text, 1, text.size() - 2);
    rest.remove_prefix(run);
    if (!rest.empty()) {
      std::array<char, 5> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%02X", static_cast<unsigned char>(rest.front()));
      out += hex.data();
      rest.remove_prefix(1);
    }
  }
  return out + "\" " + std::to_string(file.stamp.mtime) + ' ' + std::to_string(file.stamp.size);
}

std::optional<JournalFile> readFileLine(std::string_view line) {
  if (!line.starts_with(kFileLinePrefix)) return std::nullopt;
  line.remove_prefix(kFileLinePrefix.size());
  std::string path;
  std::size_t i = 0;
  for (;; ++i) {
    if (i >= line.size()) return std::nullopt;
    const char c = line[i];
    if (c == '"') break;
    if (c != '\\') {
      path += c;
      continue;
    }
    if (++i >= line.size()) return std::nullopt;
    switch (line[i]) {
      case '"':
      case '\\':
        path += line[i];
        break;
      case 'r':
        path += '\r';
        break;
      case 'n':
        path += '\n';
        break;
      case 't':
        path += '\t';
        break;
      case 'x': {
        unsigned byte = 0;
        const char* from = line.data() + i + 1;
        if (i + 2 >= line.size()) return std::nullopt;
        const auto r = std::from_chars(from, from + 2, byte, 16);
        if (r.ptr != from + 2) return std::nullopt;
        path += static_cast<char>(byte);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  JournalFile file{path, {}};
  const char* at = line.data() + i + 1;
  const char* end = line.data() + line.size();
  for (long long* number : {&file.stamp.mtime, &file.stamp.size}) {
    if (at == end || *at != ' ') return std::nullopt;
    const auto r = std::from_chars(at + 1, end, *number);
    if (r.ec != std::errc() || r.ptr == at + 1) return std::nullopt;
    at = r.ptr;
  }
  if (at != end || path.empty()) return std::nullopt;
  return file;
}

std::optional<JournalFile> takeFileLine(std::string& text) {
  // Right after the format line, where every restart writes it.
  const std::size_t start = text.find('\n');
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = text.find('\n', start + 1);
  if (end == std::string::npos) return std::nullopt;
  std::optional<JournalFile> file =
      readFileLine(std::string_view(text).substr(start + 1, end - start - 1));
  if (file) text.erase(start + 1, end - start);
  return file;
}

RecoveryJournal::RecoveryJournal(std::filesystem::path path, core::FileSteps steps)
    : path_(std::move(path)), steps_(steps) {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  lock_ = JournalLock(path_);
}

RecoveryJournal::~RecoveryJournal() {
  if (fd_ >= 0) ::close(fd_);
}

void RecoveryJournal::stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  behind_ = lock_.held();
}

void RecoveryJournal::append(const std::string& line) {
  if (fd_ < 0) {
    behind_ = lock_.held();
    return;
  }
  std::string bytes = line;
  bytes += '\n';
  if (!core::writeAll(fd_, bytes, steps_.write)) stop();
}

void RecoveryJournal::restart(const std::string& document) {
  if (!lock_.held()) return;
  // The journal is this program's own file: a link in its place is replaced.
  core::AtomicFile next(path_, steps_, core::Links::Replace);
  if (!next.open() || !next.write(document) || !next.commit()) {
    // The old journal stays whole, as it was; lines appended to it now would follow
    // text the document no longer holds, so none are until a restart succeeds.
    stop();
    return;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = next.release();
  behind_ = false;
}

void RecoveryJournal::remove() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  lock_.removeJournal();
}

}  // namespace document
