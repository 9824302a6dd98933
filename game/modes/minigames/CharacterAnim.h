#pragma once
// The animation hooks of a mini-game character over its animation state machine. Every character
// plays one shared machine whose states the pose (CharacterPose) turns into limb movement:
//
//   Idle --isMove--> Run --!isMove--> Idle        any --Dead--> Dead    any --Win--> Win
//   any --Jump--> Jump --EndJump--> Idle           any --StartRope--> Pull    any --IsIdle--> Idle
//
// Each mini-game derives its own PlayerAnim with the hooks it needs.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Animator;
class AnimatorController;
}  // namespace hc::engine

namespace hc::modes::minigames {

class CharacterAnim : public engine::Component {
 public:
  static constexpr const char* kIdleState = "Idle";
  static constexpr const char* kRunState = "Run";
  static constexpr const char* kDeadState = "Dead";
  static constexpr const char* kWinState = "Win";
  static constexpr const char* kJumpState = "Jump";
  static constexpr const char* kPullState = "Pull";

  static constexpr const char* DEATH_PARAM = "Dead";
  static constexpr const char* IDLE_PARAM = "IsIdle";
  static constexpr const char* WIN_PARAM = "Win";
  static constexpr const char* MOVE_PARAM = "isMove";
  static constexpr const char* JUMP_PARAM = "Jump";
  static constexpr const char* END_JUMP_PARAM = "EndJump";
  static constexpr const char* START_PARAM = "StartRope";
  static constexpr const char* INDEX_FREEZE_PARAM = "Freeze";

  // The machine every character plays.
  static std::shared_ptr<const engine::AnimatorController> SharedController();

  // Configured: the machine's player on the character.
  engine::Handle<engine::Animator> _animator;

  virtual void SetIdleState();
  virtual void SetWinState();
  virtual void SetDeathState();
  // The state machine stops where it is, and goes on.
  void Pause();
  void Resume();

  // The state the character shows ("" without a machine).
  const std::string& CurrentState() const;

 protected:
  void Trigger(const char* name);
  void SetBool(const char* name, bool value);
  void SetFloat(const char* name, float value);
};

}  // namespace hc::modes::minigames
