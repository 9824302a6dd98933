#pragma once
// A runner crossing the bridge ahead of the player, jumping from row to row. It takes the panel
// next to a shattered one (that one is gone, the other must hold) and guesses otherwise; a wrong
// guess breaks the panel under it and it falls, which shows the player the way.
#include "engine/core/Object.h"
#include "game/modes/minigames/glassbridge/BridgeJumper.h"

namespace hc::modes::minigames::glassbridge {

class BotGlassBridge : public BridgeJumper {
 public:
  enum class StateBot : int { Waiting = 0, Standing = 1, Jumping = 2, Falling = 3, Finished = 4 };

  // Configured.
  profile::TypeSkinEnum _typeSkinBot = profile::TypeSkinEnum::Skin1;
  // Seconds after the start before the first jump, and between jumps.
  float _startDelay = 0.0f;
  float _pause = 0.5f;

  // Player's own hook stays visible beside this set-up.
  using Player::Init;
  void Init(Platform* startPlatform);
  // Sets off after its delay.
  void Go();
  void Update() override;

  StateBot State() const { return _state; }

 protected:
  void OnLanded(Platform& panel) override;

 private:
  // Straight on or across, by what is known of the next row.
  Platform* Choose() const;

  StateBot _state = StateBot::Waiting;
  float _wait = 0.0f;
};

}  // namespace hc::modes::minigames::glassbridge
