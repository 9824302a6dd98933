#pragma once
// The tug of war's play screen: the countdown, the rope meter (the player's share of the rope),
// the hint to tap, and the tap area that covers the screen.
#include "engine/core/Object.h"
#include "game/modes/minigames/ProgressBarView.h"
#include "game/modes/minigames/ScreenMiniGamePlay.h"

namespace hc::engine {
class CanvasGroup;
}

namespace hc::modes::minigames::tugwar {

class LevelController;

class ScreenGameTugWar : public ScreenMiniGamePlay {
 public:
  // Configured.
  ProgressBarView _progressViewer;
  engine::Handle<engine::CanvasGroup> _progressCanvasGroup;

  void Awake() override;
  void Update() override;
  void Init(LevelController& levelController);
  void OnDestroyProgress(LevelController& levelController);
  void ShowProgress(bool show);
};

}  // namespace hc::modes::minigames::tugwar
