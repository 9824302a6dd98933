#pragma once
// The level-lost screen: restart at once, or skip the level for a watched video. The skip offer
// comes first; restart fades in a little later.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace hc::engine

namespace hc::ui {

class ScreenFail : public GUIScreen {
 public:
  std::function<void()> OnRestartLevelAction;
  std::function<void()> OnSkipLevelAction;

  struct Callbacks {
    std::function<void()> onRestartAction = nullptr;
    std::function<void()> onSkipLevelAction = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<engine::Button> _restartButton;
  engine::Handle<engine::Button> _skipButton;
  engine::Handle<engine::Text> _titleText;
  std::string _keyTitleWin = "title_lose";
  engine::Handle<engine::CanvasGroup> _skipCanvasGroup;
  engine::Handle<engine::CanvasGroup> _restartCanvasGroup;
  std::string _buttonClickAudioClip;
  std::string _showAudioClip;

  void Awake() override;
  void Init(int idLevel, Callbacks callbacks);
  void OnShow() override;
  // Restarts once; later presses do nothing.
  void Restart();
  void BackButton() override { Restart(); }
  // Skips the level for a watched video, once; pressed again while the video runs or after it
  // paid, it does nothing.
  void Skip();

  ScreenButtons Buttons() const override;
  bool IsSkipPending() const { return _skipPending; }

 private:
  engine::Routine Appear();
  void SetSkipInteractable(bool interactable);

  bool _skipPending = false;
  bool _skipUsed = false;
  engine::RoutineHandle _appear;
};

}  // namespace hc::ui
