/*
 * Forms the in-level screen: it forwards button presses to callbacks, shows carving progress and
 * controls the tutorial panels, the wallpaper strip and an error flash. InitAction stores the
 * callbacks and hands the progress viewer to the level as a listener; Init sets the level label
 * and lets Update start moving the slider. The same listener callback, called with false,
 * withdraws the viewer in OnDestroy. A skip has to be earned through a rewarded video, as on the
 * fail screen.
 */
#include "game/ui/game/ScreenGame.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/game/WallpaperProgressBar.h"

namespace hc::ui {
namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
// Acts on the button's game object, so the whole button disappears instead of merely going
// non-interactive.
void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

}  // namespace

void ScreenGame::Awake() {
  if (engine::Button* b = _restartButton.Get()) b->onClick.AddListener([this] { Restart(); });
  if (engine::Button* b = _rotateButton.Get()) b->onClick.AddListener([this] { Rotate(); });
  if (engine::Button* b = _skipButton.Get()) b->onClick.AddListener([this] { Skip(); });
  // The block panel stays up from here until DisableBlockPanel is called.
  SetShown(_blockPanelTransform, true);
  SetShown(_rotateButton, false);
  SetShown(_skipButton, false);
  if (engine::CanvasGroup* red = _redCanvasGroup.Get()) {
    red->SetAlpha(0.0f);
    red->GetGameObject().SetActive(false);
  }
}

void ScreenGame::InitAction(Callbacks callbacks) {
  OnBackAction = std::move(callbacks.onBackAction);
  OnRestartAction = std::move(callbacks.onRestartAction);
  OnSkipAction = std::move(callbacks.onSkipLevelAction);
  OnChangeProgressListenerAction = std::move(callbacks.onChangeProgressListenerAction);
  if (OnChangeProgressListenerAction) {
    // The viewer is reset to 0 while the argument is evaluated, so it is ready before the level
    // can send it a value. True means add, false means remove.
    OnChangeProgressListenerAction(_progressViewer.Init(0.0f), true);
    _listening = true;
  }
}

void ScreenGame::Init(int idLevel) {
  if (engine::Text* label = _levelText.Get()) {
    const std::string format = localization::ZLocalizationManager::Instance().GetLocalText(_levelKey);
    try {
      label->SetText(fmt::format(fmt::runtime(format), idLevel));
    } catch (const fmt::format_error&) {
      engine::Log::Error("Text '" + _levelKey + "' is no level format: " + format);
      // A faulty pattern falls back to the bare number, so level 7 still shows "7".
      label->SetText(std::to_string(idLevel));
    }
  }
  // Until this is set, Update leaves the slider still, though the viewer may already be receiving
  // targets.
  _isInit = true;
}

void ScreenGame::ShowSkipButton(bool shown) {
  SetShown(_skipButton, shown);
}

void ScreenGame::SetWallpaperInformation(bool needUnlockLocation,
                                         std::shared_ptr<engine::Sprite> currentLocationSprite,
                                         std::shared_ptr<engine::Sprite> nextLocationSprite,
                                         int countEndToUnlock, int stepsToUnlock) {
  // The panel is hidden by alpha alone and its object stays active.
  if (engine::CanvasGroup* panel = _wallpaperPanelCanvasGroup.Get())
    panel->SetAlpha(needUnlockLocation ? 1.0f : 0.0f);
  // With no location to unlock, the sprites and counts are ignored and the strip keeps what it
  // had.
  if (!needUnlockLocation) return;
  if (WallpaperProgressBar* strip = _wallpaperProgressBar.Get())
    strip->Init(std::move(currentLocationSprite), std::move(nextLocationSprite), countEndToUnlock,
                stepsToUnlock);
}

void ScreenGame::Update() {
  if (_isInit) _progressViewer.UpdateProgress();
}

void ScreenGame::OnDestroy() {
  // The viewer is a member of this screen, so the level has to drop its pointer before the screen
  // is freed. Nothing is withdrawn unless InitAction registered it.
  if (_listening && OnChangeProgressListenerAction)
    OnChangeProgressListenerAction(_progressViewer.OnDestroyProgress(), false);
  _listening = false;
}

void ScreenGame::Restart() {
  PlayClip(_buttonClickAudioClip);
  // The action is kept after the call, so each press restarts again, unlike on the fail screen.
  if (OnRestartAction) OnRestartAction();
}

