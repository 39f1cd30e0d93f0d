#pragma once
// A data file read whole, in one piece: the rate file and the summary's template are a
// few kilobytes, read once per use.

#include <string>

namespace core {

enum class FileRead { Ok, CannotOpen, ReadError };

// The file's bytes as they stand; `bytes` holds what was read before any error.
FileRead readWholeFile(const std::string& path, std::string& bytes);

}  // namespace core
