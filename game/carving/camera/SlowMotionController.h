#pragma once
// Slows the whole game for a dramatic moment and eases it back to normal speed on real time.
//
// It asks the engine's clock owner for its scale and gives the request back when the slow motion
// ends or the controller goes away, so a pause that overlaps it (the quit popup, a full-screen ad)
// keeps the game stopped until both are over, and leaving the scene never leaves it slowed.
// The physics step follows its scale (scale x the normal step), so bodies keep moving in as many
// steps per real second while slowed.
//
// It listens to no game state: nothing here reacts to one, and a carving component reaching up to
// the game manager would turn the layers upside down.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TimeScaleOwner.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace hc::carving {

class SlowMotionController : public engine::Component {
 public:
  // The physics step at normal speed.
  static constexpr float kNormalFixedStep = 0.02f;
  // The step never shrinks below this share of it: a scale near 0 would ask for steps so short
  // that a frame could not hold them, while a clock that slow barely moves anyway.
  static constexpr float kMinStepShare = 1e-3f;

  void Update() override;
  void OnDestroy() override;

  // Slows down at once, restarting a slow motion under way, and eases back over `_durationEnd`.
  void DeadSlowMo();
  // Unless a slow motion of this controller is under way: waits `_timeWaitStart` seconds of game
  // time, then slows down and eases back over `_duration`. Called again while waiting, it waits
  // afresh.
  void DoSlowMotion();

  // Its request on the clock is live.
  bool IsSlowMotion() const;
  bool IsWaiting() const { return _wait.IsActive(); }
  // The scale it asks for; 1 when it asks for nothing.
  float Scale() const { return _scale; }

  // Configured.
  float _timeWaitStart = 0.0f;
  float _slowDownFactor = 0.05f;
  float _duration = 2.0f;
  float _durationEnd = 2.0f;
  engine::Ease _animType = engine::Ease::InCirc;
  std::string _timeScaleTweenId = "slowMotionTweenTimeScale";
  std::string _fixedDeltaTimeTweenId = "slowMotionTweenFixedDeltaTime";

 private:
  // Normal speed: the request given back, the normal step, no easing and no wait.
  void Reset();
  void Slow(float duration);
  void SetScale(float scale);
  void SetFixedStep(float step);
  void Release();

  engine::TimeScaleOwner::Id _request = engine::TimeScaleOwner::kNone;
  float _scale = 1.0f;
  float _fixedStep = kNormalFixedStep;
  engine::Tween _scaleTween;
  engine::Tween _stepTween;
  engine::Tween _wait;
};

}  // namespace hc::carving
