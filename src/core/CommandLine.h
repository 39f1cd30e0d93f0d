#pragma once
// What each of the three programs does first: it answers --help and --version before it
// needs its data or a display, and lets a write refused by a file-size limit fail as a
// write instead of ending the program.

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace core {

// The exit code when the arguments ask for the usage text or the version (both printed
// on `out`), nothing when the program is to run.
std::optional<int> answerHelpOrVersion(std::span<char* const> args, std::string_view program,
                                       std::string_view usage, std::ostream& out);

// The kernel ends a process that writes past RLIMIT_FSIZE with SIGXFSZ; ignored, the write
// fails with EFBIG and the program reports it like any other failed write.
void ignoreFileSizeSignal();

}  // namespace core
