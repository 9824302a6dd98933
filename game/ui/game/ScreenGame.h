#pragma once
// The in-level screen: the level number, the carving progress, restart and skip (by video), the
// tutorial hints with the rotate button, the location strip, and a red flash when the tutorial's
// figure breaks.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/counters/ProgressViewer.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class GameObject;
class Sprite;
class Text;
}  // namespace hc::engine

namespace hc::ui {

class WallpaperProgressBar;

class ScreenGame : public GUIScreen {
 public:
  std::function<void()> OnTutorAction;
  std::function<void()> OnRestartAction;
  std::function<void()> OnBackAction;
  std::function<void()> OnSkipAction;
  std::function<void(base::IProgressListener*, bool isAdd)> OnChangeProgressListenerAction;

  struct Callbacks {
    std::function<void()> onBackAction = nullptr;
    std::function<void()> onRestartAction = nullptr;
    std::function<void()> onSkipLevelAction = nullptr;
    std::function<void(base::IProgressListener*, bool isAdd)> onChangeProgressListenerAction = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<engine::Button> _restartButton;
  engine::Handle<engine::Button> _rotateButton;
  engine::Handle<engine::Button> _skipButton;
  ProgressViewer _progressViewer;
  engine::Handle<engine::CanvasGroup> _wallpaperPanelCanvasGroup;
  engine::Handle<WallpaperProgressBar> _wallpaperProgressBar;
  engine::Handle<engine::CanvasGroup> _redCanvasGroup;
  engine::Handle<engine::GameObject> _tutorOneTransform;
  engine::Handle<engine::GameObject> _tutorTwoTransform;
  engine::Handle<engine::Text> _tutorTwoText;
  engine::Handle<engine::GameObject> _blockPanelTransform;
  engine::Handle<engine::Text> _levelText;
  std::string _levelKey = "level_n";
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Starts feeding the progress bar from the level (from 0).
  void InitAction(Callbacks callbacks);
  void Init(int idLevel);
  // The skip button is offered only after a lost level.
  void ShowSkipButton(bool shown);
  // The location strip: opaque while a location is still to be unlocked, hidden otherwise.
  // `stepsToUnlock` is the wins the next location needs (0: the strip's whole length).
  void SetWallpaperInformation(bool needUnlockLocation, std::shared_ptr<engine::Sprite> currentLocationSprite,
                               std::shared_ptr<engine::Sprite> nextLocationSprite, int countEndToUnlock,
                               int stepsToUnlock = 0);

  void Restart();
  // Skips the level for a watched video. Pressed again while the video runs or after it paid, it
  // does nothing: a second success skipped a second level.
  void Skip();
  void BackButton() override;
  void Rotate();
  void ShowTutorStepOne(std::function<void()> onTutorAction);
  void ShowTutorStepOne(bool show);
  void ShowTutorStepTwo(bool show);
  // Rewrites hint two with the text of `key` (what to do, or what went wrong).
  void SetTutorTwoText(const std::string& key);
  void DisableBlockPanel();
  void ShowError();

  ScreenButtons Buttons() const override;
  engine::GameObject* BlockPanelTransform() const { return _blockPanelTransform.Get(); }
  bool IsSkipPending() const { return _skipPending; }

 private:
  void SetSkipInteractable(bool interactable);

  bool _isInit = false;
  bool _listening = false;
  bool _skipPending = false;
  bool _skipUsed = false;
};

}  // namespace hc::ui
