#pragma once
// The player's character on the glass bridge. It walks with the joystick or the keys, jumps to the
// left or right panel of the next row (the buttons, or Q and E), shatters a breakable panel by
// stepping or landing on it and falls through, and wins on the finish.
//
//   Idle <-> Move (the walker)      Idle/Move -> Jump -> Idle or Fall
//   Idle/Move -> Fall (below -0.5)  any but Death -> Death (below -3.5)   Idle/Move/Fall -> Win
#include <functional>

#include "engine/core/Object.h"
#include "game/core/IChangeState.h"
#include "game/modes/minigames/PlayerInputs.h"
#include "game/modes/minigames/PlayerMove.h"
#include "game/modes/minigames/glassbridge/BridgeJumper.h"
#include "game/modes/minigames/glassbridge/ZoneJump.h"

namespace hc::modes::minigames {
class InputController;
}

namespace hc::modes::minigames::glassbridge {

struct GlassBridgeData;

class PlayerGlassBridge : public BridgeJumper, public core::IChangeState {
 public:
  enum class StatePlayer : int { Idle = 0, Death = 1, Win = 2, Move = 3, Jump = 4, Fall = 5 };
  static constexpr float kDeathReportSeconds = 0.5f;

  struct Actions {
    std::function<void(int)> onSetRowAction{};
    std::function<void(bool)> onEndGameAction{};
  };

  // Player's own hook stays visible beside this set-up.
  using Player::Init;
  void Init(InputController* inputController, const GlassBridgeData& data, Platform* startPlatform,
            Actions actions);

  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // A jump ends inside the finish's trigger without entering it anew: being there is enough.
  void OnTriggerStay(engine::Collider& other) override;
  void OnChangeState(base::StateGameEnum newState) override;
  void OnDestroy() override;

  // Jumps to the next row's panel on that side, when the character can jump and one is there.
  bool JumpSide(bool left);
  // The panel that way from here, or none.
  Platform* SideTarget(bool left) const;
  void StartWaitJump(ZoneJump& zone);
  void Jump(Platform& panel);

  void Dead() override;
  void Win() override;
  void Fall();

  StatePlayer State() const { return _currentCharacterState; }
  void SetState(StatePlayer state) { _currentCharacterState = state; }
  bool CanDamage() const {
    return _currentCharacterState == StatePlayer::Idle || _currentCharacterState == StatePlayer::Move;
  }
  bool IsPaused() const { return _isPause; }
  const PlayerMove& Mover() const { return _playerMove; }

 protected:
  void OnLanded(Platform& panel) override;

 private:
  void OnMove();
  void OnIdle();
  void StepOn(Platform& panel);

  Actions _actions;
  engine::Handle<InputController> _inputController;
  PlayerInputs _characterInput;
  PlayerMove _playerMove;
  StatePlayer _currentCharacterState = StatePlayer::Idle;
  bool _isPause = true;
  bool _listening = false;
  ZoneJump* _currentZoneJump = nullptr;
  long long _deathCall = 0;
};

}  // namespace hc::modes::minigames::glassbridge
