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
    _slots.push_back({++_lastId, std::move(slot)});
    return _lastId;
  }
  void Disconnect(int id) {
    for (auto& entry : _slots)
      if (entry.id == id) entry.id = 0;
    if (_depth == 0) Compact();
  }
  void DisconnectAll() {
    for (auto& entry : _slots) entry.id = 0;
    if (_depth == 0) _slots.clear();
  }
  void Emit(Args... args) {
    ++_depth;
    const size_t count = _slots.size();
    for (size_t i = 0; i < count; ++i) {
      if (_slots[i].id == 0) continue;
      Slot slot = _slots[i].slot;  // a slot may disconnect itself while running
      slot(args...);
    }
    if (--_depth == 0) Compact();
  }
  size_t Size() const {
    size_t n = 0;
    for (auto& entry : _slots) n += entry.id != 0;
    return n;
  }

 private:
  struct Entry {
    int id;
    Slot slot;
  };
  void Compact() {
    std::erase_if(_slots, [](const Entry& e) { return e.id == 0; });
  }
  std::vector<Entry> _slots;
  int _lastId = 0;
  int _depth = 0;
};

}  // namespace hc::engine
