/*
 * Presents the won rating and lets the player multiply it for a video before going on. Init sets
 * the amounts and callbacks, and OnShow starts the Appear routine, which sets the slider sweeping
 * and fades the parts in. RefreshBonus and DoubleReward both take the multiplier from the slider's
 * current value. The reward passes from pending to paid, or back to open when the video fails or
 * is skipped. NextLevel empties OnNextAction, which also closes the door to a new video.
 */
#include "game/modes/battle/screens/ScreenWinBattleMode.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/ui/ShortNumber.h"
#include "game/util/Invoker.h"

namespace hc::modes::battle {
namespace {

using ui::ScreenWin;

}  // namespace

void ScreenWinBattleMode::Awake() {
  if (engine::Button* b = _nextLevelButton.Get()) b->onClick.AddListener([this] { NextLevel(); });
  if (engine::Button* b = _doubleRewardMoneyButton.Get()) b->onClick.AddListener([this] { DoubleReward(); });
  for (const auto* group :
       {&_panelEarnedCanvasGroup, &_sliderCanvasGroup, &_doubleRewardCanvasGroup, &_nextCanvasGroup})
    ScreenWin::HideGroup(*group);
  if (engine::Slider* slider = _bonusSlider.Get()) {
    // A sweep still running would move the value away from 0 again.
    engine::Tweens::KillTarget(slider);
    slider->SetValueWithoutNotify(0.0f);
  }
}

void ScreenWinBattleMode::Init(Setup setup) {
  OnShowAction = std::move(setup.onShowAction);
  OnNextAction = std::move(setup.onNextAction);
  _reward = setup.reward;
  _rewardPaid = false;
  _rewardPending = false;
  if (engine::Text* text = _addMoneyText.Get()) text->SetText(ui::ShortNumber(_reward));
  _ratingViewer.Init();
  // Needs the new reward in place, since the bonus text is computed from it.
  RefreshBonus();
}

void ScreenWinBattleMode::OnShow() {
  if (OnShowAction) OnShowAction();
  // Two Appear routines at once would start the sweep and the fades twice.
  if (_appear.Valid()) StopRoutine(_appear);
  _appear = StartRoutine(Appear());
  PlayClip(_showAudioClip);
}

// The waits count from the start of the previous fade, not its end, so the fades can overlap. With
// the default values the parts begin to appear after about 0, 0.1, 0.3 and 1.8 seconds, so the
// button to the next battle comes well after the offer.
engine::Routine ScreenWinBattleMode::Appear() {
  co_await engine::NextFrame{};
  StartSlider();
  co_await engine::NextFrame{};
  co_await engine::WaitForSecondsRealtime{_waitShowPanelEarnedCanvasGroup};
  FadeIn(_panelEarnedCanvasGroup, _showPanelEarnedCanvasGroup);
  co_await engine::WaitForSecondsRealtime{_waitShowSliderCanvasGroup};
  FadeIn(_sliderCanvasGroup, _showSliderCanvasGroup);
  co_await engine::WaitForSecondsRealtime{_waitShowDoubleRewardCanvasGroup};
  FadeIn(_doubleRewardCanvasGroup, _showDoubleRewardCanvasGroup);
  co_await engine::WaitForSecondsRealtime{_waitShowNextCanvasGroup};
  FadeIn(_nextCanvasGroup, _showNextCanvasGroup);
  _appear = {};
}

void ScreenWinBattleMode::FadeIn(const engine::Handle<engine::CanvasGroup>& group, float seconds) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  g->GetGameObject().SetActive(true);
  // An earlier fade on the same group would compete for its alpha.
  engine::Tweens::KillTarget(g);
  engine::Tweens::Fade(*g, 1.0f, seconds).SetUnscaled();
}

void ScreenWinBattleMode::StartSlider() {
  engine::Slider* slider = _bonusSlider.Get();
  if (!slider) return;
  slider->GetGameObject().SetActive(true);
  // Kept so that DoubleReward can pause the sweep and resume it after a failed or skipped video.
  _sliderTween = ScreenWin::SweepSlider(*slider, _valueTimeMoveSlider, [this] { RefreshBonus(); });
}

