#include "ui/Control.h"

#include "ui/Controls.h"
#include "ui/Form.h"

namespace ui {

Control::Control(Form& form, Kind kind, std::string name, Control* parent, std::string text,
                 Rect rect)
    : form_(form),
      name_(std::move(name)),
      parent_(parent),
      text_(std::move(text)),
      rect_(rect),
      kind_(kind) {
  if (parent_ != nullptr) {
    // A form declares a container's controls one after the other, a group a dozen or two:
    // room for several at the first spares most of the list's growing.
    if (parent_->children_.empty()) parent_->children_.reserve(8);
    parent_->children_.push_back(this);
  }
}

const std::string& Control::noWords() {
  static const std::string none;
  return none;
}

Control::Naming& Control::naming() {
  if (!naming_) naming_ = std::make_unique<Naming>();
  return *naming_;
}

void Control::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  notify(Prop::Text);
}

void Control::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  notify(Prop::Enabled);
}

void Control::setVisible(bool on) {
  if (on == visible_) return;
  visible_ = on;
  notify(Prop::Visible);
}

bool Control::showing() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (c->kind_ == Kind::Form) return static_cast<const Form*>(c)->shown();
    if (!c->visible_) return false;
    if (c->kind_ == Kind::TabSheet) {
      // A sheet is on show when it is the active one of its page control's sheets,
      // counted where they stand.
      const auto* pages = static_cast<const PageControl*>(c->parent_);
      int index = 0;
      for (const Control* sheet : pages->children()) {
        if (sheet == c) break;
        if (sheet->kind_ == Kind::TabSheet) ++index;
      }
      if (index != pages->activePageIndex()) return false;
    }
  }
  return false;
}

bool Control::usable() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->enabled_) return false;
  }
  return true;
}

void Control::notify(Prop prop, int index, int row) {
  form_.publish(Change{*this, prop, index, row});
}

}  // namespace ui
