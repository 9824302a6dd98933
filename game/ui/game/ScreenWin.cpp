/*
 * Runs the win screen from hidden panels to the next level. Awake hides the panels, Init takes the
 * reward and callbacks, and OnShow starts Appear, which sets the slider moving and fades the
 * panels in one by one. Each slider step calls RefreshBonus, and DoubleReward pays through the
 * same CurrentMultiplier and Times, so label and payment agree. OnNextAction doubles as the sign
 * that the screen is still open: NextLevel empties it, and after that neither button does
 * anything.
 */
#include "game/ui/game/ScreenWin.h"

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

namespace hc::ui {
namespace {

constexpr float kLeaveAfterRewardSeconds = 0.5f;

}  // namespace

void ScreenWin::Awake() {
  if (engine::Button* b = _nextLevelButton.Get()) b->onClick.AddListener([this] { NextLevel(); });
  if (engine::Button* b = _doubleRewardMoneyButton.Get()) b->onClick.AddListener([this] { DoubleReward(); });
  for (const auto* group :
       {&_panelEarnedCanvasGroup, &_sliderCanvasGroup, &_doubleRewardCanvasGroup, &_nextCanvasGroup})
    HideGroup(*group);
  if (engine::Slider* slider = _bonusSlider.Get()) {
    engine::Tweens::KillTarget(slider);
    slider->SetValueWithoutNotify(0.0f);
  }
}

// Clears the payment flags, so the video bonus can be earned again for the new reward. The refresh
// at the end comes after _reward is set, because the bonus text is computed from it.
void ScreenWin::Init(Setup setup) {
  OnShowAction = std::move(setup.onShowAction);
  OnNextAction = std::move(setup.onNextAction);
  _reward = setup.reward;
  _rewardPaid = false;
  _rewardPending = false;
  if (engine::Text* text = _addMoneyText.Get()) text->SetText(ShortNumber(_reward));
  if (engine::Text* title = _titleText.Get()) title->SetText(setup.titleText);
  RefreshBonus();
}

void ScreenWin::OnShow() {
  if (_appear.Valid()) StopRoutine(_appear);
  _appear = StartRoutine(Appear());
  PlayClip(_showAudioClip);
}

// FadeIn doesn't wait for its fade, so the waits add up between the starts of the fades. With the
// default times the earned panel starts at 0 s, the slider at 0.1 s, the video button at 0.3 s and
// the next button at 1.8 s, counted from the end of the two skipped frames.
engine::Routine ScreenWin::Appear() {
  co_await engine::NextFrame{};
  StartSlider();
  co_await engine::NextFrame{};
  co_await engine::WaitForSecondsRealtime{_waitShowPanelEarnedCanvasGroup};
  FadeIn(_panelEarnedCanvasGroup, _showPanelEarnedCanvasGroup);
  if (OnShowAction) OnShowAction();
  co_await engine::WaitForSecondsRealtime{_waitShowSliderCanvasGroup};
  FadeIn(_sliderCanvasGroup, _showSliderCanvasGroup);
  co_await engine::WaitForSecondsRealtime{_waitShowDoubleRewardCanvasGroup};
  FadeIn(_doubleRewardCanvasGroup, _showDoubleRewardCanvasGroup);
  co_await engine::WaitForSecondsRealtime{_waitShowNextCanvasGroup};
  FadeIn(_nextCanvasGroup, _showNextCanvasGroup);
}

void ScreenWin::FadeIn(const engine::Handle<engine::CanvasGroup>& group, float seconds) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  // HideGroup switched the object off, so it has to be on again for the fade to be seen.
  g->GetGameObject().SetActive(true);
  engine::Tweens::KillTarget(g);
  engine::Tweens::Fade(*g, 1.0f, seconds).SetUnscaled();
}

void ScreenWin::StartSlider() {
  engine::Slider* slider = _bonusSlider.Get();
  if (!slider) return;
  slider->GetGameObject().SetActive(true);
  _sliderTween = SweepSlider(*slider, _valueTimeMoveSlider, [this] { RefreshBonus(); });
}

