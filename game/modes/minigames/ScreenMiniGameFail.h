#pragma once
// A mini-game's fail screen: try again (the same mini-game, in a fresh scene) or skip it and go
// back to the menu. Nothing is paid and the mini-game counters stay as they were.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/profile/TypeMiniGameEnum.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace hc::engine

namespace hc::modes::minigames {

class ScreenMiniGameFail : public ui::GUIScreen {
 public:
  struct Settings {
    profile::TypeMiniGameEnum typeMiniGame = profile::TypeMiniGameEnum::TugWar;
    // Before the scene is loaded again.
    std::function<void()> onRestartAction{};
  };
  static constexpr float kFadeSeconds = 0.5f;

  // Configured.
  engine::Handle<engine::Button> _restartButton;
  engine::Handle<engine::Button> _skipButton;
  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::CanvasGroup> _buttonCanvasGroup;
  std::string buttonClickAudioClip;
  std::string _showAudioClip;

  void Awake() override;
  void Init(Settings settings);
  void OnShow() override;
  void BackButton() override { Restart(); }
  ui::ScreenButtons Buttons() const override;

  // Plays the same mini-game again.
  void Restart();
  // Leaves the mini-game for the menu.
  void Skip();
  bool HasLeft() const { return _left; }

 private:
  engine::Routine Appear();
  // Once per screen: a second press while the scene is loading changes nothing.
  bool Leave();

  Settings _settings;
  bool _left = false;
};

}  // namespace hc::modes::minigames
