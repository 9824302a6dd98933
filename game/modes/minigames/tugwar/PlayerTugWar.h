#pragma once
// A puller on the rope: the player's character, and through BotTugWar every other one. The losing
// team is flung off the platform into the pit and falls with its physics body.
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/modes/minigames/Player.h"

namespace hc::engine {
class Rigidbody;
}

namespace hc::modes::minigames::tugwar {

class PlayerAnim;

class PlayerTugWar : public Player {
 public:
  // Configured.
  engine::Handle<PlayerAnim> _playerAnim;
  // Kinematic while standing on the platform.
  engine::Handle<engine::Rigidbody> _rigidbody;
  // The velocity the fall starts with: up and toward the pit.
  glm::vec3 _fallVelocity{0.0f, 3.0f, 0.0f};

  // Dressed in the profile's outfit, standing by.
  void Init() override;
  void Dead() override;
  void StartGame();
  bool HasFallen() const { return _fallen; }

 protected:
  void StandBy();

 private:
  bool _fallen = false;
};

}  // namespace hc::modes::minigames::tugwar
