/*
 * Connects the play screen to the level: buttons become jumps, the joystick feeds the input
 * controller, and level progress drives the bar. Init needs the level controller, and
 * OnDestroyProgress undoes its listener registration.
 */
#include "game/modes/minigames/glassbridge/ScreenGameGlassBridge.h"

#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/JoystickView.h"
#include "game/modes/minigames/InputController.h"
#include "game/modes/minigames/TouchPad.h"
#include "game/modes/minigames/glassbridge/LevelController.h"
#include "game/modes/minigames/glassbridge/PlayerGlassBridge.h"

namespace hc::modes::minigames::glassbridge {

void ScreenGameGlassBridge::Awake() {
  ScreenMiniGamePlay::Awake();
  // The bar starts invisible and stays so until ShowProgress fades it in.
  if (engine::CanvasGroup* progress = _progressCanvasGroup.Get()) progress->SetAlpha(0.0f);
  if (engine::Button* left = _jumpLeftButton.Get()) left->onClick.AddListener([this] { Jump(true); });
  if (engine::Button* right = _jumpRightButton.Get()) right->onClick.AddListener([this] { Jump(false); });
}

void ScreenGameGlassBridge::Init(InputController& inputController, LevelController& levelController) {
  _level.Reset(&levelController);
  if (TouchPad* pad = _touchPad.Get()) pad->SetJoystick(_joystick.Get());
  // Without a joystick view the controller gets null, which also clears a stick left from an
  // earlier set-up.
  inputController._moveJoystick.Reset(_joystick ? _joystick->Logic() : nullptr);
  levelController.AddProgressListener(_progressViewer.Init(0.0f));
}

void ScreenGameGlassBridge::OnDestroyProgress(LevelController& levelController) {
  // Pairs with the registration in Init; the level must not keep a listener that belongs to a
  // closed screen.
  levelController.RemoveProgressListener(&_progressViewer);
}

void ScreenGameGlassBridge::Update() {
  // Unscaled time keeps the bar moving when the game's time scale is slowed or zero.
  _progressViewer.UpdateProgress(engine::Time::UnscaledDeltaTime());
}

void ScreenGameGlassBridge::ShowProgress(bool show) {
  FadeGroup(_progressCanvasGroup.Get(), show);
}

void ScreenGameGlassBridge::Jump(bool left) {
  // The hint finger goes away only when JumpSide accepts the jump, so a press made in mid-air or
  // with input off leaves it showing.
  if (LevelController* level = _level.Get())
    if (PlayerGlassBridge* player = level->Player(); player && player->JumpSide(left)) ShowFinger(false);
}

ui::ScreenButtons ScreenGameGlassBridge::Buttons() const {
  return {{"jumpLeftButton", _jumpLeftButton.Get()}, {"jumpRightButton", _jumpRightButton.Get()}};
}

}  // namespace hc::modes::minigames::glassbridge
