#pragma once
// Documents on disk: read whole without ever blocking, written so that a failure leaves
// the previous file whole and a success leaves the file what it was (its mode, owner and
// place behind a symbolic link), only with the new text.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/AtomicFile.h"

namespace document {

// Larger than any document a user types; a file past it is refused before it is read.
inline constexpr std::uintmax_t kLargestDocument = 64U << 20U;

// What tells a file changed by someone else since it was read or written: its
// modification time in nanoseconds, compared exactly, and its size in bytes.
struct FileStamp {
  long long mtime = 0;
  long long size = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a path names now; nothing when there is none.
std::optional<FileStamp> stampOf(const std::filesystem::path& path);

// The file's bytes, or nothing with the reason in Russian. Anything but a regular file
// (a FIFO, a device) is refused without being waited on. stamp, if given, gets the
// stamp of what was read.
std::optional<std::string> readWhole(const std::filesystem::path& path, std::string& reason,
                                     FileStamp* stamp = nullptr);

// The text written as core::AtomicFile writes (a symbolic link followed, the mode, owner
// and group kept, hard links broken). Returns false with the reason in Russian; the
// target is then untouched. stamp, if given, gets the stamp of the file written.
bool writeAtomically(const std::filesystem::path& path, const std::string& bytes,
                     std::string& reason, FileStamp* stamp = nullptr, core::FileSteps steps = {});

// The system's text of an errno in Russian.
std::string reasonOf(int error);

}  // namespace document
