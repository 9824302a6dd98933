/*
 * Makes the button groups transparent at Awake, then has a routine started by OnShow fade in one
 * of the two restart groups and, later, the menu group. Its waits and fades use unscaled time.
 */
#include "game/modes/battle/screens/ScreenFailBattleMode.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace hc::modes::battle {
namespace {

void Transparent(const engine::Handle<engine::CanvasGroup>& group) {
  if (engine::CanvasGroup* g = group.Get()) {
    // A fade still running would overwrite the alpha set next.
    engine::Tweens::KillTarget(g);
    g->SetAlpha(0.0f);
  }
}

void FadeIn(const engine::Handle<engine::CanvasGroup>& group, float seconds) {
  if (engine::CanvasGroup* g = group.Get()) {
    engine::Tweens::KillTarget(g);
    engine::Tweens::Fade(*g, 1.0f, seconds).SetUnscaled();
  }
}

}  // namespace

void ScreenFailBattleMode::Awake() {
  ScreenNewBattleMode::Awake();
  Transparent(_restartCanvasGroup);
  Transparent(_restartAdsCanvasGroup);
  Transparent(_menuCanvasGroup);
}

void ScreenFailBattleMode::OnShow() {
  PlayClip(_showAudioClip);
  // Showing again during the waits starts the sequence over instead of running two at once.
  if (_appear.Valid()) StopRoutine(_appear);
  _appear = StartRoutine(Appear());
}

engine::Routine ScreenFailBattleMode::Appear() {
  co_await engine::NextFrame{};
  co_await engine::WaitForSecondsRealtime{kFirstWait};
  FadeIn(_isAdsRestart ? _restartAdsCanvasGroup : _restartCanvasGroup, kFadeSeconds);
  // Counted from the start of the first fade, so the menu begins about 1.9 seconds (0.1 + 1.8)
  // after the show.
  co_await engine::WaitForSecondsRealtime{kMenuWait};
  FadeIn(_menuCanvasGroup, kFadeSeconds);
  _appear = {};
}

}  // namespace hc::modes::battle
