/*
 * Shows the reward of a won carve and offers a video that pays it again, multiplied. Init resets
 * the state and hides the groups, and OnShow reveals them and starts the slider sweep, which
 * refreshes the bonus text as it moves. Bonus fixes the multiplier and starts the video, whose
 * success leads to GrantBonus. The flags _waitingVideo, _bonusTaken and _done keep a second
 * payment, a second video and an early exit apart.
 */
#include "game/modes/creator/screens/ScreenWinCreatorCookieMode.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/ui/ShortNumber.h"
#include "game/ui/screens/ToastMessage.h"

namespace hc::modes::creator {
namespace {

void Toast(const char* key) {
  ui::ToastMessage::ShowCustom(localization::ZLocalizationManager::Instance().GetLocalText(key));
}

// "+1.2K". Built by appending: GCC 12 warns falsely (-Wrestrict) on "+" + a temporary string.
std::string Plus(long long amount) {
  std::string text("+");
  text += ui::ShortNumber(amount);
  return text;
}

}  // namespace

void ScreenWinCreatorCookieMode::Awake() {
  if (_nextButton) _nextButton->onClick.AddListener([this] { Next(); });
  if (_bonusButton) _bonusButton->onClick.AddListener([this] { Bonus(); });
}

void ScreenWinCreatorCookieMode::Init(const std::string& titleText, std::function<void()> onShowAction,
                                      std::function<void()> onNextAction, int reward) {
  if (_titleText) _titleText->SetText(titleText);
  _onShow = std::move(onShowAction);
  _onNext = std::move(onNextAction);
  // A negative reward counts as 0, which also hides the bonus content and keeps Bonus and
  // StartSlider from doing anything.
  _reward = std::max(0, reward);
  _bonusTaken = _waitingVideo = _done = false;
  if (_rewardText) _rewardText->SetText(Plus(_reward));
  // Nothing earned, nothing to multiply.
  if (engine::RectTransform* content = _bonusContent.Get()) content->GetGameObject().SetActive(_reward > 0);
  if (_bonusButton) _bonusButton->SetInteractable(true);
  RefreshBonus();
  FadeInGroups::Hide(_groups);
}

void ScreenWinCreatorCookieMode::OnShow() {
  PlayClip(_showAudioClip);
  FadeInGroups::Reveal(_groups);
  StartSlider();
  // Emptied before the call, so the callback runs once per Init even if the screen is shown again.
  if (_onShow) std::exchange(_onShow, nullptr)();
}

void ScreenWinCreatorCookieMode::StartSlider() {
  engine::Slider* slider = _bonusSlider.Get();
  if (!slider || _reward <= 0) return;
  // The sweep of an earlier showing has to end first, or two tweens would move the same slider.
  _sliderTween.Kill();
  _sliderTween = ui::ScreenWin::SweepSlider(*slider, _valueTimeMoveSlider, [this] { RefreshBonus(); });
}

int ScreenWinCreatorCookieMode::CurrentMultiplier() const {
  const engine::Slider* slider = _bonusSlider.Get();
  if (!slider) return 1;
  return ui::ScreenWin::MultiplierAt(_bonusPanelInfos, slider->Value());
}

void ScreenWinCreatorCookieMode::RefreshBonus() {
  // Widened before multiplying, so the product can't overflow an int.
  if (_bonusText) _bonusText->SetText(Plus(static_cast<long long>(_reward) * CurrentMultiplier()));
}

void ScreenWinCreatorCookieMode::GrantBonus(int multiplier) {
  if (_bonusTaken) return;
  // Set before the payment; a later call returns above, so the money is added once per Init.
  _bonusTaken = true;
  _sliderTween.Pause();
  // A reward of 50 with multiplier 3 adds 150; a multiplier below 1 is treated as 1.
  profile::DataManager::Instance().AddMoney(static_cast<long long>(_reward) * std::max(1, multiplier));
  if (_bonusButton) _bonusButton->SetInteractable(false);
}

void ScreenWinCreatorCookieMode::Bonus() {
  if (_bonusTaken || _waitingVideo || _done || _reward <= 0) return;
  PlayClip(_buttonClickAudioClip);
  if (!ads::AdsService::IsAwake()) {
    Toast("video_failed");
    return;
  }
  _waitingVideo = true;
  // The arrow stands still during the video and the payment is what it stood on at the press.
  _sliderTween.Pause();
  // Read once and carried into the success callback, so the payment does not depend on where the
  // slider stands when the video ends.
  const int multiplier = CurrentMultiplier();
  // The results may arrive after the screen is gone; the callbacks check this handle instead of
  // using a bare pointer.
  engine::Handle<ScreenWinCreatorCookieMode> self(this);
  ads::AdsService::Instance().ShowRewardedVideo({.onAnyResult =
                                                     [self] {
                                                       if (auto* s = self.Get()) {
                                                         s->_waitingVideo = false;
                                                         // The arrow moves on only if the bonus is still
                                                         // open. The order of the two callbacks doesn't
                                                         // matter: GrantBonus pauses the tween again if this
                                                         // ran first, and _bonusTaken stops the resume if it
                                                         // ran second.
                                                         if (!s->_bonusTaken) s->_sliderTween.Resume();
                                                       }
                                                     },
                                                 .onSuccess =
                                                     [self, multiplier] {
                                                       if (auto* s = self.Get()) s->GrantBonus(multiplier);
                                                     },
                                                 .onFailed = [] { Toast("video_failed"); },
                                                 .onSkipped = [] { Toast("video_skipped"); }});
}

void ScreenWinCreatorCookieMode::Next() {
  // Leaving while the video runs would lose its reward with the scene.
  if (_done || _waitingVideo) return;
  _done = true;
  PlayClip(_buttonClickAudioClip);
  // Moved out before the call, so the member is already empty if the callback comes back to this
  // screen.
  if (_onNext) std::exchange(_onNext, nullptr)();
}

}  // namespace hc::modes::creator
