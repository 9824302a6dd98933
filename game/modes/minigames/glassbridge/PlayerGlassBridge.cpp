/*
 * Runs the player's character as a state machine in which _currentCharacterState decides what
 * input, triggers and height checks may do. Update reads the direction and the jump keys,
 * FixedUpdate moves the body, and a jump goes from JumpSide through StartWaitJump and Jump to
 * OnLanded. Falling and dying are separate steps set by two heights, and the end is reported
 * through _actions. Init must run first, as it supplies the start panel, the input and the
 * listener that keeps _isPause current.
 */
#include "game/modes/minigames/glassbridge/PlayerGlassBridge.h"

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/modes/minigames/InputController.h"
#include "game/modes/minigames/glassbridge/GlassBridgeData.h"
#include "game/modes/minigames/glassbridge/Platform.h"
#include "game/modes/minigames/glassbridge/PlayerAnim.h"
#include "game/profile/DataManager.h"

namespace hc::modes::minigames::glassbridge {

void PlayerGlassBridge::Init(InputController* inputController, const GlassBridgeData& data,
                             Platform* startPlatform, Actions actions) {
  ResetBody(false);
  _actions = std::move(actions);
  SetCurrentPlatform(startPlatform);
  SetSkins(profile::DataManager::Instance().PlayerData().SkinData.CurrentTypeSkin);
  _playerMove.OnMove = [this] { OnMove(); };
  _playerMove.OnIdle = [this] { OnIdle(); };
  _playerMove.SetRigidbody(_rigidbody.Get());
  _playerMove.SetMaxVelocity(data.MaxVelocityChange());
  _playerMove.SetMoveSpeed(data.MoveSpeed());
  _playerMove.SetRotateSpeed(data.RotateSpeed());
  // Dead switches this collider off, so a new set-up has to switch it on again.
  if (engine::Collider* collider = _mainCollider.Get()) collider->SetEnabled(true);
  auto& game = core::GameManager::Instance();
  game.AddStateListener(this);
  _listening = true;
  // Read once by hand, because the listener reports later changes and the game may already be in
  // its running state.
  _isPause = game.CurrentStateGame() != base::StateGameEnum::Game;
  _inputController.Reset(inputController);
  _characterInput.Init(inputController);
  _currentCharacterState = StatePlayer::Idle;
  PrepareRunSound();
}

void PlayerGlassBridge::Update() {
  switch (_currentCharacterState) {
    case StatePlayer::Death:
    case StatePlayer::Win:
    case StatePlayer::Jump:
      // While jumping, the height checks are skipped, so the path through the air cannot count as
      // a fall; OnLanded decides what follows.
      return;
    case StatePlayer::Fall:
      break;
    default: {
      _playerMove.UpdateMoveDirection(_characterInput.Direction());
      const InputController* input = _inputController.Get();
      if (input && input->IsEnableInput()) {
        if (engine::Input::GetKeyDown(engine::Key::Q)) JumpSide(true);
        if (engine::Input::GetKeyDown(engine::Key::E)) JumpSide(false);
      }
      // JumpSide may have started a jump a few lines up. Without this return, a low position in
      // the same frame could turn the new jump into a fall.
      if (_currentCharacterState == StatePlayer::Jump) return;
      if (GetTransform().Position().y < kFallHeight) Fall();
    }
  }
  // Reached while falling and also right after Fall above, so a body found at -4 in the Idle state
  // falls and dies in one frame, while one at -1 only starts to fall.
  if (GetTransform().Position().y < kDeathHeight && _currentCharacterState != StatePlayer::Death) Dead();
}

void PlayerGlassBridge::FixedUpdate() {
  if (_isPause) return;
  if (_currentCharacterState == StatePlayer::Idle || _currentCharacterState == StatePlayer::Move)
    _playerMove.Move();
}

void PlayerGlassBridge::OnMove() {
  if (PlayerAnim* anim = JumpAnim()) anim->SetMoveState();
  _currentCharacterState = StatePlayer::Move;
  ResumeRunSound();
}

void PlayerGlassBridge::OnIdle() {
  // During a jump the walker may still report idle; letting that through would end the Jump state
  // early and OnLanded would then ignore the landing.
  if (_currentCharacterState == StatePlayer::Idle || _currentCharacterState == StatePlayer::Jump) return;
  _currentCharacterState = StatePlayer::Idle;
  if (PlayerAnim* anim = JumpAnim()) anim->SetIdleState();
  PauseRunSound();
}

void PlayerGlassBridge::OnTriggerEnter(engine::Collider& other) {
  // Panels touched in mid-jump are ignored here, so only the one landed on counts, through
  // OnLanded.
  if (_currentCharacterState == StatePlayer::Death || _currentCharacterState == StatePlayer::Win ||
      _currentCharacterState == StatePlayer::Jump)
    return;
  if (other.Tag().find("Finish") != std::string::npos) {
    Win();
    return;
  }
  // The collider may sit on a child of the panel, hence the search up through the parents.
  if (other.Tag().find("Respawn") != std::string::npos)
    if (Platform* panel = other.GetGameObject().GetComponentInParent<Platform>()) StepOn(*panel);
}

void PlayerGlassBridge::OnTriggerStay(engine::Collider& other) {
  if (_currentCharacterState == StatePlayer::Death || _currentCharacterState == StatePlayer::Win ||
      _currentCharacterState == StatePlayer::Jump)
    return;
  if (other.Tag().find("Finish") != std::string::npos) Win();
}

void PlayerGlassBridge::StepOn(Platform& panel) {
  SetCurrentPlatform(&panel);
  if (_actions.onSetRowAction) _actions.onSetRowAction(panel.IndexRow());
  // Breaking the panel does not change the character's state. With the floor gone the body drops,
  // and Update calls Fall once it is below kFallHeight.
  if (panel.IsDestroyed()) panel.DestroyPlatform();
}

void PlayerGlassBridge::OnChangeState(base::StateGameEnum newState) {
  _isPause = newState != base::StateGameEnum::Game;
  // Only walking is cut short by a pause. A jump or a fall keeps its state, so OnLanded and the
  // death height still work afterwards.
  if (_isPause && _currentCharacterState == StatePlayer::Move) {
    _playerMove.StopMove();
    _currentCharacterState = StatePlayer::Idle;
    PauseRunSound();
    if (PlayerAnim* anim = JumpAnim()) anim->SetIdleState();
  }
}

Platform* PlayerGlassBridge::SideTarget(bool left) const {
  const Platform* here = CurrentPlatform();
  if (!here) return nullptr;
  const Platform* straight = here->_forwardZoneJump.LinkPlatform();
  const Platform* across = here->_forwardSideZoneJump.LinkPlatform();
  // One way on (the finish): either button takes it.
  if (!straight || !across) return ForwardTarget(straight != nullptr);
  // Sides are judged by world x, because straight on is left from one panel and right from the
  // other. With straight at x = 1 and across at x = -1, asking for left compares false with true
  // and picks the across link.
  const bool straightIsLeft = straight->GetTransform().Position().x < across->GetTransform().Position().x;
  // The side asked for, or nothing: a panel taken or gone that way is no reason to jump the other.
  return ForwardTarget(straightIsLeft == left);
}

bool PlayerGlassBridge::JumpSide(bool left) {
  if (!CanDamage() || IsJumping()) return false;
  const InputController* input = _inputController.Get();
  if (!input || !input->IsEnableInput()) return false;
  Platform* target = SideTarget(left);
  Platform* here = CurrentPlatform();
  if (!target || !here) return false;
  // Must be a reference to the panel's own member: StartWaitJump keeps its address to recognise a
  // jump already under way.
  ZoneJump& zone =
      target == here->_forwardZoneJump.LinkPlatform() ? here->_forwardZoneJump : here->_forwardSideZoneJump;
  StartWaitJump(zone);
  return true;
}

void PlayerGlassBridge::StartWaitJump(ZoneJump& zone) {
  if (_currentZoneJump == &zone) return;
  Platform* target = zone.LinkPlatform();
  if (!target) return;
  _currentZoneJump = &zone;
  Jump(*target);
}

void PlayerGlassBridge::Jump(Platform& panel) {
  // Set before StopMove, so that an OnIdle call arriving from here on meets its guard.
  _currentCharacterState = StatePlayer::Jump;
  _playerMove.StopMove();
  if (InputController* input = _inputController.Get()) input->DisableInput();
  // The row is reported at take-off, so progress moves on before the landing and even if the panel
  // then breaks.
  if (_actions.onSetRowAction) _actions.onSetRowAction(panel.IndexRow());
  JumpTo(panel);
}

void PlayerGlassBridge::OnLanded(Platform& panel) {
  // Cleared before the state check, so a jump cut off by another state does not leave its zone
  // blocked for later.
  _currentZoneJump = nullptr;
  if (_currentCharacterState != StatePlayer::Jump) return;
  _currentCharacterState = StatePlayer::Idle;
  if (PlayerAnim* anim = JumpAnim()) anim->SetIdleState();
  // The panel may have been shattered while the character was in the air. DestroyPlatform then
  // does nothing more, but the character still falls.
  if (panel.IsDestroyed() || panel.IsBroken()) {
    panel.DestroyPlatform();
    panel.ShowBorders(false);
    PlayDeadSound();
    Fall();
    return;
  }
  // Input, switched off by Jump, returns only after a landing that holds; the broken-panel branch
  // leaves before this.
  if (InputController* input = _inputController.Get()) {
    input->DisableInput();
    input->ActivateInput();
  }
}

void PlayerGlassBridge::Fall() {
  _currentCharacterState = StatePlayer::Fall;
  PlayDeadSound();
  _playerMove.StopMove();
  if (InputController* input = _inputController.Get()) input->DisableInput();
  PauseRunSound();
}

void PlayerGlassBridge::Dead() {
  Player::Dead();
  _currentCharacterState = StatePlayer::Death;
  _playerMove.StopMove();
  if (engine::Collider* collider = _mainCollider.Get()) collider->SetEnabled(false);
  PauseRunSound();
  if (!engine::Engine::Exists()) return;
  auto& engine = engine::Engine::Current();
  // The loss is reported half a second after the death, unlike a win, which is reported at once.
  // The id is kept so that OnDestroy can cancel the call.
  _deathCall = engine.Delayed().Schedule(
      kDeathReportSeconds,
      [this] {
        // Zero means nothing is waiting, so this goes first, before the end-of-game action runs.
        _deathCall = 0;
        if (_actions.onEndGameAction) _actions.onEndGameAction(false);
        ResetBody(true);
      },
      false, this, engine.Clock());
}

void PlayerGlassBridge::Win() {
  Player::Win();
  // Set before the report, so OnTriggerStay, which keeps firing inside the finish, cannot win a
  // second time.
  _currentCharacterState = StatePlayer::Win;
  _playerMove.StopMove();
  if (_actions.onEndGameAction) _actions.onEndGameAction(true);
  PauseRunSound();
}

void PlayerGlassBridge::OnDestroy() {
  if (_listening && core::GameManager::IsAwake()) core::GameManager::Instance().RemoveStateListener(this);
  _listening = false;
  // The scheduled call captures this object and must not outlive it.
  if (_deathCall != 0 && engine::Engine::Exists()) engine::Engine::Current().Delayed().Cancel(_deathCall);
  BridgeJumper::OnDestroy();
}

}  // namespace hc::modes::minigames::glassbridge
