#pragma once
// Shared by the sticker screens: pressing a button plays the click first.
#include <functional>
#include <string>

namespace hc::modes::sticker {

// Runs `action` at most once: a screen's way out must not fire twice on a double tap.
class OnceAction {
 public:
  void Set(std::function<void()> action) {
    _action = std::move(action);
    _done = false;
  }
  void Run() {
    if (_done || !_action) return;
    _done = true;
    _action();
  }
  bool Done() const { return _done; }

 private:
  std::function<void()> _action;
  bool _done = false;
};

}  // namespace hc::modes::sticker
