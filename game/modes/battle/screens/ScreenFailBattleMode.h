#pragma once
// After a lost race: another battle for a ticket or a video, or back to the menu. The way on
// fades in first, the menu a moment later.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/modes/battle/screens/ScreenNewBattleMode.h"

namespace hc::engine {
class CanvasGroup;
}

namespace hc::modes::battle {

class ScreenFailBattleMode : public ScreenNewBattleMode {
 public:
  static constexpr float kFirstWait = 0.1f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kMenuWait = 1.8f;

  // Configured by the screen's builder.
  engine::Handle<engine::CanvasGroup> _restartCanvasGroup;
  engine::Handle<engine::CanvasGroup> _restartAdsCanvasGroup;
  engine::Handle<engine::CanvasGroup> _menuCanvasGroup;
  std::string _showAudioClip;

  void Awake() override;
  void OnShow() override;

 private:
  engine::Routine Appear();

  engine::RoutineHandle _appear;
};

}  // namespace hc::modes::battle
