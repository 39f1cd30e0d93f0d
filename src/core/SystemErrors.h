#pragma once
// The operating system's error codes that file access can give, told in Russian: the
// program speaks Russian, and an English text from the C library would reach the user
// inside a Russian sentence.

#include <string>
#include <string_view>

namespace core {

// The code's text in Russian; a code outside the table is named by its number,
// "ошибка системы (N)".
std::string systemReason(int error);

// A target that a write would replace by a plain file: a device, a FIFO, a socket.
inline constexpr std::string_view kNotRegular = "это не обычный файл";

// An output of the program (a PDF, a workbook, a page) that was not written, the path
// quoted as every message quotes a word.
std::string writeFailed(const std::string& path, const std::string& reason);
// An output named as the document that the run reads.
std::string outputIsDocument(const std::string& path);

}  // namespace core
