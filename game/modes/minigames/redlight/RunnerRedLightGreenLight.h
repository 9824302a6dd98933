#pragma once
// One of the other runners. It runs for the finish on green; on "red light" it stops after its
// own reaction time, drawn afresh each time, and sets off again a moment after green. One that is
// still moving once the doll has turned is caught: the doll shoots and it falls. The ones that
// cross the line cheer behind it.
#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "game/modes/minigames/Player.h"
#include "game/modes/minigames/PlayerMove.h"

namespace hc::engine {
class Collider;
class Rigidbody;
}  // namespace hc::engine

namespace hc::modes::minigames::redlight {

class PlayerAnim;

class RunnerRedLightGreenLight : public Player {
 public:
  enum class StateRunner : int {
    Waiting = 0,
    Run = 1,
    Stopping = 2,
    Freeze = 3,
    Caught = 4,
    Dead = 5,
    Finished = 6
  };

  // Configured.
  engine::Handle<engine::Rigidbody> _rigidbody;
  engine::Handle<engine::Collider> _mainCollider;
  engine::Handle<PlayerAnim> _playerAnim;
  profile::TypeSkinEnum _typeSkinBot = profile::TypeSkinEnum::Skin1;

  // Its speed, and the range its reaction to "red light" is drawn from.
  // Player's own hook stays visible beside this set-up.
  using Player::Init;
  void Init(float speed, glm::vec2 reaction);
  // The light: moving is allowed, or not.
  void OnCanMove(bool canMove);

  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Still moving: the doll catches it.
  bool CanDamage() const;
  // Picked out by the doll: it stands still until the shot lands.
  void Caught();
  void Dead() override;

  StateRunner State() const { return _state; }
  float Speed() const { return _speed; }
  bool IsOut() const { return _state == StateRunner::Caught || _state == StateRunner::Dead; }

 private:
  void Stand();

  PlayerMove _playerMove;
  StateRunner _state = StateRunner::Waiting;
  float _speed = 2.5f;
  glm::vec2 _reaction{0.1f, 0.5f};
  // Seconds until the runner acts on the last light it heard.
  float _delay = 0.0f;
  // The lane it keeps to.
  float _laneX = 0.0f;
};

}  // namespace hc::modes::minigames::redlight
