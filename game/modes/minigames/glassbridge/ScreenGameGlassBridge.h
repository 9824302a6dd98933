#pragma once
// The glass bridge's play screen: the countdown, the bar of rows crossed, the joystick that comes
// to the finger, and the two jump buttons, one for each side of the next row.
#include "engine/core/Object.h"
#include "game/modes/minigames/ProgressBarView.h"
#include "game/modes/minigames/ScreenMiniGamePlay.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class JoystickView;
}  // namespace hc::engine

namespace hc::modes::minigames {
class InputController;
class TouchPad;
}  // namespace hc::modes::minigames

namespace hc::modes::minigames::glassbridge {

class LevelController;

class ScreenGameGlassBridge : public ScreenMiniGamePlay {
 public:
  // Configured.
  engine::Handle<TouchPad> _touchPad;
  engine::Handle<engine::JoystickView> _joystick;
  ProgressBarView _progressViewer;
  engine::Handle<engine::CanvasGroup> _progressCanvasGroup;
  engine::Handle<engine::Button> _jumpLeftButton;
  engine::Handle<engine::Button> _jumpRightButton;

  void Awake() override;
  void Update() override;
  void Init(InputController& inputController, LevelController& levelController);
  void OnDestroyProgress(LevelController& levelController);
  void ShowProgress(bool show);
  ui::ScreenButtons Buttons() const override;

 private:
  void Jump(bool left);
  engine::Handle<LevelController> _level;
};

}  // namespace hc::modes::minigames::glassbridge
