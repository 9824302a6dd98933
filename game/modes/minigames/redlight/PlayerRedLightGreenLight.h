#pragma once
// The player's runner in red light, green light: it runs with the joystick or the keys, stands as
// a statue when it stops, is shot if it moves while the doll looks, and wins on the finish line.
//
//   Idle -> Move / Freeze (the walker)   Move <-> Freeze   any -> Death (the bullet) or Win (finish)
#include <functional>

#include "engine/core/Object.h"
#include "game/core/IChangeState.h"
#include "game/modes/minigames/Player.h"
#include "game/modes/minigames/PlayerInputs.h"
#include "game/modes/minigames/PlayerMove.h"

namespace hc::engine {
class Collider;
class Rigidbody;
}  // namespace hc::engine

namespace hc::modes::minigames {
class InputController;
}

namespace hc::modes::minigames::redlight {

class PlayerAnim;
struct RedLightGreenLightData;

class PlayerRedLightGreenLight : public Player, public core::IChangeState {
 public:
  enum class StatePlayer : int { Idle = 0, Death = 1, Win = 2, Move = 3, Freeze = 4 };

  // Configured.
  engine::Handle<engine::Rigidbody> _rigidbody;
  engine::Handle<engine::Collider> _mainCollider;
  engine::Handle<PlayerAnim> _playerAnim;
  std::function<void(bool)> onEndGameAction;

  // Player's own hook stays visible beside this set-up.
  using Player::Init;
  void Init(InputController* inputController, const RedLightGreenLightData& data);

  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnChangeState(base::StateGameEnum newState) override;
  void OnDestroy() override;

  void Dead() override;
  void Win() override;

  // Moving, or not yet stood still: what the doll shoots at.
  bool CanDamage() const {
    return _currentCharacterState == StatePlayer::Idle || _currentCharacterState == StatePlayer::Move;
  }
  StatePlayer State() const { return _currentCharacterState; }
  void SetState(StatePlayer state) { _currentCharacterState = state; }
  bool IsPaused() const { return _isPause; }

 private:
  void OnMove();
  void OnIdle();

  PlayerInputs _characterInput;
  PlayerMove _playerMove;
  StatePlayer _currentCharacterState = StatePlayer::Idle;
  bool _isPause = true;
  bool _listening = false;
};

}  // namespace hc::modes::minigames::redlight
