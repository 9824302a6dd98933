#pragma once
// A lost carve: try the same design again, or back to the creator menu. One way out, once.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/modes/creator/screens/FadeInGroups.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
}

namespace hc::modes::creator {

class ScreenFailCreatorCookieMode : public ui::GUIScreen {
 public:
  engine::Handle<engine::Button> _restartButton;
  engine::Handle<engine::Button> _menuButton;
  std::vector<FadeInGroup> _groups;  // title, restart, menu
  std::string _showAudioClip;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Init(std::function<void()> onRestart, std::function<void()> onMenu);
  void OnShow() override;
  void BackButton() override { Menu(); }
  ui::ScreenButtons Buttons() const override {
    return {{"restartButton", _restartButton.Get()}, {"menuButton", _menuButton.Get()}};
  }

 private:
  void Restart();
  void Menu();
  std::function<void()> _onRestart;
  std::function<void()> _onMenu;
  bool _done = false;
};

}  // namespace hc::modes::creator
