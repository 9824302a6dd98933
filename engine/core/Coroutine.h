#pragma once
// The coroutine names the routines use, from whichever header the standard library has. libc++ 13
// (the browser build's) only ships <experimental/coroutine>; clang 14 accepts those names and
// warns at every coroutine that they are going away, a warning nothing here can act on, so it is
// silenced for that toolchain only.
#if __has_include(<coroutine>)
#include <coroutine>
namespace hc::engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace hc::engine::coro
#else
#include <experimental/coroutine>
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace hc::engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace hc::engine::coro
#endif
