#pragma once
// The lost sticker level: retry (the same sticker, free) fades in first, the menu later, so the
// player is offered another go before the way out. Each runs once; the back key retries.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/modes/sticker/StickerScreens.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
}  // namespace hc::engine

namespace hc::modes::sticker {

class ScreenFailStickerMode : public ui::GUIScreen {
 public:
  engine::Handle<engine::Image> _iconImage;
  engine::Handle<engine::Button> _restartButton;
  engine::Handle<engine::Button> _menuButton;
  engine::Handle<engine::CanvasGroup> _restartCanvasGroup;
  engine::Handle<engine::CanvasGroup> _menuCanvasGroup;
  std::string _showAudioClip;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Init(const std::string& icon, std::function<void()> onRestart, std::function<void()> onMenu);
  void OnShow() override;
  void BackButton() override { Restart(); }
  ui::ScreenButtons Buttons() const override {
    return {{"restartButton", _restartButton.Get()}, {"menuButton", _menuButton.Get()}};
  }

 private:
  void Restart();
  void Menu();
  OnceAction _onRestart;
  OnceAction _onMenu;
  std::shared_ptr<engine::Sprite> _icon;
};

}  // namespace hc::modes::sticker
