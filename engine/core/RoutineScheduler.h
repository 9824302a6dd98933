#pragma once
// Keeps the started routines and resumes each at its place in the frame. Owned by the Engine.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace hc::engine {

class Component;
class GameObject;
struct TimeState;

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Component& owner, Routine routine, const TimeState& time);
  void Stop(long long id);
  void StopOwnedBy(const Component* owner);
  void StopOwnedByObject(const GameObject* object);
  // One pass for a whole scene's objects: a look at every routine per object was most of a
  // scene's teardown. `dying` is only asked about owners of routines still running.
  void StopOwnedByObjects(const std::function<bool(const GameObject&)>& dying);
  bool IsRunning(long long id) const;
  int RunningCount() const;

  // After Update: frame, time and condition waits.
  void ResumeFrameWaits(const TimeState& time);
  // After drawing: end-of-frame waits.
  void ResumeEndOfFrameWaits(const TimeState& time);
  void StopAll();

 private:
  struct Entry {
    long long id;
    Routine::Handle handle;
    Handle<Component> owner;
    const Component* ownerRaw;
    const GameObject* ownerObject;
    bool running = false;  // inside resume right now
    bool stopped = false;
  };
  bool Ready(const Entry& e, const TimeState& time, bool endOfFrame) const;
  void Resume(Entry& e, const TimeState& time);
  void ResumeReady(const TimeState& time, bool endOfFrame);
  void Compact();

  std::vector<std::unique_ptr<Entry>> _entries;
  long long _nextId = 0;
  int _depth = 0;
};

}  // namespace hc::engine
