#pragma once
// Documents on disk: read whole without ever blocking, written so that a failure leaves
// the previous file whole and a success leaves the file what it was (its mode, owner and
// place behind a symbolic link), only with the new text.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// Writes a temporary file beside the target, flushes it to the disk and renames it over
// the target. A symbolic link is followed: its target gets the text and the link stays.
// The new file keeps the old one's mode, and its owner and group where this process may
// give them. Hard links are broken: the other names keep the old text. Returns false with
// the reason in Russian; the target is then untouched. stamp, if given, gets the stamp
// of the file written.
bool writeAtomically(const std::filesystem::path& path, const std::string& bytes,
                     std::string& reason, FileStamp* stamp = nullptr);

// How the names of a save's temporary files for the target begin, beside it:
// ".ecofee-save-HASH-", HASH a short hash of the target's name.
std::string temporaryPrefix(const std::filesystem::path& target);

// The file a path names once every symbolic link on its last part is followed; a link
// whose target is missing gives that target. Nothing with ELOOP in errno on a cycle.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& path);

// The system's write, or a stand-in that a test gives to stop a process between writes.
using WriteFunction = ssize_t (*)(int fd, const void* bytes, std::size_t count);

// Writes all bytes, across short writes and interruptions. False on a failure, errno
// telling which; what was written before it stays written. A document's save fails on
// it; the recovery journal goes on without it, since a full disk must never stop the
// user's work in the program.
bool writeAll(int fd, std::string_view bytes, WriteFunction write = ::write);

// The system's text of an errno in Russian.
std::string reasonOf(int error);

}  // namespace document
