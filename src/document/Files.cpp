/*
 * Reads documents whole and writes them atomically, reporting failure as a reason for the user.
 * Both directions can return a FileStamp, modification time and size, which stampOf(path) gives
 * for later comparison with the file on disk.
 */
#include "document/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "core/SystemErrors.h"
#include "document/Texts.h"

namespace document {

std::string reasonOf(int error) {
  return core::systemReason(error);
}

namespace {

// Closes the file on each of readWhole's early returns; copying is barred so that it is closed
// once.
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

// Seconds and nanoseconds are joined into one count: 5 s and 20 ns give 5000000020.
FileStamp stampOf(const struct stat& info) {
  return {static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000LL + info.st_mtim.tv_nsec,
          static_cast<long long>(info.st_size)};
}

}  // namespace

std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return stampOf(info);
}

std::optional<std::string> readWhole(const std::filesystem::path& path, std::string& reason,
                                     FileStamp* stamp) {
  // Without O_NONBLOCK a FIFO would wait for a writer for ever.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.fd < 0) {
    reason = reasonOf(errno);
    return std::nullopt;
  }
  // Asks the open descriptor, not the path, so the checks concern the very file that is read even
  // if the path is replaced meanwhile.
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
    // The size checked earlier may be outdated, as the file can grow during the reading.
    if (bytes.size() > kLargestDocument) {
      reason = texts::TooLarge;
      return std::nullopt;
    }
  }
  // These values were taken before the first read, so a later change to the file shows as a
  // different stamp.
  if (stamp != nullptr) *stamp = stampOf(info);
  return bytes;
}

bool writeAtomically(const std::filesystem::path& path, const std::string& bytes,
                     std::string& reason, FileStamp* stamp, core::FileSteps steps) {
  // Filled by the write itself, so the stamp does not depend on a second look at the path; on
  // failure the caller's stamp is left alone.
  struct stat written {};
  if (!core::writeFileAtomically(path, bytes, reason, steps, &written)) return false;
  if (stamp != nullptr) *stamp = stampOf(written);
  return true;
}

}  // namespace document
