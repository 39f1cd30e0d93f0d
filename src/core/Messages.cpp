/*
 * Builds the Russian sentences for errors of typed numbers, formulas, file access and text
 * encoding. Text that could be long or broken passes through quotedWord before it enters a
 * sentence; inputOutput alone adds its argument whole.
 */
#include "core/Messages.h"

namespace core::messages {

std::string quotedWord(std::string_view word) {
  std::string out;
  std::size_t characters = 0;
  for (const char c : word) {
    const auto byte = static_cast<unsigned char>(c);
    // A character begins at every byte that does not continue a UTF-8 sequence.
    if ((byte & 0xC0U) != 0x80U && characters++ == kLongestQuoted) {
      out += "…";
      break;
    }
    if (byte == 0) {
      out += "\\0";
    } else {
      out += c;
    }
  }
  return out;
}

std::string notANumber(std::string_view text) {
  std::string message = "\"" + quotedWord(text) + "\" не является числом.";
  // A decimal point where the comma belongs is the usual slip.
  const bool hasPoint = text.find('.') != std::string_view::npos;
  const bool hasComma = text.find(',') != std::string_view::npos;
  // "1.5" gets the hint; "1.234,5" does not, since it already has a comma.
  if (hasPoint && !hasComma) message += "\rДробную часть отделяйте запятой: 1,5.";
  return message;
}

std::string notAddedNotANumber(std::string_view text) {
  return "Не добавлено: «" + quotedWord(text) + "» не является числом";
}

std::string floatingPoint(FloatFault fault) {
  switch (fault) {
    case FloatFault::DivideByZero:
      return "Ошибка вычисления: деление на ноль.";
    case FloatFault::Overflow:
      return "Ошибка вычисления: переполнение.";
    case FloatFault::InvalidOperation:
      break;
  }
  // Outside the switch, so that a value matching no case still returns a text.
  return "Ошибка вычисления: недопустимая операция.";
}

std::string inputOutput(std::string_view what) {
  return "Ошибка ввода-вывода: " + std::string(what);
}

std::string encoding(std::string_view text) {
  return "Текст \"" + quotedWord(text) + "\" содержит знаки, которых нет в кодировке Windows-1251.";
}

}  // namespace core::messages
