#pragma once
// The one piece of state the analytics start-up check shares across threads: the worker stores the
// status and raises the flag, the main thread polls the flag each frame and only then reads the
// status. Nothing else crosses, so no lock is needed.
#include <atomic>

#include "game/services/AnalyticsDependencyStatus.h"

namespace hc::services {

class AnalyticsDependencyCheck {
 public:
  bool IsCompleted() const { return _completed.load(std::memory_order_acquire); }
  // Meaningful once IsCompleted().
  AnalyticsDependencyStatus Result() const { return _status.load(std::memory_order_relaxed); }
  void Complete(AnalyticsDependencyStatus status) {
    _status.store(status, std::memory_order_relaxed);
    _completed.store(true, std::memory_order_release);
  }

 private:
  std::atomic<AnalyticsDependencyStatus> _status{AnalyticsDependencyStatus::UnavailableOther};
  std::atomic<bool> _completed{false};
};

}  // namespace hc::services
