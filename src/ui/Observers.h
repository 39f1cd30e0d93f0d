#pragma once
// A list of observers of one kind of notice, each removable by the id it was given.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

template <class... Args>
class Observers {
 public:
  using Observer = std::function<void(Args...)>;
  int add(Observer observer) {
    entries_.push_back(Entry{next_, std::make_unique<Observer>(std::move(observer))});
    return next_++;
  }
  void remove(int id) {
    if (telling_ > 0) {
      // Being told: the entry is let go once the telling ends, so that the walk keeps its
      // places and the observer being called stays alive.
      for (Entry& entry : entries_) {
        if (entry.id == id) entry.id = kRemoved;
      }
      removedWhileTelling_ = true;
      return;
    }
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }
  // Every observer that was there when the notice began is told, but one removed while
  // it goes round is not told again; one added meanwhile hears the next notice. Each
  // notice walks the list in place: a window tells of every change of its controls, and
  // a copy of the list per change was most of the cost of telling.
  void tell(Args... args) {
    struct Depth {
      Observers& list;
      ~Depth() {
        // Most notices remove nobody: the list is swept only after one that did.
        if (--list.telling_ == 0 && list.removedWhileTelling_) {
          std::erase_if(list.entries_, [](const Entry& entry) { return entry.id == kRemoved; });
          list.removedWhileTelling_ = false;
        }
      }
    } depth{*this};
    ++telling_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].id == kRemoved) continue;
      // The observer itself, not the entry: an observer added meanwhile may move the list.
      Observer& observer = *entries_[i].observer;
      observer(args...);
    }
  }

 private:
  static constexpr int kRemoved = 0;  // ids start at 1

  struct Entry {
    int id;
    std::unique_ptr<Observer> observer;
  };
  std::vector<Entry> entries_;
  int next_ = 1;
  int telling_ = 0;
  bool removedWhileTelling_ = false;
};

}  // namespace ui
