#pragma once
// Game time and sound stop while a full-screen ad is up: a time-scale request of 0 and a mute
// request, both owned by the adapter and given back when the ad closes. Requests rather than
// setting the scale to 0 and the volume back to 1: a quit popup's pause, or a player who muted the
// game, must still be there after the ad.
#include "engine/core/TimeScaleOwner.h"

namespace hc::engine {
class Object;
}

namespace hc::ads {

class FullScreenPause {
 public:
  FullScreenPause() = default;
  ~FullScreenPause();
  FullScreenPause(const FullScreenPause&) = delete;
  FullScreenPause& operator=(const FullScreenPause&) = delete;

  // Takes (true) or gives back (false) both requests; taking twice keeps one of each.
  void Set(const engine::Object& owner, bool paused);
  bool Active() const { return _active; }
  void Release();

 private:
  bool _active = false;
  engine::TimeScaleOwner::Id _timeScale = engine::TimeScaleOwner::kNone;
  int _mute = 0;
};

}  // namespace hc::ads
