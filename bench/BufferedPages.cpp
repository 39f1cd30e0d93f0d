/*
 * Gathers a page's bytes in memory; commit writes them to a temporary file, flushes it and renames
 * it to the final name. A sink dropped before commit leaves no file.
 */
#include "BufferedPages.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "core/Errors.h"

namespace bench {

namespace {

class BufferedSink : public payment::PageSink {
 public:
  explicit BufferedSink(std::string final) : final_(std::move(final)) {}

  void write(std::string_view bytes) override { bytes_.append(bytes); }

  void commit() override {
    const std::string temporary = final_ + ".bench.tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fail();
    std::string_view rest = bytes_;
    while (!rest.empty()) {
      const ssize_t n = ::write(fd, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ::close(fd);
        fail();
      }
      // A write may be short: with 4096 of 10000 bytes taken, 5904 remain for the next turn.
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    // Flushed before the rename, so that the final name does not appear ahead of its data.
    if (::fsync(fd) != 0 || ::close(fd) != 0) fail();
    if (::rename(temporary.c_str(), final_.c_str()) != 0) fail();
  }

 private:
  [[noreturn]] void fail() const { throw core::IoError(final_); }

  std::string final_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<payment::PageSink> BufferedPageStore::create(const std::string& folder,
                                                             const std::string& fileName) {
  // Joined as they stand, so folder must bring its own trailing separator.
  return std::make_unique<BufferedSink>(folder + fileName);
}

}  // namespace bench
