#pragma once
// Calls a function after a delay in scaled (default) or real time; runs after routines each frame.
// An owner, when given, cancels the call if it is destroyed first.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace hc::engine {

struct TimeState;

class DelayedCalls {
 public:
  long long Schedule(float seconds, std::function<void()> call, bool unscaled, const Object* owner,
                     const TimeState& time);
  void Cancel(long long id);
  void CancelAll() { _calls.clear(); }
  bool IsPending(long long id) const;
  void Run(const TimeState& time);
  int PendingCount() const { return static_cast<int>(_calls.size()); }

 private:
  struct Call {
    long long id;
    double at;
    bool unscaled;
    bool hasOwner;
    std::weak_ptr<char> owner;
    std::function<void()> call;
  };
  std::vector<Call> _calls;
  long long _nextId = 0;
};

}  // namespace hc::engine
