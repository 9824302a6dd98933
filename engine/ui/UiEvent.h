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
  int AddListener(Listener listener) { return signal_.Connect(std::move(listener)); }
  void RemoveListener(int id) { signal_.Disconnect(id); }
  void RemoveAllListeners() { signal_.DisconnectAll(); }
  void Invoke(Args... args) { signal_.Emit(args...); }
  int ListenerCount() const { return static_cast<int>(signal_.Size()); }

 private:
  Signal<Args...> signal_;
};

}  // namespace hc::engine
