#pragma once
// The one implementation of the game's listener rules: listeners are told in the order they were
// added, a second Add of the same listener and a Remove of an unknown one are ignored, and a
// notification walks a copy so a listener may add or remove listeners while it is being told.
// A listener removed during a notification is not told afterwards in that same round: it may be
// on its way to destruction.
#include <algorithm>
#include <vector>

namespace hc::engine {

template <class T>
class ListenerList {
 public:
  // Returns false for a null, or an already registered, listener.
  bool Add(T* listener) {
    if (!listener || Contains(listener)) return false;
    _items.push_back(listener);
    return true;
  }
  bool Remove(T* listener) {
    const auto it = std::find(_items.begin(), _items.end(), listener);
    if (it == _items.end()) return false;
    _items.erase(it);
    return true;
  }
  // The Add-or-Remove switch several listener APIs take.
  void Change(T* listener, bool isAdd) {
    if (isAdd)
      Add(listener);
    else
      Remove(listener);
  }
  bool Contains(const T* listener) const {
    return std::find(_items.begin(), _items.end(), listener) != _items.end();
  }
  void Clear() { _items.clear(); }
  bool Empty() const { return _items.empty(); }
  std::size_t Size() const { return _items.size(); }

  template <class F>
  void Notify(F&& tell) const {
    const std::vector<T*> snapshot = _items;
    for (T* listener : snapshot)
      if (Contains(listener)) tell(*listener);
  }

 private:
  std::vector<T*> _items;
};

}  // namespace hc::engine
