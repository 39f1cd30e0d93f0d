#pragma once
// Every message that the program composes itself, in one place.

#include <cstddef>
#include <string>
#include <string_view>

namespace core::messages {

// The longest word a message quotes whole, in characters; a longer one (a name pasted
// by mistake, a mangled document) is cut, so that a box stays readable and quick.
inline constexpr std::size_t kLongestQuoted = 80;

// A word as a message quotes it: cut after kLongestQuoted characters with "…", a NUL
// byte shown as \0 (a C string and a text box would end the message there).
std::string quotedWord(std::string_view word);

enum class FloatFault { DivideByZero, Overflow, InvalidOperation };

// The conversion error: the typed text is not a number.
std::string notANumber(std::string_view text);
// The log's block of what is not added, when a group's input is not a number.
std::string notAddedNotANumber(std::string_view text);
// The floating-point error of a formula.
std::string floatingPoint(FloatFault fault);
// A file could not be read or written.
std::string inputOutput(std::string_view what);
// A text holds a character that the Windows-1251 code page cannot hold.
std::string encoding(std::string_view text);

}  // namespace core::messages
