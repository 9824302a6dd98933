/*
 * Runs the screen after a lost level, with a restart callback and a skip callback that is reached
 * through a rewarded video. Awake wires the buttons and hides both groups, Init supplies the
 * callbacks and title, and OnShow starts the routine that reveals the groups in turn. Two flags
 * guard the skip: one while a video is awaited, one after it has paid.
 */
#include "game/ui/game/ScreenFail.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::ui {
namespace {

void Hidden(const engine::Handle<engine::CanvasGroup>& group) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  // A fade still running would go on writing the alpha after it is set to zero here.
  engine::Tweens::KillTarget(g);
  g->SetAlpha(0.0f);
  g->GetGameObject().SetActive(false);
}

void FadeIn(const engine::Handle<engine::CanvasGroup>& group) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  g->GetGameObject().SetActive(true);
  engine::Tweens::KillTarget(g);
  engine::Tweens::Fade(*g, 1.0f, 0.5f).SetUnscaled();
}

}  // namespace

void ScreenFail::Awake() {
  if (engine::Button* b = _restartButton.Get()) b->onClick.AddListener([this] { Restart(); });
  if (engine::Button* b = _skipButton.Get()) b->onClick.AddListener([this] { Skip(); });
  Hidden(_skipCanvasGroup);
  Hidden(_restartCanvasGroup);
}

void ScreenFail::Init(int idLevel, Callbacks callbacks) {
  OnRestartLevelAction = std::move(callbacks.onRestartAction);
  OnSkipLevelAction = std::move(callbacks.onSkipLevelAction);
  _skipPending = false;
  _skipUsed = false;
  if (engine::Text* title = _titleText.Get()) {
    const std::string format = localization::ZLocalizationManager::Instance().GetLocalText(_keyTitleWin);
    // The pattern comes from the localization at run time, so a bad placeholder is found only here
    // and throws; the raw text is then shown. "Level {}" with 7 gives "Level 7".
    try {
      title->SetText(fmt::format(fmt::runtime(format), idLevel));
    } catch (const fmt::format_error&) {
      engine::Log::Error("Text '" + _keyTitleWin + "' is no title format: " + format);
      title->SetText(format);
    }
  }
}

void ScreenFail::OnShow() {
  // Stops a reveal left from an earlier showing, so that two never run side by side.
  if (_appear.Valid()) StopRoutine(_appear);
  _appear = StartRoutine(Appear());
  PlayClip(_showAudioClip);
}

// Skip starts to fade in about 0.1 s after the next frame and restart 1.8 s later. The waits use
// real time, so a paused game does not hold the buttons back.
engine::Routine ScreenFail::Appear() {
  co_await engine::NextFrame{};
  co_await engine::WaitForSecondsRealtime{0.1f};
  FadeIn(_skipCanvasGroup);
  co_await engine::WaitForSecondsRealtime{1.8f};
  FadeIn(_restartCanvasGroup);
}

void ScreenFail::Restart() {
  if (!OnRestartLevelAction) return;
  PlayClip(_buttonClickAudioClip);
  // The action is taken out before it runs. The local copy stays alive even if the call destroys
  // this screen, and the explicit null is needed because a moved-from std::function has no
  // guaranteed state.
  auto restart = std::move(OnRestartLevelAction);
  OnRestartLevelAction = nullptr;
  restart();
}

void ScreenFail::Skip() {
  if (_skipPending || _skipUsed) return;
  auto& ads = ads::AdsService::Instance();
  // The service ignores a request while another ad is up and would never answer this one.
  if (ads.IsShowing()) return;
  PlayClip(_buttonClickAudioClip);
  // Set before the request, so that an answer arriving during the call finds the flag already up
  // and can clear it.
  _skipPending = true;
  SetSkipInteractable(false);
  // The answer may come after the screen is gone, so the callbacks hold a handle and look the
  // screen up again instead of capturing this.
  engine::Handle<ScreenFail> self(this);
  const auto retry = [self] {
    if (ScreenFail* live = self.Get()) {
      live->_skipPending = false;
      live->SetSkipInteractable(true);
    }
  };
  ads.ShowRewardedVideo({.onAnyResult = nullptr,
                         .onSuccess =
                             [self] {
                               ScreenFail* live = self.Get();
                               // A second success report must not skip another level.
                               if (!live || live->_skipUsed) return;
                               live->_skipPending = false;
                               live->_skipUsed = true;
                               if (live->OnSkipLevelAction) live->OnSkipLevelAction();
                             },
                         .onFailed = retry,
                         .onSkipped = retry});
}

void ScreenFail::SetSkipInteractable(bool interactable) {
  if (engine::Button* b = _skipButton.Get()) b->SetInteractable(interactable);
}

ScreenButtons ScreenFail::Buttons() const {
  return {{"restartButton", _restartButton.Get()}, {"skipButton", _skipButton.Get()}};
}

}  // namespace hc::ui
