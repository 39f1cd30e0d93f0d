#pragma once
// What the controls inside a container hold at one moment (texts, choices, ticks, lists,
// what is enabled and shown), to be given back later exactly as it was. Giving back runs
// no handler: the controls show the old state, and whoever owns them restores the rest.

#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

class Snapshot {
 public:
  Snapshot() = default;
  // Every control inside `container`, at any depth, but the memos (logs).
  static Snapshot of(const Control& container);

  // The controls as they were when taken; only what differs is set, and told.
  void restore() const;

  // What a control held then: its item index (-1 for none or not a list) and tick.
  int itemIndex(const Control& control) const;
  bool checked(const Control& control) const;

 private:
  struct Value {
    Control* control;
    std::string text;
    bool enabled;
    bool visible;
    bool checked;
    int itemIndex;
    std::vector<std::string> items;
  };
  // Appends the controls inside `container` in declaration order, each before those it holds.
  void take(Control& container);
  const Value* find(const Control& control) const;

  std::vector<Value> values_;
};

}  // namespace ui
