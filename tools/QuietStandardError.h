#pragma once
// Standard error kept quiet around a call into libxlsxwriter.

#include <fcntl.h>
#include <unistd.h>

namespace script {

// Standard error sent to /dev/null while it stands: libxlsxwriter tells its failures
// there in English, and the runner tells them itself, in Russian. The runner has one
// thread, so nothing else of it writes there meanwhile.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace script
