#include "document/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "document/Texts.h"

namespace document {

std::string reasonOf(int error) {
  switch (error) {
    case ENOENT:
      return texts::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return texts::NoAccess;
    case EISDIR:
      return texts::IsFolder;
    case EFBIG:
      return texts::TooLarge;
    case ENOTDIR:
      return texts::NoFolder;
    default:
      return std::strerror(error);
  }
}

namespace {

struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> readWhole(const std::filesystem::path& path, std::string& reason) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) {
    reason = reasonOf(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    reason = reasonOf(errno);
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    reason = texts::IsFolder;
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
  return bytes;
}

bool writeAtomically(const std::filesystem::path& path, const std::string& bytes,
                     std::string& reason) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) {
    reason = texts::IsFolder;
    return false;
  }
  std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  Descriptor file{::mkstemp(temporary.data())};
  if (file.fd < 0) {
    reason = errno == ENOENT ? texts::NoFolder : reasonOf(errno);
    return false;
  }
  // A document is the user's own: as a new file would be made, not the temporary's 0600.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(file.fd, 0666 & ~mask);
  const bool written = writeAll(file.fd, bytes) && ::fsync(file.fd) == 0;
  const int error = errno;
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    reason = reasonOf(written ? errno : error);
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

}  // namespace document
