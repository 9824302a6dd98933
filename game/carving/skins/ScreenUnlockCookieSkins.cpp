/*
 * Fills the progress bar from the old fraction to the new one, then offers the choices that fit
 * the result: going on, a free unlock, or an unlock for a video with a later skip. Init must come
 * before OnShow, because the Appear routine reads the values Init stores. The three choice
 * callbacks double as the guard against a second answer: each handler returns when its own is
 * empty, and Choose empties them all. Waits and tweens use unscaled time, so a stopped game clock
 * does not hold the screen up.
 */
#include "game/carving/skins/ScreenUnlockCookieSkins.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/carving/skins/CookieSkinInfo.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/ui/Pictures.h"

namespace hc::carving {
namespace {

void Hidden(const engine::Handle<engine::CanvasGroup>& group) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  // A fade still running would write its own alpha over the 0 set next.
  engine::Tweens::KillTarget(g);
  g->SetAlpha(0.0f);
  g->GetGameObject().SetActive(false);
}

void FadeIn(const engine::Handle<engine::CanvasGroup>& group, float seconds) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  g->GetGameObject().SetActive(true);
  engine::Tweens::KillTarget(g);
  engine::Tweens::Fade(*g, 1.0f, seconds).SetUnscaled();
}

// "{0:P0}": a whole percentage.
std::string Percent(float fraction) {
  // Rounds to the nearest whole number after clamping: 0.666 shows as 67%, -0.15 as 0%.
  return std::to_string(static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 100.0f))) + "%";
}

}  // namespace

// Listeners are added here and not in Init, so setting the screen up again does not make one press
// count twice.
void ScreenUnlockCookieSkins::Awake() {
  if (engine::Button* b = _skipButton.Get()) b->onClick.AddListener([this] { OnClose(); });
  if (engine::Button* b = _openUnlockSkinAdsButton.Get())
    b->onClick.AddListener([this] { OnOpenUnlockSkin(); });
  if (engine::Button* b = _openUnlockSkinFreeButton.Get())
    b->onClick.AddListener([this] { OnStartUnlockSkin(); });
  if (engine::Button* b = _nextButton.Get()) b->onClick.AddListener([this] { OnNext(); });
  for (const auto* group : {&_openUnlockSkinAdsCanvasGroup, &_openUnlockSkinFreeCanvasGroup,
                            &_skipCanvasGroup, &_unlockCanvasGroup, &_nextCanvasGroup})
    Hidden(*group);
}

void ScreenUnlockCookieSkins::Init(Setup setup) {
  OnNextAction = std::move(setup.onNextAction);
  OnUnlockSkinAction = std::move(setup.onUnlockSkinAction);
  OnSkipUnlockSkinAction = std::move(setup.onSkipUnlockSkinAction);
  OnShowedAction = std::move(setup.onShowedAction);
  _isFreeUnlockSkin = setup.isFreeUnlockSkin;
  _skipShown = false;
  _videoPending = false;
  if (const CookieSkinInfo* skin = setup.unlockSkinCookie) {
    if (engine::Image* image = _unlockNextProgressImage.Get())
      image->SetSprite(ui::Pictures::Sprite(skin->_skinBigSprite));
    if (engine::Image* image = _lockNextProgressImage.Get())
      image->SetSprite(ui::Pictures::Sprite(skin->_skinLockSprite.empty() ? _lockCookieSpriteDefault
                                                                          : skin->_skinLockSprite));
    if (engine::Text* name = _skinNameText.Get())
      name->SetText(skin->_keyName.empty()
                        ? std::string()
                        : localization::ZLocalizationManager::Instance().GetLocalText(skin->_keyName));
  }
  // Percent becomes a fraction here, 25 to 0.25, while the unlock test uses the percent as given.
  _percentUnlockObjectOld = setup.percentUnlockObjectOld / 100.0f;
  _percentUnlockObject = setup.percentUnlockObject / 100.0f;
  _isNeedUnlock = setup.percentUnlockObject >= 100.0f;
  // Puts the bar at its old value before the screen appears, so the tween starts from what the
  // player sees.
  ShowFraction(_percentUnlockObjectOld);
}

void ScreenUnlockCookieSkins::ShowFraction(float fraction) {
  // Kept unclamped, as the tween reads it back as its start. Going from -0.15 to 0.10 in 1.5 s,
  // the bar stays empty for the first 0.9 s.
  _shownFraction = fraction;
  if (engine::Image* image = _unlockNextProgressImage.Get())
    image->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
  if (engine::Text* text = _percentText.Get()) text->SetText(Percent(fraction));
}

void ScreenUnlockCookieSkins::OnShow() {
  PlayClip(_showScreenAudioClip);
  // An earlier run still waiting would fade in its buttons alongside the new one's.
  if (_appear.Valid()) StopRoutine(_appear);
  _appear = StartRoutine(Appear());
  if (OnShowedAction) OnShowedAction();
}

