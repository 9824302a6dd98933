#pragma once
// An announcement: a picture, a few words, close and start. The back key closes it. The Christmas
// one rings its bell as it opens and silences what plays before its own click.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
}

namespace hc::modes::seasonal {

class ScreenMessageSeasonal : public ui::GUIScreen {
 public:
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Button> _startModeButton;
  std::string _buttonClickAudioClip;
  // Played as the screen opens; none when empty.
  std::string _showAudioClip;
  // Both buttons stop every playing sound before their click.
  bool _stopSoundsOnClick = false;

  void Awake() override;
  void OnShow() override;
  void InitAction(std::function<void()> onBack, std::function<void()> onStartMode);
  void BackButton() override { Close(); }
  ui::ScreenButtons Buttons() const override {
    return {{"closeButton", _closeButton.Get()}, {"startModeButton", _startModeButton.Get()}};
  }

  void Close();
  void StartMode();

 private:
  void Click();
  std::function<void()> _onBack;
  std::function<void()> _onStartMode;
};

class ScreenMessageHalloweenMode : public ScreenMessageSeasonal {};
class ScreenMessageChristmasMode : public ScreenMessageSeasonal {};
// The cookie creator's announcement, as the Halloween mode shows it.
class ScreenMessageCreatorCookieMode : public ScreenMessageSeasonal {};

}  // namespace hc::modes::seasonal
