#include "ui/Snapshot.h"

#include "ui/Controls.h"

namespace ui {

namespace {

// The controls inside `container`, at any depth, but the memos (logs) and what they hold.
std::size_t countInside(const Control& container) {
  std::size_t count = 0;
  for (const Control* child : container.children()) {
    if (child->kind() != Kind::Memo) count += 1 + countInside(*child);
  }
  return count;
}

}  // namespace

void Snapshot::take(Control& container) {
  for (Control* c : container.children()) {
    if (c->kind() == Kind::Memo) continue;
    Value v{c, {}, c->enabled(), c->visible(), false, -1, {}};
    switch (c->kind()) {
      case Kind::CheckBox:
        v.checked = static_cast<const CheckBox*>(c)->checked();
        break;
      case Kind::RadioButton:
        v.checked = static_cast<const RadioButton*>(c)->checked();
        break;
      case Kind::ComboBox:
      case Kind::ListBox:
        v.items = static_cast<const ItemList*>(c)->items();
        v.itemIndex = static_cast<const ItemList*>(c)->itemIndex();
        break;
      default:
        // Only these get their text back: a check box keeps its caption, a list its item.
        v.text = c->text();
        break;
    }
    values_.push_back(std::move(v));
    take(*c);
  }
}

Snapshot Snapshot::of(const Control& container) {
  Snapshot snapshot;
  snapshot.values_.reserve(countInside(container));
  snapshot.take(const_cast<Control&>(container));
  return snapshot;
}

Snapshot Snapshot::of(const Control& container, std::shared_ptr<const Snapshot> base) {
  if (base == nullptr) return of(container);
  Snapshot whole = of(container);
  // A base of a base is read through: the base is always taken whole.
  if (base->base_ != nullptr) base = base->base_;
  Snapshot snapshot;
  const std::vector<Value>& before = base->values_;
  for (std::size_t i = 0; i < whole.values_.size(); ++i) {
    if (i < before.size() && whole.values_[i] == before[i]) continue;
    snapshot.values_.push_back(std::move(whole.values_[i]));
  }
  snapshot.values_.shrink_to_fit();
  snapshot.base_ = std::move(base);
  return snapshot;
}

void Snapshot::restore() const {
  if (base_ == nullptr) {
    for (const Value& v : values_) give(v);
    return;
  }
  // In the base's order, each control as it differs or as the base has it.
  std::size_t changed = 0;
  for (const Value& v : base_->values_) {
    if (changed < values_.size() && values_[changed].control == v.control) {
      give(values_[changed++]);
    } else {
      give(v);
    }
  }
}

void Snapshot::give(const Value& v) {
  Control& c = *v.control;
  switch (c.kind()) {
    case Kind::CheckBox:
      static_cast<CheckBox&>(c).setCheckedQuietly(v.checked);
      break;
    case Kind::RadioButton:
      static_cast<RadioButton&>(c).setCheckedQuietly(v.checked);
      break;
    case Kind::ComboBox:
    case Kind::ListBox: {
      // The items first: the index and a combo box's text are read against them.
      auto& list = static_cast<ItemList&>(c);
      if (list.items() != v.items) list.setItems(v.items);
      list.setItemIndex(v.itemIndex);
      break;
    }
    default:
      if (c.text() != v.text) c.setText(v.text);
      break;
  }
  c.setEnabled(v.enabled);
  c.setVisible(v.visible);
}

const Snapshot::Value* Snapshot::find(const Control& control) const {
  for (const Value& v : values_) {
    if (v.control == &control) return &v;
  }
  return base_ != nullptr ? base_->find(control) : nullptr;
}

int Snapshot::itemIndex(const Control& control) const {
  const Value* v = find(control);
  return v != nullptr ? v->itemIndex : -1;
}

bool Snapshot::checked(const Control& control) const {
  const Value* v = find(control);
  return v != nullptr && v->checked;
}

}  // namespace ui
