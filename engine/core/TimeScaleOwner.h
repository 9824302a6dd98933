#pragma once
// The one owner of the game clock's scale. The quit popup, a full-screen ad and slow motion each
// ask for a scale and give their own request back; the clock runs at the slowest live request and
// at 1 once none is left. Nobody sets the scale back to 1 by hand, so one pause ending can't undo
// another that is still up.
//
// A request belongs to an object. When that object is destroyed without giving its request back
// (a popup torn down with its scene, an ad object killed mid-show) the request stops counting at
// the next scene load, so a stale pause can never freeze every later scene.
//
//   _pause = engine.TimeScales().Request(*this, 0.0f);   ...   engine.TimeScales().Release(_pause);
#include <vector>

#include "engine/core/Object.h"

namespace hc::engine {

struct TimeState;

class TimeScaleOwner {
 public:
  using Id = int;
  static constexpr Id kNone = 0;

  explicit TimeScaleOwner(TimeState& clock) : _clock(clock) {}

  // The scale is clamped to [0, 1]; NaN counts as 0 (a pause), never as a speed-up.
  Id Request(const Object& owner, float scale);
  // Changes a live request's scale (slow motion easing back); unknown ids are ignored.
  void Change(Id id, float scale);
  // Gives a request back; unknown or already released ids are ignored, so a double release is safe.
  void Release(Id id);
  bool IsLive(Id id) const;

  // Forgets requests whose owner is gone. The engine calls it on every scene load.
  void DropStale();
  // Forgets every request (a new engine run, tests).
  void Clear();

  int Count() const { return static_cast<int>(_requests.size()); }
  float Effective() const;

 private:
  struct Entry {
    Id id;
    Handle<const Object> owner;
    float scale;
  };
  void Apply();

  TimeState& _clock;
  std::vector<Entry> _requests;
  Id _lastId = kNone;
};

}  // namespace hc::engine
