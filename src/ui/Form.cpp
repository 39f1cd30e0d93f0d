#include "ui/Form.h"

#include <algorithm>

namespace ui {

Form::Form(std::string name, std::string caption, Rect clientArea, Frame frame)
    : Control(*this, Kind::Form, std::move(name), nullptr, std::move(caption), clientArea),
      frame_(frame) {
  setVisible(false);
}

Control* Form::find(const std::string& name) const {
  if (name == this->name()) return const_cast<Form*>(this);
  const auto found = byName_.find(name);
  return found != byName_.end() ? found->second : nullptr;
}

void Form::adopt(std::unique_ptr<Control> control) {
  // Names identify controls to the view, the runner and the dumps.
  if (find(control->name()) != nullptr) {
    throw std::logic_error("duplicate control name " + control->name() + " in " + name());
  }
  byName_.emplace(control->name(), control.get());
  controls_.push_back(std::move(control));
}

void Form::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  setVisible(shown);
  publish(Change{*this, Prop::Shown});
}

void Form::setModalResult(ModalResult result) {
  modalResult_ = result;
  publish(Change{*this, Prop::ModalResult});
}

}  // namespace ui
