#pragma once
// A window: it owns its controls, declared once in order like a form file, and tells
// its observers of every change as it happens.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Controls.h"
#include "ui/Observers.h"

namespace ui {

enum class ModalResult { None, Ok, Cancel };

// The declared client area is a resizable window's size at first and its least.
enum class Frame {
  Main,      // resizable: system menu, minimize and maximize
  Dialog,    // at its declared size: close box only
  Fixed,     // a window of its own at its declared size: minimize and the close box
  Sizeable,  // a window of its own, resizable
};

class Form : public Control {
 public:
  Form(std::string name, std::string caption, Rect clientArea, Frame frame = Frame::Sizeable);

  // Declares a control: kind (T), name, parent, caption or initial text, geometry.
  template <class T, class... Extra>
  T& add(std::string name, Control& parent, Extra&&... extra) {
    auto control =
        std::make_unique<T>(*this, std::move(name), &parent, std::forward<Extra>(extra)...);
    T& ref = *control;
    adopt(std::move(control));
    return ref;
  }

  // Every control but the form itself, in declaration order.
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  Control* find(std::string_view name) const;

  Frame frame() const { return frame_; }
  // The order in which Tab walks the form: each entry itself, or for a container the
  // controls inside it as the eye reads them. Empty: the order of declaration.
  const std::vector<Control*>& tabOrder() const { return tabOrder_; }
  void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }
  bool shown() const { return shown_; }
  // A dialog whose fields belong to the document: while it is closed they still take
  // typed texts and choices, which is how a document puts them back.
  bool keepsFields() const { return keepsFields_; }
  void setKeepsFields(bool on) { keepsFields_ = on; }
  // Checks a text typed into a kept field while the dialog is closed, by the rule of its
  // "OK": a UserError thrown here is the box, and the field keeps what it held.
  std::function<void(const Control& field, const std::string& text)> OnKeptFieldText;
  // The section of the user manual about this window: the anchor of its heading.
  const std::string& helpTopic() const { return helpTopic_; }
  void setHelpTopic(std::string topic) { helpTopic_ = std::move(topic); }
  Handler OnActivate;
  Handler OnCreate;

  ModalResult modalResult() const { return modalResult_; }
  void setModalResult(ModalResult result);
  // How many times the window has been shown modally: whether an action asked it.
  int modalShows() const { return modalShows_; }

  using Observer = Observers<const Change&>::Observer;
  int observe(Observer observer) { return observers_.add(std::move(observer)); }
  void unobserve(int id) { observers_.remove(id); }
  void publish(const Change& change) { observers_.tell(change); }

 private:
  friend class Application;
  void setShown(bool shown);
  void adopt(std::unique_ptr<Control> control);

  Frame frame_;
  std::vector<Control*> tabOrder_;
  std::string helpTopic_;
  bool shown_ = false;
  bool keepsFields_ = false;
  ModalResult modalResult_ = ModalResult::None;
  int modalShows_ = 0;
  std::vector<std::unique_ptr<Control>> controls_;
  // The controls by name, the names kept by the controls themselves: a window declares
  // hundreds, and each new one is checked against all before it. An open-addressing
  // table of the names' hashes (linear probing, a power of two of slots, at most three
  // quarters used): a control is placed in one step, without moving the others, and
  // costs no allocation of its own.
  struct Named {
    std::size_t hash = 0;
    Control* control = nullptr;  // null: a free slot
  };
  std::vector<Named> byName_;
  std::size_t namedCount_ = 0;
  // The slot of the control of that name, or the free slot where it would go.
  std::size_t slotOf(std::size_t hash, std::string_view name) const;
  void growIndex();
  Observers<const Change&> observers_;
};

}  // namespace ui