int ScreenWinBattleMode::CurrentMultiplier() const {
  // Without a slider the multiplier is the one at value 0.
  const engine::Slider* slider = _bonusSlider.Get();
  // The label and the payment read the same rule, so the player gets what the label promised.
  return ui::ScreenWin::MultiplierAt(_bonusPanelInfos, slider ? slider->Value() : 0.0f);
}

void ScreenWinBattleMode::RefreshBonus() {
  const int multiplier = CurrentMultiplier();
  if (engine::Text* bonus = _addMoneyBonusText.Get())
    bonus->SetText("+ " + ui::ShortNumber(ScreenWin::Times(_reward, multiplier)));
  if (engine::Text* label = _doubleRewardLabel.Get()) {
    const std::string format = localization::ZLocalizationManager::Instance().GetLocalText(_keyDoubleReward);
    try {
      // The format comes from the translations and is checked only at run time. A malformed one
      // throws, and the label falls back to plain text, such as x3 for a multiplier of 3.
      label->SetText(fmt::format(fmt::runtime(format), multiplier));
    } catch (const fmt::format_error&) {
      engine::Log::Error("Text '" + _keyDoubleReward + "' is no multiplier format: " + format);
      label->SetText("x" + std::to_string(multiplier));
    }
  }
}

void ScreenWinBattleMode::NextLevel() {
  if (!OnNextAction) return;  // already on the way out
  PlayClip(_buttonClickAudioClip);
  // Emptied before the call, so a button press, the back key and the delayed call after a reward
  // can't lead on twice.
  auto next = std::move(OnNextAction);
  OnNextAction = nullptr;
  next();
  Hide();
}

void ScreenWinBattleMode::DoubleReward() {
  if (_rewardPending || _rewardPaid || !OnNextAction) return;
  PlayClip(_buttonClickAudioClip);
  _sliderTween.Pause();
  // Worked out once, after the sweep is paused, and captured by value: the payment then depends
  // neither on the slider nor on the screen still existing.
  const std::int64_t bonus = ScreenWin::Times(_reward, CurrentMultiplier());
  _rewardPending = true;
  SetRewardInteractable(false);
  engine::Handle<ScreenWinBattleMode> self(this);
  const auto again = [self] {
    ScreenWinBattleMode* live = self.Get();
    if (!live) return;
    // The ad network shows the one notice about a failed or closed video.
    live->_rewardPending = false;
    // Runs after a failure or a skip; after a success the button stays disabled, as the reward is
    // paid once.
    live->SetRewardInteractable(true);
    live->_sliderTween.Resume();
  };
  ads::AdsService::Instance().ShowRewardedVideo({.onAnyResult = nullptr,
                                                 .onSuccess =
                                                     [self, bonus] {
                                                       ScreenWinBattleMode* live = self.Get();
                                                       // A repeated success report must not add the bonus
                                                       // again.
                                                       if (live && live->_rewardPaid) return;
                                                       // Watched is paid, on top of the rating the win
                                                       // already gave, even when the screen went away
                                                       // meanwhile.
                                                       profile::DataManager::Instance().AddRating(bonus);
                                                       if (!live) return;
                                                       live->_rewardPending = false;
                                                       live->_rewardPaid = true;
                                                       // Leaves the screen up for half a second after the
                                                       // payment. If the player has moved on by then,
                                                       // NextLevel finds its action empty and returns.
                                                       util::Invoker::InvokeDelayed(
                                                           *live,
                                                           [self] {
                                                             if (ScreenWinBattleMode* screen = self.Get())
                                                               screen->NextLevel();
                                                           },
                                                           kLeaveAfterRewardSeconds);
                                                     },
                                                 .onFailed = again,
                                                 .onSkipped = again});
}

void ScreenWinBattleMode::SetRewardInteractable(bool interactable) {
  if (engine::Button* b = _doubleRewardMoneyButton.Get()) b->SetInteractable(interactable);
}

ui::ScreenButtons ScreenWinBattleMode::Buttons() const {
  // Each button is listed under two names, so a lookup by either one reaches the same button.
  return {{"nextLevelButton", _nextLevelButton.Get()},
          {"nextButton", _nextLevelButton.Get()},
          {"doubleRewardMoneyButton", _doubleRewardMoneyButton.Get()},
          {"doubleRewardButton", _doubleRewardMoneyButton.Get()}};
}

}  // namespace hc::modes::battle
