#pragma once
// The start every mini-game shares: "3", "2", "1", "GO" a second apart on the play screen's
// counter, the mini-game's own opening, and a moment later play: the game state becomes Game (the
// guards, the drain and the walkers only run in it) and the start callback turns input on.
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace hc::modes::minigames {

struct CountdownSteps {
  std::function<void(bool)> showCounter{};
  std::function<void(const std::string&)> setText{};
  // After "GO", as the counter fades out.
  std::function<void()> onOpening{};
  // A moment after the opening, once the state is Game.
  std::function<void()> onStart{};
  std::string tickClip = "mg_tick";
  std::string goClip = "mg_go";
};

class MiniGameCountdown {
 public:
  static constexpr float kStepSeconds = 1.0f;
  static constexpr float kStartDelaySeconds = 0.2f;
  // Seconds from the routine's start to the start callback (one frame more).
  static constexpr float kTotalSeconds = 4.0f * kStepSeconds + kStartDelaySeconds;
  static constexpr const char* kGoKey = "minigame_go";

  // Run it with StartRoutine on the mini-game's level controller.
  static engine::Routine Run(CountdownSteps steps);
};

}  // namespace hc::modes::minigames
