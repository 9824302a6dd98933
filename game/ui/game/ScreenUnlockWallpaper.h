#pragma once
// A new location won: its picture over a turning sunburst, and the continue button that fades in
// after a moment. The unlock itself runs when the screen has been seen (the owner's showed
// callback).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace hc::engine

namespace hc::ui {

class ScreenUnlockWallpaper : public GUIScreen {
 public:
  std::function<void()> OnShowedAction;
  std::function<void()> OnCloseAction;

  // Configured by the screen's builder.
  engine::Handle<engine::Button> _continueButton;
  engine::Handle<engine::CanvasGroup> _continueButtonCanvasGroup;
  engine::Handle<engine::Image> _unlockedWallpaperImage;
  engine::Handle<engine::Text> _titleText;
  std::string _keyTitle = "screen_unlock_wallpaper_title";
  float _timeWaitContinueButton = 0.5f;
  float _timeContinueButton = 0.5f;
  std::string _buttonClickAudioClip;
  std::string _showAudioClip;

  void Awake() override;
  void Init(std::shared_ptr<engine::Sprite> wallpaperIcon, std::function<void()> onShowedAction,
            std::function<void()> onCloseAction);
  void OnShow() override;
  // Continue (also the back key); once.
  void OnClose();
  void BackButton() override { OnClose(); }

  ScreenButtons Buttons() const override { return {{"continueButton", _continueButton.Get()}}; }

 private:
  engine::Routine Appear();
  engine::RoutineHandle _appear;
};

}  // namespace hc::ui
