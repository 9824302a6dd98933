#pragma once
// A multicast callback list. Connect returns an id used to disconnect; emitting while a slot
// disconnects itself (or another) is safe.
#include <functional>
#include <utility>
#include <vector>

namespace hc::engine {

template <class... Args>
class Signal {
 public:
  using Slot = std::function<void(Args...)>;

  int Connect(Slot slot) {
    slots_.push_back({++lastId_, std::move(slot)});
    return lastId_;
  }
  void Disconnect(int id) {
    for (auto& entry : slots_)
      if (entry.id == id) entry.id = 0;
    if (depth_ == 0) Compact();
  }
  void DisconnectAll() {
    for (auto& entry : slots_) entry.id = 0;
    if (depth_ == 0) slots_.clear();
  }
  void Emit(Args... args) {
    ++depth_;
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
      if (slots_[i].id == 0) continue;
      Slot slot = slots_[i].slot;  // a slot may disconnect itself while running
      slot(args...);
    }
    if (--depth_ == 0) Compact();
  }
  size_t Size() const {
    size_t n = 0;
    for (auto& entry : slots_) n += entry.id != 0;
    return n;
  }

 private:
  struct Entry {
    int id;
    Slot slot;
  };
  void Compact() {
    std::erase_if(slots_, [](const Entry& e) { return e.id == 0; });
  }
  std::vector<Entry> slots_;
  int lastId_ = 0;
  int depth_ = 0;
};

}  // namespace hc::engine
