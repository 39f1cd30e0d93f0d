#pragma once
// Documents on disk: read whole, written so that a failure leaves the previous file whole.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace document {

// Larger than any document a user types; a file past it is refused before it is read.
inline constexpr std::uintmax_t kLargestDocument = 64U << 20U;

// The file's bytes, or nothing with the reason in Russian.
std::optional<std::string> readWhole(const std::filesystem::path& path, std::string& reason);

// Writes a temporary file beside the target, flushes it to the disk and renames it over the
// target. Returns false with the reason in Russian; the target is then untouched.
bool writeAtomically(const std::filesystem::path& path, const std::string& bytes,
                     std::string& reason);

// The system's text of an errno in Russian for the usual cases.
std::string reasonOf(int error);

}  // namespace document
