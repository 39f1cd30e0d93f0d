#pragma once
// A list of observers of one kind of notice, each removable by the id it was given.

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
    entries_.emplace_back(next_, std::make_shared<Observer>(std::move(observer)));
    return next_++;
  }
  void remove(int id) {
    std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; });
  }
  void tell(Args... args) const {
    // Observers may remove themselves while they are told: a copy of the list is walked,
    // each observer itself shared, so that one that keeps state keeps it.
    const auto entries = entries_;
    for (const auto& entry : entries) (*entry.second)(args...);
  }

 private:
  std::vector<std::pair<int, std::shared_ptr<Observer>>> entries_;
  int next_ = 1;
};

}  // namespace ui
