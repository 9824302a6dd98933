/*
 * Drops the game's clock scale and physics step at once, then lets two unscaled tweens carry both
 * back to normal. Both public starts end in Slow, one directly and one after a wait on game time.
 * The live clock request doubles as the sign that a slow motion is under way, so every ending,
 * whether finished, cut short or destroyed, gives it back through Release.
 */
#include "game/carving/camera/SlowMotionController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/carving/camera/CameraMath.h"

namespace hc::carving {
namespace {

constexpr float kDefaultSlowDownFactor = 0.05f;

}  // namespace

bool SlowMotionController::IsSlowMotion() const {
  return engine::Engine::Exists() && engine::Engine::Current().TimeScales().IsLive(_request);
}

void SlowMotionController::Update() {
  // Easing killed from outside would leave the game slowed for the rest of the scene; so would a
  // slow motion begun without a tween manager to ease it.
  if (IsSlowMotion() && !_scaleTween.IsActive()) Reset();
}

void SlowMotionController::OnDestroy() {
  Reset();
}

void SlowMotionController::DeadSlowMo() {
  Reset();
  Slow(_durationEnd);
}

void SlowMotionController::DoSlowMotion() {
  if (IsSlowMotion()) return;
  // The wait is tagged with this transform, so this ends one still pending before a new one
  // starts.
  engine::Tweens::KillTarget(&GetTransform());
  engine::Handle<SlowMotionController> self(this);
  _wait = engine::Tweens::Wait(SafeDuration(_timeWaitStart)).SetTarget(&GetTransform()).OnComplete([self] {
    if (SlowMotionController* live = self.Get()) live->Slow(live->_duration);
  });
  if (!_wait.IsActive()) Slow(_duration);
}

void SlowMotionController::Slow(float duration) {
  float factor = _slowDownFactor;
  if (!std::isfinite(factor)) {
    engine::Log::Warning("SlowMotionController: slow-down factor is not a finite number; using 0.05");
    factor = kDefaultSlowDownFactor;
  }
  factor = std::clamp(factor, 0.0f, 1.0f);
  // Old easing has to stop first, or it would go on writing over the values set below.
  _scaleTween.Kill();
  _stepTween.Kill();
  SetScale(factor);
  // A factor of 0.05 gives a step of 0.001 s; a factor of 0 is floored to 0.00002 s.
  SetFixedStep(kNormalFixedStep * std::max(factor, kMinStepShare));

  const float seconds = SafeDuration(duration);
  engine::Handle<SlowMotionController> self(this);
  // Unscaled, because on the slowed clock the easing would crawl, and at a factor of 0 it would
  // never move.
  _scaleTween = engine::Tweens::Float(
                    this, [this] { return _scale; }, [this](float v) { SetScale(v); }, 1.0f, seconds)
                    .SetEase(_animType)
                    .SetUnscaled()
                    .SetId(_timeScaleTweenId)
                    .OnComplete([self] {
                      if (SlowMotionController* live = self.Get()) live->Release();
                    });
  _stepTween = engine::Tweens::Float(
                   this, [this] { return _fixedStep; }, [this](float v) { SetFixedStep(v); },
                   kNormalFixedStep, seconds)
                   .SetEase(_animType)
                   .SetUnscaled()
                   .SetId(_fixedDeltaTimeTweenId);
}

void SlowMotionController::SetScale(float scale) {
  _scale = scale;
  if (!engine::Engine::Exists()) return;
  engine::TimeScaleOwner& clock = engine::Engine::Current().TimeScales();
  // The first call opens the request; later ones, such as tween ticks, change it.
  if (clock.IsLive(_request))
    clock.Change(_request, scale);
  else
    _request = clock.Request(*this, scale);
}

void SlowMotionController::SetFixedStep(float step) {
  _fixedStep = step;
  if (engine::Engine::Exists()) engine::Time::SetFixedDeltaTime(step);
}

void SlowMotionController::Release() {
  if (engine::Engine::Exists()) engine::Engine::Current().TimeScales().Release(_request);
  _request = engine::TimeScaleOwner::kNone;
  _scale = 1.0f;
}

void SlowMotionController::Reset() {
  // Easing stops before Release, since a tick after it would make SetScale open a new request.
  _scaleTween.Kill();
  _stepTween.Kill();
  _wait.Kill();
  if (engine::Engine::Exists()) engine::Tweens::KillTarget(&GetTransform());
  Release();
  SetFixedStep(kNormalFixedStep);
}

}  // namespace hc::carving
