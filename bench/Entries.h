#pragma once
// A livestock group of N added entries (1 000, 10 000, 100 000), in which the user removes
// or changes the one in the middle.

#include "Livestock.h"

namespace bench {

class Entries {
 public:
  explicit Entries(int count) : count_(count) {
    livestock.open();
    for (int i = 0; i < count_; ++i) livestock.addEntry();
  }
  // The entry in the middle selected and "Удалить запись".
  void removeOne() {
    livestock.selectEntry(count_ / 2);
    livestock.popup("Удалить запись");
  }
  // One entry added at the end, so that every removal meets as many entries.
  void refill() { livestock.addEntry(); }
  // The entry in the middle selected, "Изменить запись", its head count retyped and
  // "Добавить": the whole change, each of its four actions. The count differs from the
  // last change's, so that the log really changes.
  void changeOne() {
    livestock.selectEntry(count_ / 2);
    livestock.popup("Изменить запись");
    livestock.typeHeads((++changes_ % 2) != 0 ? "120" : "130");
    livestock.popup("Добавить");
  }
  bool whole() const { return livestock.logged() == count_; }

  Livestock livestock;

 private:
  int count_;
  int changes_ = 0;
};

}  // namespace bench