// With the default times the bar starts at about 0.5 s and is full at 2 s, just as the first
// choice fades in; a skip follows at about 4 s.
engine::Routine ScreenUnlockCookieSkins::Appear() {
  co_await engine::NextFrame{};
  FadeIn(_unlockCanvasGroup, 0.5f);
  co_await engine::WaitForSecondsRealtime{_timeUnlock};
  engine::Tweens::Kill("percentProgress");
  engine::Tweens::Float(
      this, [this] { return _shownFraction; }, [this](float v) { ShowFraction(v); }, _percentUnlockObject,
      _timeProgress)
      .SetId("percentProgress")
      .SetEase(engine::Ease::Linear)
      .SetUnscaled();
  // Counted from the start of the bar's tween, not its end, so a value below _timeProgress brings
  // the buttons in while the bar is still moving.
  co_await engine::WaitForSecondsRealtime{_waitShowNextCanvasGroup};
  if (!_isNeedUnlock) {
    FadeIn(_nextCanvasGroup, _showNextCanvasGroup);
    co_return;
  }
  if (_isFreeUnlockSkin) {
    FadeIn(_openUnlockSkinFreeCanvasGroup, _timeShowOpenUnlockSkin);
    co_return;
  }
  FadeIn(_openUnlockSkinAdsCanvasGroup, _timeShowOpenUnlockSkin);
  co_await engine::NextFrame{};
  co_await engine::WaitForSecondsRealtime{_timeWaitShowSkip};
  FadeIn(_skipCanvasGroup, _timeShowOpenSkip);
  // Set as the fade begins; from here on the back key means giving the skin up.
  _skipShown = true;
}

void ScreenUnlockCookieSkins::Choose(std::function<void()>& action) {
  // `action` is one of the three members cleared below, so it is moved out first. Clearing before
  // the call means that a press during the callback finds nothing, and callbacks set by a new Init
  // inside it survive.
  auto chosen = std::move(action);
  OnNextAction = nullptr;
  OnUnlockSkinAction = nullptr;
  OnSkipUnlockSkinAction = nullptr;
  if (chosen) chosen();
}

void ScreenUnlockCookieSkins::OnNext() {
  // Tested before the sound, so a press after the choice was made is silent.
  if (!OnNextAction) return;
  PlayClip(_buttonClickAudioClip);
  Choose(OnNextAction);
  Hide();
}

void ScreenUnlockCookieSkins::OnOpenUnlockSkin() {
  if (_videoPending || !OnUnlockSkinAction) return;
  auto& ads = ads::AdsService::Instance();
  // The service ignores a request while another video runs and would never answer this one.
  if (ads.IsShowing()) return;
  PlayClip(_buttonClickAudioClip);
  _videoPending = true;
  // The video may outlast the screen, so its callbacks hold a handle and look the screen up again
  // instead of keeping `this`.
  engine::Handle<ScreenUnlockCookieSkins> self(this);
  // A failed or skipped video only lifts the pending mark; the choices are kept, so the player can
  // try again or give up.
  const auto retry = [self] {
    if (ScreenUnlockCookieSkins* live = self.Get()) live->_videoPending = false;
  };
  ads.ShowRewardedVideo({.onAnyResult = nullptr,
                         .onSuccess =
                             [self] {
                               ScreenUnlockCookieSkins* live = self.Get();
                               if (!live) return;
                               live->_videoPending = false;
                               // Another choice may have been taken while the video ran; then
                               // there is nothing left to give.
                               if (!live->OnUnlockSkinAction) return;
                               live->Choose(live->OnUnlockSkinAction);
                               PlayClip(live->_rewardAudioClip);
                               live->Hide();
                             },
                         .onFailed = retry,
                         .onSkipped = retry});
}

void ScreenUnlockCookieSkins::OnStartUnlockSkin() {
  if (!OnUnlockSkinAction) return;
  PlayClip(_rewardAudioClip);
  Choose(OnUnlockSkinAction);
  Hide();
}

void ScreenUnlockCookieSkins::OnClose() {
  if (!OnSkipUnlockSkinAction) return;
  PlayClip(_buttonClickAudioClip);
  Choose(OnSkipUnlockSkinAction);
  Hide();
}

void ScreenUnlockCookieSkins::BackButton() {
  // Leaving now would use up the choice the running video is about to answer.
  if (_videoPending) return;
  // _skipShown is set only on the video path, so with a free unlock the back key goes to OnNext
  // even at a full bar.
  if (_isNeedUnlock && _skipShown)
    OnClose();
  else
    OnNext();
}

ui::ScreenButtons ScreenUnlockCookieSkins::Buttons() const {
  return {{"skipButton", _skipButton.Get()},
          {"openUnlockSkinAdsButton", _openUnlockSkinAdsButton.Get()},
          {"openUnlockSkinFreeButton", _openUnlockSkinFreeButton.Get()},
          {"nextButton", _nextButton.Get()}};
}

}  // namespace hc::carving
