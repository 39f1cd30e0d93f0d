#pragma once
// The error that stops the running action and is shown in the standard error box.

#include <stdexcept>

namespace ui {

class UserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ui
