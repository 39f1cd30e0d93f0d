#pragma once
// The errors that stop an action and show the standard error box.

#include "core/Messages.h"
#include "ui/UserError.h"

namespace core {

// The typed text is not a number.
class ConversionError : public ui::UserError {
 public:
  explicit ConversionError(std::string_view text)
      : UserError(messages::notANumber(text)), text_(text) {}
  // The text as typed.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Division by zero, overflow or an invalid operation in a formula.
class FloatError : public ui::UserError {
 public:
  explicit FloatError(messages::FloatFault fault)
      : UserError(messages::floatingPoint(fault)), fault_(fault) {}
  messages::FloatFault fault() const { return fault_; }

 private:
  messages::FloatFault fault_;
};

class IoError : public ui::UserError {
 public:
  explicit IoError(std::string_view what) : UserError(messages::inputOutput(what)) {}
};

class EncodingError : public ui::UserError {
 public:
  explicit EncodingError(std::string_view text) : UserError(messages::encoding(text)) {}
};

}  // namespace core
