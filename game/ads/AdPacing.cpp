/*
 * Blocks ads until both the clock and the two-press stage allow them: OnAdShown restarts both,
 * Update advances the stage and IsBlocked reads them.
 */
#include "game/ads/AdPacing.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace hc::ads {

bool AdPacing::IsBlocked() const {
  if (IsWaitingForTwoClicks()) return true;
  return _lastShowingTime && engine::Time::TimeSinceStart() - *_lastShowingTime < _timeBetweenAds;
}

void AdPacing::OnAdShown() {
  _lastShowingTime = engine::Time::TimeSinceStart();
  _stage = Stage::FirstPress;
}

void AdPacing::Update() {
  if (_stage == Stage::Idle || !engine::Input::GetPointerDown()) return;
  const long long frame = engine::Time::FrameCount();
  if (_stage == Stage::FirstPress) {
    _stage = Stage::SecondPress;
    // A press on frame 500 is stored here, so only one from frame 501 on ends the wait.
    _firstPressFrame = frame;
  } else if (frame > _firstPressFrame) {
    _stage = Stage::Idle;
  }
}

}  // namespace hc::ads