engine::Tween ScreenWin::SweepSlider(engine::Slider& slider, float seconds, std::function<void()> onUpdate) {
  // An earlier sweep left running would write to the same slider as the new one.
  engine::Tweens::KillTarget(&slider);
  slider.SetValueWithoutNotify(0.0f);
  engine::Slider* target = &slider;
  // The slider is also the tween's target, which is how KillTarget finds this sweep later. With
  // 0.65 seconds the value is 0.5 after 0.325 s, 1 after 0.65 s and back at 0 after 1.3 s.
  return engine::Tweens::Float(
             target, [target] { return target->Value(); },
             [target](float v) { target->SetValueWithoutNotify(v); }, 1.0f, seconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUnscaled()
      .OnUpdate(std::move(onUpdate));
}

void ScreenWin::HideGroup(const engine::Handle<engine::CanvasGroup>& group) {
  engine::CanvasGroup* g = group.Get();
  if (!g) return;
  engine::Tweens::KillTarget(g);
  g->SetAlpha(0.0f);
  g->GetGameObject().SetActive(false);
}

std::int64_t ScreenWin::Times(std::int64_t value, int multiplier) {
  std::int64_t out = 0;
  // The product overflows only when neither factor is zero, so the signs alone pick the end: the
  // largest value times 2 stays the largest value, and times -2 gives the smallest.
  if (__builtin_mul_overflow(value, static_cast<std::int64_t>(multiplier), &out))
    return (value < 0) != (multiplier < 0) ? std::numeric_limits<std::int64_t>::min()
                                           : std::numeric_limits<std::int64_t>::max();
  return out;
}

int ScreenWin::MultiplierAt(const std::vector<BonusPanelInfo>& zones, float value) {
  int multiplier = kNoZoneMultiplier;
  // Both bounds are inclusive and the search doesn't stop at a match. With zones 0 to 0.5 paying 2
  // and 0.5 to 1 paying 3, a value of exactly 0.5 pays 3.
  for (const BonusPanelInfo& zone : zones)
    if (value >= zone.BoundVector2.x && value <= zone.BoundVector2.y) multiplier = zone.multy;
  return multiplier;
}

int ScreenWin::CurrentMultiplier() const {
  const engine::Slider* slider = _bonusSlider.Get();
  // Without a slider the value counts as 0, the sweep's starting point.
  return MultiplierAt(_bonusPanelInfos, slider ? slider->Value() : 0.0f);
}

void ScreenWin::RefreshBonus() {
  const int multiplier = CurrentMultiplier();
  if (engine::Text* bonus = _addMoneyBonusText.Get())
    bonus->SetText("+ " + ShortNumber(Times(_reward, multiplier)));
  if (engine::Text* label = _doubleRewardLabel.Get()) {
    const std::string format = localization::ZLocalizationManager::Instance().GetLocalText(_keyDoubleReward);
    // The format comes from the text table, so its placeholders are checked only at run time. A
    // text that doesn't fit is logged, and the label falls back to "x3" for a multiplier of 3.
    try {
      label->SetText(fmt::format(fmt::runtime(format), multiplier));
    } catch (const fmt::format_error&) {
      engine::Log::Error("Text '" + _keyDoubleReward + "' is no multiplier format: " + format);
      label->SetText("x" + std::to_string(multiplier));
    }
  }
}

void ScreenWin::NextLevel() {
  if (!OnNextAction) return;  // already on the way out
  PlayClip(_buttonClickAudioClip);
  // Emptied before the call, so a press or the delayed call after a paid video can't start the
  // next level twice.
  auto next = std::move(OnNextAction);
  OnNextAction = nullptr;
  next();
  Hide();
}

void ScreenWin::DoubleReward() {
  // Covers a video still running, a bonus already paid and a screen already being left.
  if (_rewardPending || _rewardPaid || !OnNextAction) return;
  auto& ads = ads::AdsService::Instance();
  // The service ignores a request while another ad is up and would never answer this one.
  if (ads.IsShowing()) return;
  PlayClip(_buttonClickAudioClip);
  // Stopped before the multiplier is read, so the label keeps showing the value that will be paid.
  // A reward of 100 stopped in a zone of 3 gives a bonus of 300.
  _sliderTween.Pause();
  const int multiplier = CurrentMultiplier();
  const std::int64_t bonus = Times(_reward, multiplier);
  // Set before the request, so an answer that arrives at once finds the state it has to undo.
  _rewardPending = true;
  SetRewardInteractable(false);
  // The answer may come after the screen is destroyed, so the callbacks hold a handle and look it
  // up instead of keeping `this`. The bonus is captured by value and doesn't depend on the screen
  // either.
  engine::Handle<ScreenWin> self(this);
  const auto retry = [self] {
    ScreenWin* live = self.Get();
    if (!live) return;
    // The ad network shows the one message about a failed or closed video.
    live->_rewardPending = false;
    live->SetRewardInteractable(true);
    live->_sliderTween.Resume();
  };
  ads.ShowRewardedVideo({.onAnyResult = nullptr,
                         .onSuccess =
                             [self, bonus] {
                               ScreenWin* live = self.Get();
                               // A second success for the same reward pays nothing.
                               if (live && live->_rewardPaid) return;
                               // Watched is paid, even when the screen went away meanwhile.
                               profile::DataManager::Instance().AddMoney(bonus);
                               if (!live) return;
                               live->_rewardPending = false;
                               live->_rewardPaid = true;
                               // The short delay leaves the paid state on view. If the player
                               // presses next in the meantime, NextLevel finds its action gone and
                               // returns.
                               util::Invoker::InvokeDelayed(
                                   *live,
                                   [self] {
                                     if (ScreenWin* screen = self.Get()) screen->NextLevel();
                                   },
                                   kLeaveAfterRewardSeconds);
                             },
                         .onFailed = retry,
                         .onSkipped = retry});
}

void ScreenWin::SetRewardInteractable(bool interactable) {
  if (engine::Button* b = _doubleRewardMoneyButton.Get()) b->SetInteractable(interactable);
}

ScreenButtons ScreenWin::Buttons() const {
  return {{"nextButton", _nextLevelButton.Get()},
          {"nextLevelButton", _nextLevelButton.Get()},
          {"doubleRewardButton", _doubleRewardMoneyButton.Get()},
          {"doubleRewardMoneyButton", _doubleRewardMoneyButton.Get()}};
}

}  // namespace hc::ui
