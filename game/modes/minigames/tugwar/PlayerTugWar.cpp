/*
 * Switches a puller between two states: standing by as a kinematic body, and falling as a free one
 * after Dead. StandBy restores the body, the animation and the fallen flag, but not the parent
 * that Dead removed.
 */
#include "game/modes/minigames/tugwar/PlayerTugWar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/minigames/tugwar/PlayerAnim.h"
#include "game/profile/DataManager.h"

namespace hc::modes::minigames::tugwar {

void PlayerTugWar::Init() {
  SetSkins(profile::DataManager::Instance().PlayerData().SkinData.CurrentTypeSkin);
  StandBy();
}

void PlayerTugWar::StandBy() {
  _fallen = false;
  // Kinematic, so gravity and contacts do not move the puller while the platform carries it.
  if (engine::Rigidbody* body = _rigidbody.Get()) body->SetKinematic(true);
  if (PlayerAnim* anim = _playerAnim.Get()) anim->Init();
}

void PlayerTugWar::Dead() {
  Player::Dead();
  PlayDeadSound();
  // A repeated call still runs the base reaction and the sound, but does not launch the body
  // again.
  if (_fallen) return;
  _fallen = true;
  // Off the moving platform: from here the body falls on its own.
  GetTransform().SetParent(nullptr, true);
  if (engine::Rigidbody* body = _rigidbody.Get()) {
    // Released before the velocity is set, so the push goes to a body that physics already moves.
    body->SetKinematic(false);
    body->SetVelocity(_fallVelocity);
  }
}

void PlayerTugWar::StartGame() {
  if (PlayerAnim* anim = _playerAnim.Get()) anim->StartGame();
}

}  // namespace hc::modes::minigames::tugwar
