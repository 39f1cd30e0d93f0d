#include "payment/PageStore.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/Errors.h"
#include "core/SystemErrors.h"

namespace payment {

namespace {

class FileSink : public PageSink {
 public:
  FileSink(int fd, std::string temporary, std::string final)
      : fd_(fd), temporary_(std::move(temporary)), final_(std::move(final)) {
    // Room for a whole report page at once, rather than a dozen copies as it grows.
    pending_.reserve(kFirstRoom);
  }

  ~FileSink() override { discard(); }

  // Lines are gathered and written in large pieces: a system call per line would cost
  // more than composing the page.
  void write(std::string_view bytes) override {
    pending_ += bytes;
    if (pending_.size() >= kChunk) flush();
  }

  void commit() override {
    flush();
    if (::fsync(fd_) != 0) fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
    // rename replaces the old page, or a link of that name, never what a link points to
    if (::rename(temporary_.c_str(), final_.c_str()) != 0) fail(errno);
    committed_ = true;
  }

 private:
  static constexpr std::size_t kChunk = std::size_t{64} * 1024;
  static constexpr std::size_t kFirstRoom = std::size_t{16} * 1024;

  void flush() {
    std::string_view bytes = pending_;
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail(errno);
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    pending_.clear();
  }

  // A page that cannot be finished is dropped at once: its temporary file goes with the
  // failure, not whenever the sink is let go.
  [[noreturn]] void fail(int error) {
    discard();
    throw core::IoError(final_ + " (" + core::systemReason(error) + ")");
  }

  void discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
  }

  int fd_;
  std::string temporary_;
  std::string final_;
  std::string pending_;
  bool committed_ = false;
};

// A number for a temporary name from the kernel's entropy, one system call. The name
// only has to be unlikely to stand already, as the exclusive create tells; a
// std::random_device would be built for each page and probes the processor with cpuid,
// which a virtual machine traps: it cost more than writing the page.
unsigned nameNumber(int attempt) {
  unsigned number = 0;
  if (::getrandom(&number, sizeof number, GRND_NONBLOCK) != sizeof number) {
    // Without entropy yet: a name of this process and its try serves.
    number = static_cast<unsigned>(::getpid()) * 16U + static_cast<unsigned>(attempt);
  }
  return number;
}

}  // namespace

std::unique_ptr<PageSink> FilePageStore::create(const std::string& folder,
                                                const std::string& fileName) {
  // A folder of the page's name could never be replaced by the page.
  struct stat existing {};
  if (::stat((folder + fileName).c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
    return nullptr;
  }
  for (int attempt = 0; attempt < 16; ++attempt) {
    // A fresh name created exclusively: nothing that already stands there is written into.
    std::string temporary = folder;
    temporary += '.';
    temporary += fileName;
    temporary += '.';
    temporary += std::to_string(nameNumber(attempt) % 1000000);
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return std::make_unique<FileSink>(fd, temporary, folder + fileName);
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

}  // namespace payment
