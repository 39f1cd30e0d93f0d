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

void Snapshot::restore() const {
  for (const Value& v : values_) {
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
}

const Snapshot::Value* Snapshot::find(const Control& control) const {
  for (const Value& v : values_) {
    if (v.control == &control) return &v;
  }
  return nullptr;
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
