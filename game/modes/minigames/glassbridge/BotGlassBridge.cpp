#include "game/modes/minigames/glassbridge/BotGlassBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/modes/minigames/glassbridge/Platform.h"
#include "game/modes/minigames/glassbridge/PlayerAnim.h"

namespace hc::modes::minigames::glassbridge {

void BotGlassBridge::Init(Platform* startPlatform) {
  SetSkins(_typeSkinBot);
  ResetBody(true);
  SetCurrentPlatform(startPlatform);
  if (PlayerAnim* anim = JumpAnim()) anim->SetIdleState();
  _state = StateBot::Waiting;
}

void BotGlassBridge::Go() {
  if (_state != StateBot::Waiting) return;
  _state = StateBot::Standing;
  _wait = _startDelay;
}

Platform* BotGlassBridge::Choose() const {
  const Platform* here = CurrentPlatform();
  if (!here) return nullptr;
  Platform* straight = here->_forwardZoneJump.LinkPlatform();
  Platform* across = here->_forwardSideZoneJump.LinkPlatform();
  // A panel of the next row that has already shattered gives the other one away.
  const bool straightGone = !straight || straight->IsBroken();
  const bool acrossGone = !across || across->IsBroken();
  Platform* pick = nullptr;
  if (straightGone != acrossGone)
    pick = straightGone ? across : straight;
  else if (!straightGone)
    pick = engine::Random::Value() > 0.5f ? straight : across;
  if (!pick) return nullptr;
  // Someone is standing there, or on the way: wait a moment.
  return ForwardTarget(pick == straight) == pick ? pick : nullptr;
}

void BotGlassBridge::Update() {
  if (_state == StateBot::Falling) {
    // Far out of sight the body stops costing anything.
    if (GetTransform().Position().y < -30.0f) GetGameObject().SetActive(false);
    return;
  }
  if (_state != StateBot::Standing) return;
  _wait -= engine::Time::DeltaTime();
  if (_wait > 0.0f) return;
  Platform* target = Choose();
  if (!target) {
    // Nothing ahead but the finish's far edge: done.
    const Platform* here = CurrentPlatform();
    if (here && !here->_forwardZoneJump.LinkPlatform() && !here->_forwardSideZoneJump.LinkPlatform()) {
      _state = StateBot::Finished;
      Win();
      // Out of the way of whoever lands next, cheering by the rail.
      const float side = engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
      engine::Tweens::Move(GetTransform(), GetTransform().Position() + glm::vec3(side * 1.3f, 0.0f, 1.2f),
                           0.6f);
    } else {
      _wait = 0.2f;
    }
    return;
  }
  _state = StateBot::Jumping;
  JumpTo(*target);
}

void BotGlassBridge::OnLanded(Platform& panel) {
  if (panel.IsDestroyed() || panel.IsBroken()) {
    panel.DestroyPlatform();
    if (panel.Occupant() == this) panel.SetOccupant(nullptr);
    _state = StateBot::Falling;
    Dead();
    PlayDeadSound();
    return;
  }
  _state = StateBot::Standing;
  _wait = _pause;
}

}  // namespace hc::modes::minigames::glassbridge
