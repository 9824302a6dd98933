#include "game/modes/creator/screens/ScreenWinCreatorCookieMode.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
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
  _reward = std::max(0, reward);
  _bonusTaken = _waitingVideo = _done = false;
  if (_rewardText) _rewardText->SetText("+" + ui::ShortNumber(_reward));
  if (_bonusText)
    _bonusText->SetText("+" + ui::ShortNumber(static_cast<long long>(_reward) * _bonusMultiplier));
  // Nothing earned, nothing to multiply.
  if (_bonusButton) _bonusButton->GetGameObject().SetActive(_reward > 0);
  FadeInGroups::Hide(_groups);
}

void ScreenWinCreatorCookieMode::OnShow() {
  PlayClip(_showAudioClip);
  FadeInGroups::Reveal(_groups);
  if (_onShow) std::exchange(_onShow, nullptr)();
}

void ScreenWinCreatorCookieMode::GrantBonus() {
  if (_bonusTaken) return;
  _bonusTaken = true;
  profile::DataManager::Instance().AddMoney(static_cast<long long>(_reward) * _bonusMultiplier);
  if (_bonusButton) _bonusButton->GetGameObject().SetActive(false);
}

void ScreenWinCreatorCookieMode::Bonus() {
  if (_bonusTaken || _waitingVideo || _done || _reward <= 0) return;
  PlayClip(_buttonClickAudioClip);
  if (!ads::AdsService::IsAwake()) {
    Toast("video_failed");
    return;
  }
  _waitingVideo = true;
  engine::Handle<ScreenWinCreatorCookieMode> self(this);
  ads::AdsService::Instance().ShowRewardedVideo({.onAnyResult =
                                                     [self] {
                                                       if (auto* s = self.Get()) s->_waitingVideo = false;
                                                     },
                                                 .onSuccess =
                                                     [self] {
                                                       if (auto* s = self.Get()) s->GrantBonus();
                                                     },
                                                 .onFailed = [] { Toast("video_failed"); },
                                                 .onSkipped = [] { Toast("video_skipped"); }});
}

void ScreenWinCreatorCookieMode::Next() {
  // Leaving while the video runs would lose its reward with the scene.
  if (_done || _waitingVideo) return;
  _done = true;
  PlayClip(_buttonClickAudioClip);
  if (_onNext) std::exchange(_onNext, nullptr)();
}

}  // namespace hc::modes::creator
