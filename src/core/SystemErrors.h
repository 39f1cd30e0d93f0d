#pragma once
// The operating system's error codes that file access can give, told in Russian: the
// program speaks Russian, and an English text from the C library would reach the user
// inside a Russian sentence.

#include <string>

namespace core {

// The code's text in Russian; a code outside the table is named by its number,
// "ошибка системы (N)".
std::string systemReason(int error);

}  // namespace core
