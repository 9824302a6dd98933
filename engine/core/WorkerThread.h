#pragma once
// A thread for one background job. Where the platform has threads it is std::thread itself. The
// browser build has none (no shared memory without cross-origin isolation), so there the job runs
// to its end inside the constructor and join() has nothing left to wait for: callers keep one code
// path and see the job finished by the time they first look.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#include <utility>

namespace hc::engine {

// Whether a job runs beside the caller. A job that waits for more work must not be started where
// it would not: it would never return.
inline constexpr bool kWorkerThreadsRunAlongside = false;

class WorkerThread {
 public:
  WorkerThread() = default;
  template <class Job>
  explicit WorkerThread(Job&& job) {
    std::forward<Job>(job)();
  }
  WorkerThread(WorkerThread&&) noexcept = default;
  WorkerThread& operator=(WorkerThread&&) noexcept = default;

  bool joinable() const { return false; }
  void join() {}
};

}  // namespace hc::engine
#else
#include <thread>

namespace hc::engine {
inline constexpr bool kWorkerThreadsRunAlongside = true;
using WorkerThread = std::thread;
}  // namespace hc::engine
#endif
