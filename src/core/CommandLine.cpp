/*
 * Scans the arguments in order, so the first of the two options met decides the answer; the signal
 * change is a separate, process-wide call.
 */
#include "core/CommandLine.h"

#include <csignal>

#include "ecofee/Version.h"

namespace core {

std::optional<int> answerHelpOrVersion(std::span<char* const> args, std::string_view program,
                                       std::string_view usage, std::ostream& out) {
  for (const char* arg : args) {
    const std::string_view word = arg;
    if (word == "--") break;  // what follows is an operand, whatever its spelling
    if (word == "--help") {
      out << usage;
      // Flushing here turns a failed buffered write into exit code 1.
      return out.flush() ? 0 : 1;
    }
    if (word == "--version") {
      out << program << ' ' << ecofee::kVersion << '\n';
      return out.flush() ? 0 : 1;
    }
  }
  return std::nullopt;
}

void ignoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace core
