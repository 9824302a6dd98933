/*
 * Shows the unlocked picture and runs its two callbacks at most once per Init. Init stores the
 * callbacks and fills the picture and title, then OnShow starts Appear, which reports the screen
 * as shown and later fades the continue button in. OnClose may come at any point of that routine,
 * so the two share the callbacks and whichever takes one empties it.
 */
#include "game/ui/game/ScreenUnlockWallpaper.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::ui {

void ScreenUnlockWallpaper::Awake() {
  if (engine::Button* b = _continueButton.Get()) b->onClick.AddListener([this] { OnClose(); });
  if (engine::CanvasGroup* group = _continueButtonCanvasGroup.Get()) {
    engine::Tweens::KillTarget(group);
    group->SetAlpha(0.0f);
    group->GetGameObject().SetActive(false);
  }
}

void ScreenUnlockWallpaper::Init(std::shared_ptr<engine::Sprite> wallpaperIcon,
                                 std::function<void()> onShowedAction, std::function<void()> onCloseAction) {
  OnShowedAction = std::move(onShowedAction);
  OnCloseAction = std::move(onCloseAction);
  if (engine::Image* image = _unlockedWallpaperImage.Get()) image->SetSprite(std::move(wallpaperIcon));
  if (engine::Text* title = _titleText.Get())
    title->SetText("<b>" + localization::ZLocalizationManager::Instance().GetLocalText(_keyTitle) + "</b>");
}

void ScreenUnlockWallpaper::OnShow() {
  // Showing the screen again restarts the sequence instead of running two at once.
  if (_appear.Valid()) StopRoutine(_appear);
  _appear = StartRoutine(Appear());
}

engine::Routine ScreenUnlockWallpaper::Appear() {
  co_await engine::NextFrame{};
  PlayClip(_showAudioClip);
  if (OnShowedAction) {
    // Emptied before the call, so a callback that closes the screen itself doesn't make OnClose
    // run the unlock a second time.
    auto showed = std::move(OnShowedAction);
    OnShowedAction = nullptr;
    showed();
  }
  // Realtime, like the unscaled fade below, so the button still arrives while game time is
  // stopped.
  co_await engine::WaitForSecondsRealtime{_timeWaitContinueButton};
  if (engine::CanvasGroup* group = _continueButtonCanvasGroup.Get()) {
    group->GetGameObject().SetActive(true);
    engine::Tweens::KillTarget(group);
    engine::Tweens::Fade(*group, 1.0f, _timeContinueButton).SetUnscaled();
  }
}

void ScreenUnlockWallpaper::OnClose() {
  // Empty before Init and after the first close, so repeated presses do nothing.
  if (!OnCloseAction) return;
  // Closed in its first frame, before the unlock ran: the player has seen the picture, so the
  // location is theirs all the same.
  if (OnShowedAction) {
    auto showed = std::move(OnShowedAction);
    OnShowedAction = nullptr;
    showed();
  }
  PlayClip(_buttonClickAudioClip);
  auto close = std::move(OnCloseAction);
  OnCloseAction = nullptr;
  close();
}

}  // namespace hc::ui
