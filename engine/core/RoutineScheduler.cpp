/*
 * Runs coroutines from their start to their destruction. Start takes over the coroutine frame and
 * runs it at once to its first wait; each wait records in the promise what it needs, and the two
 * passes per frame resume those whose wait is met. Stopping only marks an entry, and Compact frees
 * marked entries later. The depth counter shared by these methods holds Compact back while a
 * routine is executing, since a routine may itself start or stop others.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace hc::engine {

// The exception ends here: after logging, the coroutine goes on to its final suspend point and
// counts as finished, so the frame loop carries on.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in routine: ") + e.what());
  } catch (...) {
    Log::Error("Exception in routine: unknown");
  }
}

namespace detail {
// Clears the previous wait's condition, so a condition wait must call this first and fill in its
// own afterwards. Timed waits store a deadline: 0.5 seconds asked for at time 10 gives 10.5.
void SuspendFor(Routine::promise_type& promise, RoutineWait::Kind kind, double seconds) {
  const TimeState& t = Engine::Current().Clock();
  promise.wait.kind = kind;
  promise.wait.frame = t.frameCount;
  promise.wait.condition = nullptr;
  promise.wait.negate = false;
  if (kind == RoutineWait::Kind::ScaledTime) promise.wait.until = t.time + seconds;
  if (kind == RoutineWait::Kind::RealTime) promise.wait.until = t.realtimeSinceStartup + seconds;
}
}  // namespace detail

WaitUntil WaitForRoutine(RoutineHandle handle) {
  return WaitUntil{[id = handle.id] { return !Engine::Current().Routines().IsRunning(id); }};
}

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const TimeState& time) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  auto entry = std::make_unique<Entry>(
      Entry{++_nextId, handle, Handle<Component>(&owner), &owner, &owner.GetGameObject()});
  // Taken before the entry moves into the list; the list holds pointers, so the reference stays
  // good when a nested Start makes it grow.
  Entry& ref = *entry;
  _entries.push_back(std::move(entry));
  // Copied now because Compact may free the entry below, when the routine finished without
  // waiting.
  const long long id = ref.id;
  Resume(ref, time);
  if (_depth == 0) Compact();
  return RoutineHandle{id};
}

void RoutineScheduler::Resume(Entry& e, const TimeState& /*time*/) {
  ++_depth;
  e.running = true;
  // Reset so that the wait just met can't count as met again; the next co_await sets a new one.
  e.handle.promise().wait.kind = RoutineWait::Kind::None;
  e.handle.resume();
  e.running = false;
  // The final suspend keeps the frame alive, so done() can be asked here and Compact destroys it.
  if (e.handle.done()) e.stopped = true;
  --_depth;
}

bool RoutineScheduler::Ready(const Entry& e, const TimeState& t, bool endOfFrame) const {
  const RoutineWait& w = e.handle.promise().wait;
  using K = RoutineWait::Kind;
  // End-of-frame waits belong to this pass alone; in the other pass they fall to the default and
  // stay asleep.
  if (endOfFrame) return w.kind == K::EndOfFrame;
  switch (w.kind) {
    case K::NextFrame:
      // Strictly later, so a wait begun in frame 7 is met in frame 8 at the earliest.
      return t.frameCount > w.frame;
    case K::ScaledTime:
      return t.time >= w.until;
    case K::RealTime:
      return t.realtimeSinceStartup >= w.until;
    case K::Condition:
      // For a negated wait, a condition still true gives true != true, so it keeps waiting.
      return !w.condition || w.condition() != w.negate;
    default:
      return false;
  }
}

void RoutineScheduler::ResumeFrameWaits(const TimeState& time) {
  ResumeReady(time, false);
}

void RoutineScheduler::ResumeEndOfFrameWaits(const TimeState& time) {
  ResumeReady(time, true);
}

void RoutineScheduler::ResumeReady(const TimeState& time, bool endOfFrame) {
  // Routines started while this pass runs wait for the next one.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *_entries[i];
    if (e.stopped || e.running) continue;
    if (!e.owner) {
      e.stopped = true;
      continue;
    }
    if (Ready(e, time, endOfFrame)) Resume(e, time);
  }
  if (_depth == 0) Compact();
}

void RoutineScheduler::Stop(long long id) {
  for (auto& e : _entries)
    if (e->id == id) e->stopped = true;
  if (_depth == 0) Compact();
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  for (auto& e : _entries)
    if (e->ownerRaw == owner) e->stopped = true;
  if (_depth == 0) Compact();
}

void RoutineScheduler::StopOwnedByObject(const GameObject* object) {
  for (auto& e : _entries)
    if (e->ownerObject == object) e->stopped = true;
  if (_depth == 0) Compact();
}

void RoutineScheduler::StopOwnedByObjects(const std::function<bool(const GameObject&)>& dying) {
  for (auto& e : _entries)
    if (!e->stopped && e->ownerObject && dying(*e->ownerObject)) e->stopped = true;
  if (_depth == 0) Compact();
}

bool RoutineScheduler::IsRunning(long long id) const {
  for (const auto& e : _entries)
    if (e->id == id) return !e->stopped;
  return false;
}

int RoutineScheduler::RunningCount() const {
  int n = 0;
  for (const auto& e : _entries) n += !e->stopped;
  return n;
}

void RoutineScheduler::StopAll() {
  for (auto& e : _entries) e->stopped = true;
  Compact();
}

void RoutineScheduler::Compact() {
  // A routine stopped while it runs is freed once it has suspended, never from inside itself.
  std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) {
    if (!e->stopped || e->running) return false;
    e->handle.destroy();
    return true;
  });
}

}  // namespace hc::engine
