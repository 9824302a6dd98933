#pragma once
// The sticker level's clock: it runs down only while the game is in state Game, so open settings
// or a paused game never cost the player time; at zero it calls time-up once.
#include <functional>

#include "engine/core/ListenerList.h"
#include "game/base/StateGameEnum.h"
#include "game/modes/sticker/ITimeLevelListener.h"

namespace hc::modes::sticker {

class LevelTimer {
 public:
  void Reset(float seconds, std::function<void()> onTimeUp);
  void Start() { _isPlayTimer = true; }
  void Stop() { _isPlayTimer = false; }
  // One frame of `deltaTime` seconds in `state`.
  void Tick(float deltaTime, base::StateGameEnum state);

  float GetTimer() const { return _timer; }
  float Limit() const { return _limit; }
  bool IsRunning() const { return _isPlayTimer; }
  void OnChangeTimeLevelListener(ITimeLevelListener* listener, bool isAdd) {
    _listeners.Change(listener, isAdd);
  }

 private:
  float _timer = 0.0f;
  float _limit = 0.0f;
  bool _isPlayTimer = false;
  std::function<void()> _onTimeUp;
  engine::ListenerList<ITimeLevelListener> _listeners;
};

}  // namespace hc::modes::sticker
