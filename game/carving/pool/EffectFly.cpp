#include "game/carving/pool/EffectFly.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/carving/pool/PoolReturn.h"

namespace hc::carving {
namespace {
// Real time of the last coin sound. A fast stroke pays a dozen pieces a second; one clink each
// piled into a buzz.
double lastSoundAt = -1.0;
}  // namespace

bool EffectFly::MaySound(double now) {
  // A clock behind the last sound is a new engine (a test, a restart): start over.
  if (lastSoundAt >= 0.0 && now >= lastSoundAt && now - lastSoundAt < kMinSoundGap) return false;
  lastSoundAt = now;
  return true;
}

void EffectFly::Activate(const std::string& /*templateName*/) {
  _routine = StartRoutine(Life());
}

engine::Routine EffectFly::Life() {
  co_await engine::WaitForSeconds{0.5f};
  co_await engine::WaitForSeconds{0.4f};
  if (_animator) _animator->SetTrigger("DestroyMoney");
  if (!_openScreenAudioClip.empty() && MaySound(engine::Time::RealtimeSinceStartup()))
    engine::Sound::PlayEffect(_openScreenAudioClip);
  co_await engine::WaitForSeconds{1.0f};
  _routine = {};
  DestroyPool();
}

void EffectFly::DestroyPool() {
  ReturnToPool(*this, _routine, OnDestroyAction);
}

}  // namespace hc::carving
