#pragma once
// Every message that the program composes itself, in one place.

#include <string>
#include <string_view>

namespace core::messages {

enum class FloatFault { DivideByZero, Overflow, InvalidOperation };

// The conversion error: the typed text is not a number.
std::string notANumber(std::string_view text);
// The floating-point error of a formula.
std::string floatingPoint(FloatFault fault);
// A file could not be read or written.
std::string inputOutput(std::string_view what);
// A text holds a character that the Windows-1251 code page cannot hold.
std::string encoding(std::string_view text);

}  // namespace core::messages
