#pragma once
// Slows the whole game for a dramatic moment (a runner caught by the doll) and eases it back to
// full speed. The slowness is this object's request to the clock's owner, given back when the
// ease ends or the object goes, so a scene left mid-slow-motion never leaves the next one slow.
#include "engine/core/Component.h"
#include "engine/core/TimeScaleOwner.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace hc::modes::minigames {

class MiniGameSlowMotion : public engine::Component {
 public:
  // Configured.
  float _timeWaitStart = 0.0f;
  float _slowDownFactor = 0.05f;
  float _duration = 2.0f;
  float _durationEnd = 2.0f;
  // The lighter slow motion DoSlowMotion plays: a moment that must not stall the game each time.
  float _lightFactor = 0.4f;
  engine::Ease _animType = engine::Ease::InCirc;

  // At once, starting over if one is already running.
  void DeadSlowMo();
  // After the configured wait, a lighter and shorter one, unless the game is already slowed.
  void DoSlowMotion();
  bool IsRunning() const { return _request != engine::TimeScaleOwner::kNone; }

  void OnDestroy() override;

 private:
  void Run(float factor, float duration);
  void Reset();

  engine::TimeScaleOwner::Id _request = engine::TimeScaleOwner::kNone;
  float _scale = 1.0f;
  engine::Tween _ease;
  engine::Tween _wait;
};

}  // namespace hc::modes::minigames
