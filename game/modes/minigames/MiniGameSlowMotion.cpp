/*
 * Holds at most one request for a slower clock and eases it up to full speed. DeadSlowMo and
 * DoSlowMotion both end in Run, and Reset is the common way out. The tweens run unscaled, or the
 * slowed clock would stretch them.
 */
#include "game/modes/minigames/MiniGameSlowMotion.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace hc::modes::minigames {

void MiniGameSlowMotion::DeadSlowMo() {
  // Also kills a waiting light slow motion, which could otherwise start in the middle of this one.
  Reset();
  Run(_slowDownFactor, _durationEnd);
}

void MiniGameSlowMotion::DoSlowMotion() {
  // The request exists only once Run has begun, so the delay before it is checked separately.
  if (IsRunning() || _wait.IsActive()) return;
  if (engine::Engine::Exists() && engine::Engine::Current().TimeScales().Effective() < 1.0f) return;
  _wait = engine::Tweens::DelayedCall(_timeWaitStart, [this] { Run(_lightFactor, _duration); })
              .SetTarget(this)
              .SetUnscaled();
}

void MiniGameSlowMotion::Run(float factor, float duration) {
  if (!engine::Engine::Exists()) return;
  auto& clock = engine::Engine::Current().TimeScales();
  if (_request == engine::TimeScaleOwner::kNone)
    _request = clock.Request(*this, factor);
  else
    clock.Change(_request, factor);
  _ease.Kill();
  // The ease reads its start from here: with the defaults, DeadSlowMo climbs from 0.05 to 1 in two
  // seconds.
  _scale = factor;
  _ease = engine::Tweens::Float(
              this, [this] { return _scale; },
              [this](float v) {
                _scale = v;
                if (engine::Engine::Exists()) engine::Engine::Current().TimeScales().Change(_request, v);
              },
              1.0f, duration)
              .SetEase(_animType)
              .SetUnscaled()
              .OnComplete([this] { Reset(); });
}

void MiniGameSlowMotion::Reset() {
  _ease.Kill();
  _wait.Kill();
  _scale = _slowDownFactor;
  if (_request != engine::TimeScaleOwner::kNone && engine::Engine::Exists())
    engine::Engine::Current().TimeScales().Release(_request);
  // Cleared even without an engine, so IsRunning turns false.
  _request = engine::TimeScaleOwner::kNone;
}

void MiniGameSlowMotion::OnDestroy() {
  Reset();
}

}  // namespace hc::modes::minigames
