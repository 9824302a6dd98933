/*
 * Plays one computer runner as a small state machine. OnCanMove sets the state and a delay, Update
 * counts the delay down and feeds a direction to the walker, and FixedUpdate moves the body. Green
 * leads through Freeze to Run, and red turns Run into Stopping until Stand makes a statue. Caught,
 * Dead and Finished no longer react to the lights; Caught waits for Dead, which ends the runner.
 */
#include "game/modes/minigames/redlight/RunnerRedLightGreenLight.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManager.h"
#include "game/modes/minigames/redlight/PlayerAnim.h"

namespace hc::modes::minigames::redlight {

namespace {
bool Playing() {
  return core::GameManager::Instance().CurrentStateGame() == base::StateGameEnum::Game;
}
}  // namespace

void RunnerRedLightGreenLight::Init(float speed, glm::vec2 reaction) {
  SetSkins(_typeSkinBot);
  _speed = speed;
  _reaction = reaction;
  // The lane is wherever the runner stands now, so it must be in place before Init.
  _laneX = GetTransform().Position().x;
  _playerMove.SetRigidbody(_rigidbody.Get());
  _playerMove.SetMoveSpeed(speed);
  _playerMove.SetMaxVelocity(1.0f);
  if (engine::Rigidbody* body = _rigidbody.Get()) body->SetKinematic(false);
  if (engine::Collider* collider = _mainCollider.Get()) collider->SetEnabled(true);
  _state = StateRunner::Waiting;
  if (PlayerAnim* anim = _playerAnim.Get()) anim->SetIdleState();
}

void RunnerRedLightGreenLight::OnCanMove(bool canMove) {
  if (IsOut() || _state == StateRunner::Finished) return;
  if (canMove) {
    // Off again a moment after green; the first green sets everyone off.
    _state = StateRunner::Freeze;
    _delay = engine::Random::Range(0.05f, 0.45f);
  } else if (_state == StateRunner::Run || _state == StateRunner::Waiting) {
    // A running one keeps going as Stopping until its reaction time is up; CanDamage still counts
    // it as moving, so a long draw can get it caught.
    _state = _state == StateRunner::Run ? StateRunner::Stopping : StateRunner::Freeze;
    _delay = engine::Random::Range(_reaction.x, _reaction.y);
  }
}

bool RunnerRedLightGreenLight::CanDamage() const {
  return _state == StateRunner::Run || _state == StateRunner::Stopping;
}

void RunnerRedLightGreenLight::Update() {
  if (!Playing()) return;
  const float dt = engine::Time::DeltaTime();
  switch (_state) {
    case StateRunner::Stopping:
      if ((_delay -= dt) <= 0.0f) Stand();
      break;
    case StateRunner::Freeze:
      // Stand leaves the delay at zero, so the first test keeps a statue standing until a new
      // green sets a delay.
      if (_delay > 0.0f && (_delay -= dt) <= 0.0f) {
        _state = StateRunner::Run;
        if (PlayerAnim* anim = _playerAnim.Get()) anim->SetMoveState();
      }
      break;
    default:
      break;
  }
  if (_state == StateRunner::Run || _state == StateRunner::Stopping) {
    // Straight for the line, drifting back to its own lane when pushed off it.
    const float drift = std::clamp((_laneX - GetTransform().Position().x) * 0.5f, -0.4f, 0.4f);
    // A runner 0.4 to the side gets a drift of 0.2; from 0.8 on it is held at 0.4, so forward
    // stays the main direction.
    _playerMove.UpdateMoveDirection({drift, 0.0f, 1.0f});
  } else {
    _playerMove.UpdateMoveDirection(glm::vec3(0.0f));
  }
}

void RunnerRedLightGreenLight::Stand() {
  _state = StateRunner::Freeze;
  _delay = 0.0f;
  _playerMove.StopMove();
  if (PlayerAnim* anim = _playerAnim.Get()) anim->SetIdleState();
}

void RunnerRedLightGreenLight::FixedUpdate() {
  if (!Playing() || IsOut()) return;
  // Finished still steps the walker, with the zero direction that Update feeds it.
  if (_state == StateRunner::Run || _state == StateRunner::Stopping || _state == StateRunner::Finished)
    _playerMove.Move();
}

void RunnerRedLightGreenLight::OnTriggerEnter(engine::Collider& other) {
  if (IsOut() || _state == StateRunner::Finished) return;
  if (other.Tag().find("Finish") == std::string::npos) return;
  _state = StateRunner::Finished;
  _playerMove.StopMove();
  Win();
}

// Makes CanDamage false, so the runner is not picked a second time while the shot is in the air.
void RunnerRedLightGreenLight::Caught() {
  if (IsOut()) return;
  _state = StateRunner::Caught;
  _playerMove.StopMove();
}

void RunnerRedLightGreenLight::Dead() {
  // A second call changes nothing, so the death sound and the base class's part run once.
  if (_state == StateRunner::Dead) return;
  _state = StateRunner::Dead;
  _playerMove.StopMove();
  Player::Dead();
  PlayDeadSound();
  if (engine::Rigidbody* body = _rigidbody.Get()) body->SetKinematic(true);
  if (engine::Collider* collider = _mainCollider.Get()) collider->SetEnabled(false);
}

}  // namespace hc::modes::minigames::redlight
