/*
 * Counts down by frame time, passes the time left to the listeners and runs the callback at zero;
 * Reset only arms the clock, and Start must follow it.
 */
#include "game/modes/sticker/LevelTimer.h"

#include <algorithm>

namespace hc::modes::sticker {

void LevelTimer::Reset(float seconds, std::function<void()> onTimeUp) {
  _limit = _timer = std::max(0.0f, seconds);
  _isPlayTimer = false;
  _onTimeUp = std::move(onTimeUp);
}

void LevelTimer::Tick(float deltaTime, base::StateGameEnum state) {
  if (!_isPlayTimer || state != base::StateGameEnum::Game) return;
  _timer = std::max(0.0f, _timer - std::max(0.0f, deltaTime));
  const float left = _timer;
  _listeners.Notify([left](ITimeLevelListener& l) { l.OnTimerUpdate(left); });
  if (_timer <= 0.0f) {
    // Stopped first, so the callback sees IsRunning() false and later ticks return early.
    _isPlayTimer = false;
    if (_onTimeUp) _onTimeUp();
  }
}

}  // namespace hc::modes::sticker
