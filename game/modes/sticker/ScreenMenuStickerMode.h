#pragma once
// The sticker scene's first page: the sticker to win, the level's time limit and Play. The back
// key goes to the main mode.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace hc::engine

namespace hc::modes::sticker {

class ScreenMenuStickerMode : public ui::GUIScreen {
 public:
  engine::Handle<engine::Button> _playButton;
  engine::Handle<engine::Button> _bookButton;  // optional: opens the sticker book
  engine::Handle<engine::Text> _timerText;
  engine::Handle<engine::Image> _iconImage;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Init(float timer, const std::string& icon);
  void InitAction(std::function<void()> onStart, std::function<void()> onMainMode,
                  std::function<void()> onBook = nullptr);
  void BackButton() override;
  ui::ScreenButtons Buttons() const override {
    return {{"playButton", _playButton.Get()}, {"bookButton", _bookButton.Get()}};
  }

 private:
  std::function<void()> _onStart;
  std::function<void()> _onMainMode;
  std::function<void()> _onBook;
  std::shared_ptr<engine::Sprite> _icon;
};

}  // namespace hc::modes::sticker
