#pragma once
// Routines: C++20 coroutines owned by a component (the engine's answer to timed sequences).
//
//   Routine Blink() {
//     co_await WaitForSeconds{0.5f};       // scaled time: slows with the time scale, stops at 0
//     co_await WaitForSecondsRealtime{1};  // real time: ignores the time scale
//     co_await NextFrame{};                // resumes after next frame's Update
//     co_await EndOfFrame{};               // resumes after this frame is drawn
//     co_await WaitUntil{[&] { return ready; }};
//     WaitUntil gone{[held = std::move(ptr)] { return !*held; }};  // owning capture: name it
//     co_await gone;
//   }
//
// GCC 12 destroys the temporaries of a co_await expression twice when a routine is stopped while
// suspended in it. The waits themselves own nothing, so a temporary wait is safe; a lambda whose
// captures own something (a shared_ptr, a Handle, a string) is such a temporary too, so that wait
// is built as a named local first.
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
  bool negate = false;  // resume when the condition no longer holds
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

namespace detail {
// The awaitable of a condition wait. It owns nothing itself (see the top of this file): the
// condition sits on the heap until the wait starts and then moves into the routine's own frame,
// which frees it exactly once. An awaitable is for one co_await; one never awaited leaks.
class ConditionWait {
 public:
  template <class F>
  ConditionWait(F&& condition, bool negate)
      : _condition(new std::function<bool()>(std::forward<F>(condition))), _negate(negate) {}
  ConditionWait(ConditionWait&& other) noexcept
      : _condition(std::exchange(other._condition, nullptr)), _negate(other._negate) {}
  ConditionWait(const ConditionWait&) = delete;
  ConditionWait& operator=(const ConditionWait&) = delete;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    SuspendFor(h.promise(), RoutineWait::Kind::Condition, 0);
    if (std::function<bool()>* c = std::exchange(_condition, nullptr)) {
      h.promise().wait.condition = std::move(*c);
      delete c;
    }
    h.promise().wait.negate = _negate;
  }
  void await_resume() const noexcept {}

 private:
  mutable std::function<bool()>* _condition;
  bool _negate;
};
}  // namespace detail

// Checked once per frame after Update; resumes the first frame the condition holds (never at once).
struct WaitUntil : detail::ConditionWait {
  template <class F>
  WaitUntil(F&& condition) : ConditionWait(std::forward<F>(condition), false) {}
};

// Resumes the first frame the condition no longer holds.
struct WaitWhile : detail::ConditionWait {
  template <class F>
  WaitWhile(F&& condition) : ConditionWait(std::forward<F>(condition), true) {}
};

// Waits until another started routine has ended (or was stopped).
WaitUntil WaitForRoutine(RoutineHandle handle);

}  // namespace hc::engine
