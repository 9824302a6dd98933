#pragma once
// Routines: C++20 coroutines owned by a component (the engine's answer to timed sequences).
//
//   Routine Blink() {
//     co_await WaitForSeconds{0.5f};       // scaled time: slows with the time scale, stops at 0
//     co_await WaitForSecondsRealtime{1};  // real time: ignores the time scale
//     co_await NextFrame{};                // resumes after next frame's Update
//     co_await EndOfFrame{};               // resumes after this frame is drawn
//     co_await WaitUntil{[&] { return ready; }};
//   }
//   StartRoutine(Blink());
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace hc::engine {

struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };
  Kind kind = Kind::None;
  double until = 0.0;
  long long frame = 0;  // frame in which the routine suspended
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  Handle _handle;
};

// Identifies a started routine; stays valid (and reports not running) after it ends.
struct RoutineHandle {
  long long id = 0;
  bool Valid() const { return id != 0; }
};

namespace detail {
void SuspendFor(Routine::promise_type& promise, RoutineWait::Kind kind, double seconds);
}

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendFor(h.promise(), RoutineWait::Kind::NextFrame, 0);
  }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendFor(h.promise(), RoutineWait::Kind::EndOfFrame, 0);
  }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendFor(h.promise(), RoutineWait::Kind::ScaledTime, seconds);
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendFor(h.promise(), RoutineWait::Kind::RealTime, seconds);
  }
  void await_resume() const noexcept {}
};

// Checked once per frame after Update; resumes the first frame the condition holds (never at once).
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendFor(h.promise(), RoutineWait::Kind::Condition, 0);
    h.promise().wait.condition = condition;
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SuspendFor(h.promise(), RoutineWait::Kind::Condition, 0);
    h.promise().wait.condition = [c = condition] { return !c(); };
  }
  void await_resume() const noexcept {}
};

// Waits until another started routine has ended (or was stopped).
WaitUntil WaitForRoutine(RoutineHandle handle);

}  // namespace hc::engine
