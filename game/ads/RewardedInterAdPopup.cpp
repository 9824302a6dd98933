/*
 * Runs the popup from sliding in, through a countdown, to one of two endings. Init fills the texts
 * and starts Open; the end of the slide starts Countdown, and either its end or the cancel button
 * leads to Close, which slides out, runs the matching callback and destroys the game object. The
 * _closing flag lets only the first ending through. The callbacks are read only when an ending is
 * reached.
 */
#include "game/ads/RewardedInterAdPopup.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::ads {
namespace {

std::string Localized(const std::string& key) {
  return localization::ZLocalizationManager::Instance().GetLocalText(key);
}

void SetText(engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) {
    t->SetLanguage(localization::ZLocalizationManager::Instance().CurrentLanguage());
    t->SetText(value);
  }
}

engine::Text* ButtonLabel(engine::Button* button) {
  return button ? button->GetGameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

void RewardedInterAdPopup::Init(const TextLocalizationKeys& keys, int timeToShow) {
  // A negative time becomes zero, which makes Countdown go straight to Close.
  _timeToShow = std::max(0, timeToShow);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
  if (engine::RectTransform* base = _popupBase.Get()) {
    // The resting height has to be read before the base is moved to kHiddenY, because Open slides
    // back to it.
    _defaultBaseY = base->AnchoredPosition().y;
    base->SetAnchoredPosition({base->AnchoredPosition().x, kHiddenY});
  }
  SetText(_titleText, Localized(keys.titleKey));
  SetText(_contentText, Localized(keys.contentKey));
  _counterWord = Localized(keys.counterKey);
  SetCounter(_timeToShow);
  if (engine::Button* cancel = _cancelButton.Get()) {
    if (engine::Text* label = ButtonLabel(cancel)) {
      label->SetLanguage(localization::ZLocalizationManager::Instance().CurrentLanguage());
      label->SetText(Localized(keys.cancelKey));
    }
    // Taking off the earlier listener keeps a repeated Init from leaving two on the button.
    cancel->onClick.RemoveListener(_cancelListener);
    engine::Handle<RewardedInterAdPopup> self(this);
    _cancelListener = cancel->onClick.AddListener([self] {
      if (RewardedInterAdPopup* popup = self.Get()) popup->OnButtonCancelClicked();
    });
  }
  StartRoutine(FitFonts());
  Open();
}

RewardedInterAdPopup& RewardedInterAdPopup::OnTimerComplete(std::function<void()> callback) {
  _onTimerComplete = std::move(callback);
  return *this;
}

RewardedInterAdPopup& RewardedInterAdPopup::OnPopupCanceled(std::function<void()> callback) {
  _onPopupCanceled = std::move(callback);
  return *this;
}

void RewardedInterAdPopup::SetCounter(int seconds) {
  SetText(_counterText, fmt::format("{0} {1}...", _counterWord, seconds));
}

engine::Routine RewardedInterAdPopup::FitFonts() {
  // The sizes are read after two frames have passed, and the handles are resolved only after the
  // waits, since either object may be gone by then.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  engine::Text* label = ButtonLabel(_cancelButton.Get());
  engine::Text* counter = _counterText.Get();
  if (!label || !counter) co_return;
  // Both lines read as one block: the larger of the two is brought down to the smaller's size.
  const int size = std::min(label->ShownFontSize(), counter->ShownFontSize());
  for (engine::Text* text : {label, counter}) {
    // Best fit is switched off so that the common size holds: lines shown at 28 and 22 both end up
    // at 22.
    text->SetBestFit(false);
    text->SetFontSize(size);
  }
  engine::Log::Info("minFOntSize  " + std::to_string(size));
}

void RewardedInterAdPopup::KillTweens() {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) engine::Tweens::KillTarget(group);
  if (engine::RectTransform* base = _popupBase.Get()) engine::Tweens::KillTarget(base);
}

void RewardedInterAdPopup::Open() {
  KillTweens();
  engine::Handle<RewardedInterAdPopup> self(this);
  if (engine::CanvasGroup* group = _canvasGroup.Get())
    engine::Tweens::Fade(*group, 1.0f, 0.25f).SetUnscaled();
  engine::RectTransform* base = _popupBase.Get();
  if (!base) {
    _countdown = StartRoutine(Countdown());
    return;
  }
  engine::Tweens::AnchorPos(*base, {base->AnchoredPosition().x, _defaultBaseY}, 0.25f)
      .SetEase(engine::Ease::OutBack)
      .SetUnscaled()
      .OnComplete([self] {
        // The handle covers a popup destroyed during the slide, and _closing one cancelled during
        // it; in neither case may a countdown start.
        if (RewardedInterAdPopup* popup = self.Get(); popup && !popup->_closing)
          popup->_countdown = popup->StartRoutine(popup->Countdown());
      });
}

engine::Routine RewardedInterAdPopup::Countdown() {
  _counting = true;
  // For a time of 5 this shows 5, 4, 3, 2, 1 for a second each and closes after the 1; zero is
  // never shown here.
  for (int left = _timeToShow; left >= 1; --left) {
    SetCounter(left);
    co_await engine::WaitForSecondsRealtime{1.0f};
  }
  _counting = false;
  Close(_onTimerComplete);
}

void RewardedInterAdPopup::OnButtonCancelClicked() {
  if (_closing) return;
  StopRoutine(_countdown);
  _counting = false;
  Close(_onPopupCanceled);
}

void RewardedInterAdPopup::Close(std::function<void()> then) {
  if (_closing) return;
  // Set before the tweens are killed, so a completion of the opening slide can no longer start the
  // countdown.
  _closing = true;
  KillTweens();
  if (engine::Button* cancel = _cancelButton.Get()) cancel->SetInteractable(false);
  engine::Handle<RewardedInterAdPopup> self(this);
  auto finish = [self, then = std::move(then)] {
    if (then) then();
    // The callback runs first, and the handle is looked up again afterwards in case the callback
    // destroyed the popup.
    if (RewardedInterAdPopup* popup = self.Get()) engine::GameObject::Destroy(&popup->GetGameObject());
  };
  if (engine::CanvasGroup* group = _canvasGroup.Get())
    engine::Tweens::Fade(*group, 0.0f, 0.15f).SetUnscaled();
  engine::RectTransform* base = _popupBase.Get();
  if (!base) {
    finish();
    return;
  }
  engine::Tweens::AnchorPos(*base, {base->AnchoredPosition().x, kHiddenY}, 0.15f)
      .SetEase(engine::Ease::OutCubic)
      .SetUnscaled()
      .OnComplete(std::move(finish));
}

void RewardedInterAdPopup::OnDestroy() {
  KillTweens();
}

}  // namespace hc::ads
