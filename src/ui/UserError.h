#pragma once
// The error that stops the running action and is shown in the standard error box, with
// the control whose text it is about.

#include <stdexcept>

namespace ui {

class Control;

// The control whose text an error is about (for a grid, its cell), where the focus goes
// back once the error box is answered.
struct Place {
  const Control* control = nullptr;
  int col = -1;
  int row = -1;
};

class UserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  const Place& place() const { return place_; }
  // Set where the text was read, as the error passes on its way to the error box.
  void setPlace(Place place) { place_ = place; }

 private:
  Place place_;
};

}  // namespace ui
