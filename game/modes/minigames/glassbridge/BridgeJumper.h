#pragma once
// What the player and the bots on the bridge share: standing on a panel, and the jump to another
// one: a second-long hop in an arc with the body carried along, then the landing, which breaks a
// breakable panel under the one who landed on it.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/modes/minigames/Player.h"

namespace hc::engine {
class Collider;
class Rigidbody;
}  // namespace hc::engine

namespace hc::modes::minigames::glassbridge {

class Platform;
class PlayerAnim;

class BridgeJumper : public Player {
 public:
  static constexpr float kJumpSeconds = 1.0f;
  // How high above the straight line between the panels the hop goes.
  static constexpr float kJumpArc = 0.5f;
  // Heights below which a character is falling, and is gone.
  static constexpr float kFallHeight = -0.5f;
  static constexpr float kDeathHeight = -3.5f;

  // Configured.
  engine::Handle<engine::Rigidbody> _rigidbody;
  engine::Handle<engine::Collider> _mainCollider;
  engine::Handle<PlayerAnim> _playerAnim;
  std::string _jumpAudioClip;
  std::string _landAudioClip;
  // From the character's origin down to its feet.
  float _standHeight = 0.75f;

  Platform* CurrentPlatform() const { return _currentPlatform.Get(); }
  bool IsJumping() const { return _jumpTween.IsActive(); }
  // Panels a jump from the current one can reach: straight ahead and diagonally, unbroken, and not
  // taken by someone standing on them.
  Platform* ForwardTarget(bool straight) const;

  void OnDestroy() override;

 protected:
  // Starts the hop to `panel`; OnLanded follows once it is over.
  void JumpTo(Platform& panel);
  virtual void OnLanded(Platform& panel) = 0;
  // The panel the character stands on; the previous one's markers go away.
  void SetCurrentPlatform(Platform* panel);
  void ResetBody(bool kinematic);
  PlayerAnim* JumpAnim() const { return _playerAnim.Get(); }

 private:
  engine::Tween _jumpTween;
  engine::Handle<Platform> _currentPlatform;
};

}  // namespace hc::modes::minigames::glassbridge
