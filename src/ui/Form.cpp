#include "ui/Form.h"

#include <algorithm>

namespace ui {

Form::Form(std::string name, std::string caption, Rect clientArea, Frame frame)
    : Control(*this, Kind::Form, std::move(name), nullptr, std::move(caption), clientArea),
      frame_(frame) {
  setVisible(false);
}

namespace {

std::size_t hashOf(std::string_view name) {
  return std::hash<std::string_view>{}(name);
}

}  // namespace

// The first entry of the index with that hash or a greater one: the entries of names with
// that hash, if any, begin there.
auto Form::firstWithHash(std::size_t hash) const -> std::vector<Named>::const_iterator {
  return std::ranges::lower_bound(byName_, hash, {}, &Named::hash);
}

Control* Form::find(std::string_view name) const {
  if (name == this->name()) return const_cast<Form*>(this);
  const std::size_t hash = hashOf(name);
  for (auto at = firstWithHash(hash); at != byName_.end() && at->hash == hash; ++at) {
    if (at->control->name() == name) return at->control;
  }
  return nullptr;
}

void Form::adopt(std::unique_ptr<Control> control) {
  // Names identify controls to the view, the runner and the dumps. The new one goes after
  // the names of the same hash, which keeps the index sorted; on its way there it meets
  // its own name, should another control have it already.
  const std::string& own = control->name();
  const std::size_t hash = hashOf(own);
  bool taken = own == name();
  auto at = firstWithHash(hash);
  for (; at != byName_.end() && at->hash == hash; ++at) {
    if (at->control->name() == own) taken = true;
  }
  if (taken) throw std::logic_error("duplicate control name " + own + " in " + name());
  controls_.push_back(std::move(control));
  byName_.insert(at, Named{hash, controls_.back().get()});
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
