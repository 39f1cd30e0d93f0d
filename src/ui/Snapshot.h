#pragma once
// What the controls inside a container hold at one moment (texts, choices, ticks, lists,
// what is enabled and shown), to be given back later exactly as it was. Giving back runs
// no handler: the controls show the old state, and whoever owns them restores the rest.

#include <memory>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

class Snapshot {
 public:
  Snapshot() = default;
  // Every control inside `container`, at any depth, but the memos (logs).
  static Snapshot of(const Control& container);
  // The same state kept as what differs from `base`, a snapshot of the same container
  // taken whole: the few controls that differ, the rest read from the base, which many
  // snapshots share.
  static Snapshot of(const Control& container, std::shared_ptr<const Snapshot> base);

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
    friend bool operator==(const Value&, const Value&) = default;
  };
  // Appends the controls inside `container` in declaration order, each before those it holds.
  void take(Control& container);
  const Value* find(const Control& control) const;
  static void give(const Value& v);

  // Taken whole when null; otherwise values_ holds only the controls whose state differs
  // from the base's, in its order.
  std::shared_ptr<const Snapshot> base_;
  std::vector<Value> values_;
};

}  // namespace ui
