/*
 * Drives the countdown and the hand hint that a play screen lays over the level. The counter
 * starts transparent, so SetText changes nothing visible until ShowCounter fades the group in. The
 * hint is switched on and off outright and can time itself out.
 */
#include "game/modes/minigames/ScreenMiniGamePlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::modes::minigames {

void ScreenMiniGamePlay::Awake() {
  if (engine::CanvasGroup* counter = _counterCanvasGroup.Get()) counter->SetAlpha(0.0f);
  ShowFinger(false);
}

void ScreenMiniGamePlay::OnShow() {
  PlayClip(_timerAudioClip);
}

void ScreenMiniGamePlay::FadeGroup(engine::CanvasGroup* group, bool show, float seconds) {
  if (!group) return;
  // A fade still running toward the opposite value would otherwise keep writing the alpha against
  // the new one.
  engine::Tweens::KillTarget(group);
  engine::Tweens::Fade(*group, show ? 1.0f : 0.0f, seconds);
}

void ScreenMiniGamePlay::ShowCounter(bool show) {
  FadeGroup(_counterCanvasGroup.Get(), show);
}

void ScreenMiniGamePlay::SetText(const std::string& text) {
  const std::string& language = localization::ZLocalizationManager::Instance().CurrentLanguage();
  for (engine::Text* label : {_counterShadowText.Get(), _counterText.Get()}) {
    if (!label) continue;
    label->SetText("<b>" + text + "</b>");
    label->SetLanguage(language);
  }
  // Each number lands with a little pop.
  if (engine::CanvasGroup* group = _counterCanvasGroup.Get()) {
    engine::Transform& t = group->GetTransform();
    // The scale jumps to 1.5 and settles at 1 within 0.35 s, dipping a little below it because of
    // the OutBack ease.
    t.SetLocalScale(glm::vec3(1.5f));
    engine::Tweens::Scale(t, 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
  }
}

void ScreenMiniGamePlay::ShowFinger(bool show) {
  // The old timer goes first, or it would cut a renewed hint short: with a 3 second hint shown
  // again after 2 seconds, it would hide after 1 more instead of 3.
  _fingerTimer.Kill();
  if (engine::GameObject* finger = _fingerPanelTransform.Get()) finger->SetActive(show);
  if (show && _fingerSeconds > 0.0f)
    _fingerTimer = engine::Tweens::DelayedCall(_fingerSeconds, [this] { ShowFinger(false); }).SetTarget(this);
}

const std::string& ScreenMiniGamePlay::CounterText() const {
  // The function returns a reference, so the empty answer needs storage that outlives the call.
  static const std::string none;
  const engine::Text* counter = _counterText.Get();
  return counter ? counter->GetText() : none;
}

}  // namespace hc::modes::minigames
