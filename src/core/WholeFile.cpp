#include "core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace core {

FileRead readWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileRead::CannotOpen;
  struct stat status {};
  // A byte more than the file's size, so that the read that finds its end is the second.
  const std::size_t room = ::fstat(fd, &status) == 0 && status.st_size > 0
                               ? static_cast<std::size_t>(status.st_size) + 1
                               : std::size_t{4096};
  bytes.resize(room);
  std::size_t filled = 0;
  FileRead result = FileRead::Ok;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);  // it grew meanwhile
    const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = FileRead::ReadError;
    if (n <= 0) break;
    filled += static_cast<std::size_t>(n);
  }
  bytes.resize(filled);
  if (::close(fd) != 0 && result == FileRead::Ok) result = FileRead::ReadError;
  return result;
}

}  // namespace core
