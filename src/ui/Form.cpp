/*
 * Keeps a window's controls with an index of their names, and publishes changes to its shown state
 * and modal result. A new control goes through adopt, which grows the table if needed, takes a
 * slot from slotOf and stores the control; find probes the same way.
 */
#include "ui/Form.h"

#include <stdexcept>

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

std::size_t Form::slotOf(std::size_t hash, std::string_view name) const {
  const std::size_t mask = byName_.size() - 1;
  std::size_t at = hash & mask;
  // Ends because growth always leaves free slots; the table must not be empty here.
  for (;;) {
    const Named& slot = byName_[at];
    if (slot.control == nullptr || (slot.hash == hash && slot.control->name() == name)) {
      return at;
    }
    at = (at + 1) & mask;
  }
}

Control* Form::find(std::string_view name) const {
  if (name == this->name()) return const_cast<Form*>(this);
  if (byName_.empty()) return nullptr;
  return byName_[slotOf(hashOf(name), name)].control;
}

void Form::growIndex() {
  // The first 64 slots take 48 names; the 49th doubles them, as 4 * 49 exceeds 3 * 64.
  std::vector<Named> old(byName_.empty() ? 64 : 2 * byName_.size());
  old.swap(byName_);
  const std::size_t mask = byName_.size() - 1;
  for (const Named& named : old) {
    if (named.control == nullptr) continue;
    // The new mask changes where a hash lands, so each entry is placed again from its stored hash.
    std::size_t at = named.hash & mask;
    while (byName_[at].control != nullptr) at = (at + 1) & mask;
    byName_[at] = named;
  }
}

void Form::adopt(std::unique_ptr<Control> control) {
  // Names identify controls to the view, the runner and the dumps.
  if (4 * (namedCount_ + 1) > 3 * byName_.size()) growIndex();
  const std::string& own = control->name();
  const std::size_t hash = hashOf(own);
  // Taken after any growth, which would make an earlier slot stale.
  const std::size_t at = slotOf(hash, own);
  if (own == name() || byName_[at].control != nullptr) {
    throw std::logic_error("duplicate control name " + own + " in " + name());
  }
  controls_.push_back(std::move(control));
  byName_[at] = Named{hash, controls_.back().get()};
  ++namedCount_;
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
