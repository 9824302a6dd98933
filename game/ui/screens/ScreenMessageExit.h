#pragma once
// The quit confirmation, the back key's default target. Yes leaves the game through the
// application-quit path (so a pending profile save is written), no and close put it away. While it
// is fully open the game behind it is paused.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TimeScaleOwner.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
}

namespace hc::ui {

class ScreenMessageExit : public GUIScreen {
 public:
  // Configured; the close button is optional.
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::Button> yesButton;
  engine::Handle<engine::Button> noButton;
  std::string buttonClickAudioClip;
  std::string openScreenAudioClip;

  void Awake() override;
  void OnDestroy() override;

  void ClosePopup();
  void ExitGame();
  void EndEffect() override;
  void OnHide() override;
  void BackButton() override;
  ScreenButtons Buttons() const override;

  // Whether this popup holds the game's clock paused.
  bool IsPausing() const { return _pause != engine::TimeScaleOwner::kNone; }

 private:
  void ReleasePause();

  engine::TimeScaleOwner::Id _pause = engine::TimeScaleOwner::kNone;
};

}  // namespace hc::ui
