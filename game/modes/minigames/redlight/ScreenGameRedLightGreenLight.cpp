/*
 * Shows the mini-game's hints and light, and hands its joystick to the input: three groups start
 * transparent and are faded in and out as the level reports.
 */
#include "game/modes/minigames/redlight/ScreenGameRedLightGreenLight.h"

#include "engine/input/Joystick.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/JoystickView.h"
#include "game/modes/minigames/InputController.h"
#include "game/modes/minigames/TouchPad.h"

namespace hc::modes::minigames::redlight {

void ScreenGameRedLightGreenLight::Awake() {
  ScreenMiniGamePlay::Awake();
  for (engine::CanvasGroup* group :
       {_informationCanvasGroup.Get(), _goCanvasGroup.Get(), _stopCanvasGroup.Get()})
    if (group) group->SetAlpha(0.0f);
}

void ScreenGameRedLightGreenLight::Init(InputController& inputController) {
  if (TouchPad* pad = _touchPad.Get()) pad->SetJoystick(_joystick.Get());
  // Without a joystick the input is given null, which also drops one left from an earlier set-up.
  inputController._moveJoystick.Reset(_joystick ? _joystick->Logic() : nullptr);
}

void ScreenGameRedLightGreenLight::ShowInformation(bool show) {
  FadeGroup(_informationCanvasGroup.Get(), show);
}

void ScreenGameRedLightGreenLight::ShowTextInformation(bool canMove) {
  _showsGo = canMove;
  // Both fades take the same time, so one sign gives way to the other.
  FadeGroup(_goCanvasGroup.Get(), canMove, kLightFadeSeconds);
  FadeGroup(_stopCanvasGroup.Get(), !canMove, kLightFadeSeconds);
}

}  // namespace hc::modes::minigames::redlight
