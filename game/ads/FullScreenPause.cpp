/*
 * Pairs one time-scale request with one mute request, and _active tells whether they are held, so
 * repeated calls either way change nothing. Destruction gives back whatever is still held.
 */
#include "game/ads/FullScreenPause.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Engine.h"

namespace hc::ads {

FullScreenPause::~FullScreenPause() {
  Release();
}

void FullScreenPause::Set(const engine::Object& owner, bool paused) {
  if (!paused) {
    Release();
    return;
  }
  if (_active || !engine::Engine::Exists()) return;
  _active = true;
  _timeScale = engine::Engine::Current().TimeScales().Request(owner, 0.0f);
  if (auto* sound = engine::Engine::TryGetSystem<engine::SoundSystem>()) _mute = sound->RequestMute(owner);
}

void FullScreenPause::Release() {
  if (!_active) return;
  _active = false;
  // With the engine gone there is nothing to give the requests back to, so the ids are only
  // cleared.
  if (engine::Engine::Exists()) {
    engine::Engine::Current().TimeScales().Release(_timeScale);
    if (auto* sound = engine::Engine::TryGetSystem<engine::SoundSystem>()) sound->ReleaseMute(_mute);
  }
  _timeScale = engine::TimeScaleOwner::kNone;
  _mute = 0;
}

}  // namespace hc::ads
