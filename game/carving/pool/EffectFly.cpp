#include "game/carving/pool/EffectFly.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "game/carving/pool/PoolReturn.h"

namespace hc::carving {

void EffectFly::Activate(const std::string& /*templateName*/) {
  _routine = StartRoutine(Life());
}

engine::Routine EffectFly::Life() {
  co_await engine::WaitForSeconds{0.5f};
  co_await engine::WaitForSeconds{0.4f};
  if (_animator) _animator->SetTrigger("DestroyMoney");
  if (!_openScreenAudioClip.empty()) engine::Sound::PlayEffect(_openScreenAudioClip);
  co_await engine::WaitForSeconds{1.0f};
  _routine = {};
  DestroyPool();
}

void EffectFly::DestroyPool() {
  ReturnToPool(*this, _routine, OnDestroyAction);
}

}  // namespace hc::carving