void ScreenGame::Skip() {
  // Pending covers the time until the video answers; used is final for this screen, as nothing
  // here resets it.
  if (_skipPending || _skipUsed) return;
  auto& ads = ads::AdsService::Instance();
  // The service ignores a request while another ad is up and would never answer this one.
  if (ads.IsShowing()) return;
  PlayClip(_buttonClickAudioClip);
  _skipPending = true;
  SetSkipInteractable(false);
  // Callbacks hold a handle because the player may leave the level before the video reports back.
  engine::Handle<ScreenGame> self(this);
  // Shared by a failed and an abandoned video: either one makes the skip available again.
  const auto retry = [self] {
    if (ScreenGame* live = self.Get()) {
      live->_skipPending = false;
      live->SetSkipInteractable(true);
    }
  };
  ads.ShowRewardedVideo({.onAnyResult = nullptr,
                         .onSuccess =
                             [self] {
                               ScreenGame* live = self.Get();
                               // Tests the used flag as well, so a repeated success cannot run the
                               // skip action twice.
                               if (!live || live->_skipUsed) return;
                               live->_skipPending = false;
                               live->_skipUsed = true;
                               if (live->OnSkipAction) live->OnSkipAction();
                             },
                         .onFailed = retry,
                         .onSkipped = retry});
}

void ScreenGame::BackButton() {
  PlayClip(_buttonClickAudioClip);
  if (OnBackAction) OnBackAction();
}

void ScreenGame::Rotate() {
  // Runs before the action is cleared below; afterwards a further call only hides the button and
  // the hint.
  if (OnTutorAction) OnTutorAction();
  SetShown(_rotateButton, false);
  SetShown(_tutorOneTransform, false);
  OnTutorAction = nullptr;
}

void ScreenGame::ShowTutorStepOne(std::function<void()> onTutorAction) {
  // Stored before the button appears, so the first press already has its action.
  OnTutorAction = std::move(onTutorAction);
  ShowTutorStepOne(true);
}

// Changes visibility only: hiding the step this way leaves a stored action in place.
void ScreenGame::ShowTutorStepOne(bool show) {
  SetShown(_tutorOneTransform, show);
  SetShown(_rotateButton, show);
}

void ScreenGame::ShowTutorStepTwo(bool show) {
  SetShown(_tutorTwoTransform, show);
}

void ScreenGame::SetTutorTwoText(const std::string& key) {
  if (engine::Text* text = _tutorTwoText.Get())
    text->SetText(localization::ZLocalizationManager::Instance().GetLocalText(key));
}

void ScreenGame::DisableBlockPanel() {
  SetShown(_blockPanelTransform, false);
}

void ScreenGame::ShowError() {
  engine::CanvasGroup* red = _redCanvasGroup.Get();
  if (!red) return;
  // An error during a running flash restarts it from a transparent panel, with the old fade
  // stopped so the two do not fight over the alpha.
  engine::Tweens::KillTarget(red);
  red->SetAlpha(0.0f);
  red->GetGameObject().SetActive(true);
  engine::Handle<engine::CanvasGroup> group(red);
  // On, off, on, off: four fades of 0.15 s, untouched by slow motion or a pause.
  const auto fade = [group](float to) {
    // Dereferences the handle unchecked, so every caller has to test the group first, as each
    // completion step below does.
    return engine::Tweens::Fade(*group.Get(), to, 0.15f).SetUnscaled().SetEase(engine::Ease::Linear);
  };
  // Each fade starts when the one before it completes, about 0.6 s in all. The handle and the
  // helper are captured by copy because ShowError has returned long before the later steps run.
  fade(1.0f).OnComplete([group, fade] {
    if (!group) return;
    fade(0.0f).OnComplete([group, fade] {
      if (!group) return;
      fade(1.0f).OnComplete([group, fade] {
        if (!group) return;
        fade(0.0f).OnComplete([group] {
          if (engine::CanvasGroup* g = group.Get()) {
            g->SetAlpha(0.0f);
            // Ends in the state Awake set up, transparent and inactive.
            g->GetGameObject().SetActive(false);
          }
        });
      });
    });
  });
}

ScreenButtons ScreenGame::Buttons() const {
  return {{"restartButton", _restartButton.Get()},
          {"skipButton", _skipButton.Get()},
          {"rotateButton", _rotateButton.Get()}};
}

void ScreenGame::SetSkipInteractable(bool interactable) {
  // Affects only whether the button responds; whether it is visible is decided by ShowSkipButton.
  if (engine::Button* b = _skipButton.Get()) b->SetInteractable(interactable);
}

}  // namespace hc::ui
