/*
 * Drives the player's character from input to a win or a death. Update feeds the input's direction
 * to the walker, FixedUpdate moves the body, and the walker's OnMove and OnIdle callbacks switch
 * the state that CanDamage reads. Death and Win are end states: once there, input, movement and
 * the finish trigger are ignored, and the result has gone out through onEndGameAction. After Init
 * registers the listener, a change of game state can pause the movement.
 */
#include "game/modes/minigames/redlight/PlayerRedLightGreenLight.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/modes/minigames/InputController.h"
#include "game/modes/minigames/redlight/PlayerAnim.h"
#include "game/modes/minigames/redlight/RedLightGreenLightData.h"
#include "game/profile/DataManager.h"

namespace hc::modes::minigames::redlight {

void PlayerRedLightGreenLight::Init(InputController* inputController, const RedLightGreenLightData& data) {
  Player::Init();
  SetSkins(profile::DataManager::Instance().PlayerData().SkinData.CurrentTypeSkin);
  _playerMove.OnMove = [this] { OnMove(); };
  _playerMove.OnIdle = [this] { OnIdle(); };
  _playerMove.SetRigidbody(_rigidbody.Get());
  _playerMove.SetMaxVelocity(data.MaxVelocityChange());
  _playerMove.SetMoveSpeed(data.MoveSpeed());
  _playerMove.SetRotateSpeed(data.RotateSpeed());
  // Undoes what Dead does to the collider and the body, so a character that was shot can run
  // again.
  if (engine::Collider* collider = _mainCollider.Get()) collider->SetEnabled(true);
  if (engine::Rigidbody* body = _rigidbody.Get()) body->SetKinematic(false);
  auto& game = core::GameManager::Instance();
  game.AddStateListener(this);
  _listening = true;
  // Read directly, so the pause flag is right even if no change of state follows.
  _isPause = game.CurrentStateGame() != base::StateGameEnum::Game;
  _characterInput.Init(inputController);
  // Idle counts as a target for CanDamage; it lasts until the walker first reports moving or
  // standing.
  _currentCharacterState = StatePlayer::Idle;
  PrepareRunSound();
}

void PlayerRedLightGreenLight::Update() {
  if (_currentCharacterState == StatePlayer::Death || _currentCharacterState == StatePlayer::Win) return;
  _playerMove.UpdateMoveDirection(_characterInput.Direction());
}

void PlayerRedLightGreenLight::FixedUpdate() {
  if (_isPause || _currentCharacterState == StatePlayer::Death || _currentCharacterState == StatePlayer::Win)
    return;
  _playerMove.Move();
}

void PlayerRedLightGreenLight::OnMove() {
  if (PlayerAnim* anim = _playerAnim.Get()) anim->SetMoveState();
  _currentCharacterState = StatePlayer::Move;
  ResumeRunSound();
}

void PlayerRedLightGreenLight::OnIdle() {
  // A repeated call would draw another random statue, so the pose would change while the character
  // stands still.
  if (_currentCharacterState == StatePlayer::Freeze) return;
  _currentCharacterState = StatePlayer::Freeze;
  if (PlayerAnim* anim = _playerAnim.Get()) anim->SetIdleState();
  PauseRunSound();
}

void PlayerRedLightGreenLight::OnChangeState(base::StateGameEnum newState) {
  _isPause = newState != base::StateGameEnum::Game;
  // A character paused in mid-run becomes a statue: Freeze is outside CanDamage, whereas Move
  // would leave it a target.
  if (_isPause && _currentCharacterState == StatePlayer::Move) {
    _playerMove.StopMove();
    _currentCharacterState = StatePlayer::Freeze;
    if (PlayerAnim* anim = _playerAnim.Get()) anim->SetIdleState();
    PauseRunSound();
  }
}

void PlayerRedLightGreenLight::OnTriggerEnter(engine::Collider& other) {
  if (_currentCharacterState == StatePlayer::Death || _currentCharacterState == StatePlayer::Win) return;
  // Any tag that contains the word counts, such as FinishLine.
  if (other.Tag().find("Finish") != std::string::npos) Win();
}

void PlayerRedLightGreenLight::Dead() {
  Player::Dead();
  _currentCharacterState = StatePlayer::Death;
  _playerMove.StopMove();
  if (engine::Rigidbody* body = _rigidbody.Get()) body->SetKinematic(true);
  if (engine::Collider* collider = _mainCollider.Get()) collider->SetEnabled(false);
  PlayDeadSound();
  if (onEndGameAction) onEndGameAction(false);
  PauseRunSound();
}

void PlayerRedLightGreenLight::Win() {
  Player::Win();
  _currentCharacterState = StatePlayer::Win;
  _playerMove.StopMove();
  if (onEndGameAction) onEndGameAction(true);
  PauseRunSound();
}

void PlayerRedLightGreenLight::OnDestroy() {
  // The flag pairs the removal with Init, so a character that was never set up removes nothing.
  if (_listening && core::GameManager::IsAwake()) core::GameManager::Instance().RemoveStateListener(this);
  _listening = false;
  Player::OnDestroy();
}

}  // namespace hc::modes::minigames::redlight
