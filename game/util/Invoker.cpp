/*
 * Holds calls with a due time on the real clock and runs them from Update. A new call enters the
 * pending list, moves to the main list in a later frame, and leaves it for a local list once due,
 * so it runs at most once. The static functions reach the lists through the single instance.
 */
#include "game/util/Invoker.h"

#include <utility>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace hc::util {
namespace {
engine::Handle<Invoker> slot;
}

Invoker& Invoker::Instance() {
  if (Invoker* live = slot.Get()) return *live;
  Invoker* found = engine::FindObjectOfType<Invoker>();
  if (!found) found = &engine::GameObject::Create("Invoker").AddComponent<Invoker>();
  slot.Reset(found);
  return *found;
}

void Invoker::InvokeDelayed(Invokable func, float delaySeconds) {
  using engine::Time;
  const double now = Time::TimeSinceStart() == 0.0 ? 0.0 : Time::RealtimeSinceStartup();
  Instance().invokeListPendingAddition.push_back(
      {std::move(func), now + delaySeconds, Time::FrameCount(), false, {}});
}

void Invoker::InvokeDelayed(const engine::Object& owner, Invokable func, float delaySeconds) {
  InvokeDelayed(std::move(func), delaySeconds);
  // The overload above has just pushed this entry, so back() is it; nothing may be queued in
  // between. The weak token doesn't keep the owner alive.
  Scheduled& added = Instance().invokeListPendingAddition.back();
  added.hasOwner = true;
  added.owner = owner.LifetimeToken();
}

void Invoker::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  fRealTimeLastFrame = engine::Time::RealtimeSinceStartup();
}

void Invoker::Update() {
  const double now = engine::Time::RealtimeSinceStartup();
  const long long frame = engine::Time::FrameCount();
  _fRealDeltaTime = static_cast<float>(now - fRealTimeLastFrame);
  fRealTimeLastFrame = now;

  // Calls added this frame (before or during this pass) wait for the next one.
  std::vector<Scheduled> stillPending;
  for (auto& s : invokeListPendingAddition)
    (s.frame < frame ? invokeList : stillPending).push_back(std::move(s));
  invokeListPendingAddition = std::move(stillPending);

  // Due calls leave the list before the first one runs, so a call that throws is not tried again.
  std::vector<Scheduled> due;
  std::erase_if(invokeList, [&](Scheduled& s) {
    if (s.executeAtTime > now) return false;
    due.push_back(std::move(s));
    return true;
  });
  for (auto& s : due) {
    // Checked right before the call, since an earlier one in this pass may have destroyed the
    // owner.
    if (!s.func || (s.hasOwner && s.owner.expired())) continue;
    try {
      s.func();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Exception in a real-time delayed call: ") + e.what());
    }
  }
}

}  // namespace hc::util
