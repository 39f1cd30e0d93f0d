#include "core/Messages.h"

namespace core::messages {

std::string notANumber(std::string_view text) {
  std::string message = "\"" + std::string(text) + "\" не является числом.";
  // A decimal point where the comma belongs is the usual slip.
  const bool hasPoint = text.find('.') != std::string_view::npos;
  const bool hasComma = text.find(',') != std::string_view::npos;
  if (hasPoint && !hasComma) message += "\rДробную часть отделяйте запятой: 1,5.";
  return message;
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
  return "Ошибка вычисления: недопустимая операция.";
}

std::string inputOutput(std::string_view what) {
  return "Ошибка ввода-вывода: " + std::string(what);
}

std::string encoding(std::string_view text) {
  return "Текст \"" + std::string(text) +
         "\" содержит знаки, которых нет в кодировке Windows-1251.";
}

}  // namespace core::messages
