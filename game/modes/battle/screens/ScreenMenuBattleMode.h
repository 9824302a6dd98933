#pragma once
// The 3-2-1 before a race. The digits change once a second of real time, so the countdown keeps
// its pace whatever the game's clock does. It takes no back key of its own: the race screen under
// it offers to leave.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Text;
}

namespace hc::modes::battle {

class ScreenMenuBattleMode : public ui::GUIScreen {
 public:
  static constexpr int kFrom = 3;
  static constexpr float kStepSeconds = 1.0f;

  std::function<void()> OnStartPlayAction;

  // Configured by the screen's builder.
  engine::Handle<engine::Text> _timerText;
  std::string _tickAudioClip;

  ScreenMenuBattleMode() { ignoreLastScreen = true; }
  void InitAction(std::function<void()> onStartPlayAction) {
    OnStartPlayAction = std::move(onStartPlayAction);
  }
  void OnShow() override;
  void OnHide() override;

  // The digit on show, 0 before the first and after the last.
  int Shown() const { return _shown; }

 private:
  engine::Routine Countdown();
  void ShowDigit(int digit);

  int _shown = 0;
  engine::RoutineHandle _countdown;
};

}  // namespace hc::modes::battle
