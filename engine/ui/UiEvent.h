#pragma once
// A widget's listener list (a button's click, a slider's value change). Screens rewire their
// buttons when they are re-initialised, so the list can be cleared as a whole.
#include <functional>
#include <utility>

#include "engine/core/Signal.h"

namespace hc::engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  int AddListener(Listener listener) { return _signal.Connect(std::move(listener)); }
  void RemoveListener(int id) { _signal.Disconnect(id); }
  void RemoveAllListeners() { _signal.DisconnectAll(); }
  void Invoke(Args... args) { _signal.Emit(args...); }
  int ListenerCount() const { return static_cast<int>(_signal.Size()); }

 private:
  Signal<Args...> _signal;
};

}  // namespace hc::engine
