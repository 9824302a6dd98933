#pragma once
// Red light, green light's play screen: the countdown, the light panel ("Green light! Run!" or
// "Red light! Freeze!"), and the joystick that comes to the finger.
#include "engine/core/Object.h"
#include "game/modes/minigames/ScreenMiniGamePlay.h"

namespace hc::engine {
class CanvasGroup;
class JoystickView;
}  // namespace hc::engine

namespace hc::modes::minigames {
class InputController;
class TouchPad;
}  // namespace hc::modes::minigames

namespace hc::modes::minigames::redlight {

class ScreenGameRedLightGreenLight : public ScreenMiniGamePlay {
 public:
  static constexpr float kLightFadeSeconds = 0.2f;

  // Configured.
  engine::Handle<TouchPad> _touchPad;
  engine::Handle<engine::JoystickView> _joystick;
  engine::Handle<engine::CanvasGroup> _informationCanvasGroup;
  engine::Handle<engine::CanvasGroup> _goCanvasGroup;
  engine::Handle<engine::CanvasGroup> _stopCanvasGroup;

  void Awake() override;
  void Init(InputController& inputController);
  void ShowInformation(bool show);
  void ShowTextInformation(bool canMove);
  // Which of the two lights shows (for tests and scripts).
  bool ShowsGo() const { return _showsGo; }

 private:
  bool _showsGo = true;
};

}  // namespace hc::modes::minigames::redlight
