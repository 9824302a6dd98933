/*
 * Keeps a flat list of calls with absolute due times on either the scaled or the real clock. Run
 * first moves the due calls out and then invokes them, so a call can schedule more without
 * disturbing the walk.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hc::engine {

long long DelayedCalls::Schedule(float seconds, std::function<void()> call, bool unscaled,
                                 const Object* owner, const TimeState& time) {
  const double now = unscaled ? time.realtimeSinceStartup : time.time;
  // A negative delay counts as zero. At time 10, a delay of 2.5 falls due at 12.5. Ids start at 1.
  Call c{++_nextId, now + std::max(0.0f, seconds), unscaled, owner != nullptr, {}, std::move(call)};
  if (owner) c.owner = owner->LifetimeToken();
  _calls.push_back(std::move(c));
  return _nextId;
}

void DelayedCalls::Cancel(long long id) {
  std::erase_if(_calls, [id](const Call& c) { return c.id == id; });
}

bool DelayedCalls::IsPending(long long id) const {
  return std::any_of(_calls.begin(), _calls.end(), [id](const Call& c) { return c.id == id; });
}

void DelayedCalls::Run(const TimeState& time) {
  std::vector<Call> due;
  std::erase_if(_calls, [&](Call& c) {
    if (c.hasOwner && c.owner.expired()) return true;
    const double now = c.unscaled ? time.realtimeSinceStartup : time.time;
    if (now < c.at) return false;
    due.push_back(std::move(c));
    return true;
  });
  // Calls scheduled from here land in _calls, so even one with zero delay waits for the next Run.
  for (Call& c : due) {
    if (c.hasOwner && c.owner.expired()) continue;  // an earlier call destroyed the owner
    try {
      c.call();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in delayed call: ") + e.what());
    }
  }
}

}  // namespace hc::engine
