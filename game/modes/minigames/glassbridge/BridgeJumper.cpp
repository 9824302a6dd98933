/*
 * Carries a character from panel to panel and keeps the panels' occupants in step. ForwardTarget
 * tells whether a neighbouring panel can be taken, and JumpTo claims it and starts a tween. The
 * tween's end hands the body back to physics, makes the panel current and calls OnLanded, where
 * the subclass decides what the landing means.
 */
#include "game/modes/minigames/glassbridge/BridgeJumper.h"

#include <vector>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/modes/minigames/glassbridge/Platform.h"
#include "game/modes/minigames/glassbridge/PlayerAnim.h"

namespace hc::modes::minigames::glassbridge {

Platform* BridgeJumper::ForwardTarget(bool straight) const {
  const Platform* here = _currentPlatform.Get();
  if (!here) return nullptr;
  Platform* target =
      straight ? here->_forwardZoneJump.LinkPlatform() : here->_forwardSideZoneJump.LinkPlatform();
  if (!target || target->IsBroken() || !target->GetGameObject().ActiveInHierarchy()) return nullptr;
  // A panel already claimed by this same character still counts as free.
  if (const Player* other = target->Occupant(); other && other != this) return nullptr;
  return target;
}

void BridgeJumper::SetCurrentPlatform(Platform* panel) {
  if (Platform* old = _currentPlatform.Get(); old && old != panel) {
    old->ShowBorders(false);
    // Another character may have claimed the old panel since the take-off, and that claim must
    // survive.
    if (old->Occupant() == this) old->SetOccupant(nullptr);
  }
  _currentPlatform.Reset(panel);
  if (panel && !panel->IsBroken()) panel->SetOccupant(this);
}

void BridgeJumper::ResetBody(bool kinematic) {
  engine::Rigidbody* body = _rigidbody.Get();
  if (!body) return;
  body->SetKinematic(kinematic);
  body->SetVelocity(glm::vec3(0.0f));
  body->SetAngularVelocity(glm::vec3(0.0f));
}

void BridgeJumper::JumpTo(Platform& panel) {
  if (PlayerAnim* anim = JumpAnim()) anim->SetJump();
  if (Platform* here = _currentPlatform.Get()) {
    here->ShowBorders(false);
    if (here->Occupant() == this) here->SetOccupant(nullptr);
  }
  // Taken from the take-off: nobody else heads for it meanwhile.
  panel.SetOccupant(this);
  // Kinematic for the length of the hop, so that gravity and collisions do not pull against the
  // tween.
  ResetBody(true);
  _jumpTween.Kill();
  const glm::vec3 from = GetTransform().Position();
  // With the default stand height and a panel centre at y 0 the hop ends at 0.85; starting from
  // the same height, its middle point lies at 1.35.
  const glm::vec3 to = panel.CenterPlatform()->Position() + glm::vec3(0.0f, _standHeight + 0.1f, 0.0f);
  const glm::vec3 middle((from.x + to.x) * 0.5f, std::max(from.y, to.y) + kJumpArc, (from.z + to.z) * 0.5f);
  // Facing where it goes.
  const glm::vec3 ahead(to.x - from.x, 0.0f, to.z - from.z);
  if (ahead != glm::vec3(0.0f)) GetTransform().LookAt(from + ahead);
  PauseRunSound();
  if (!_jumpAudioClip.empty()) engine::Sound::PlayEffect(_jumpAudioClip);
  // A handle, since the panel may be destroyed during the hop; the landing on it is then skipped.
  engine::Handle<Platform> target(&panel);
  _jumpTween = engine::Tweens::Path(GetTransform(), {middle, to}, kJumpSeconds, engine::PathType::Linear, 10)
                   .SetEase(engine::Ease::Linear)
                   .OnComplete([this, target] {
                     ResetBody(false);
                     if (PlayerAnim* anim = JumpAnim()) anim->SetEndJump();
                     if (!_landAudioClip.empty()) engine::Sound::PlayEffect(_landAudioClip);
                     if (Platform* landed = target.Get()) {
                       SetCurrentPlatform(landed);
                       OnLanded(*landed);
                     }
                   });
}

void BridgeJumper::OnDestroy() {
  // The completion callback holds `this`, so the tween must not outlive the character.
  _jumpTween.Kill();
  Player::OnDestroy();
}

}  // namespace hc::modes::minigames::glassbridge
