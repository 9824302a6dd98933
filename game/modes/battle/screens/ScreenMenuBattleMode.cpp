/*
 * Counts down on screen and then starts the race through OnStartPlayAction. Showing the screen
 * starts the countdown afresh, and hiding it stops the countdown without running the action.
 */
#include "game/modes/battle/screens/ScreenMenuBattleMode.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hc::modes::battle {

void ScreenMenuBattleMode::OnShow() {
  if (_countdown.Valid()) StopRoutine(_countdown);
  _countdown = StartRoutine(Countdown());
}

void ScreenMenuBattleMode::OnHide() {
  if (_countdown.Valid()) StopRoutine(_countdown);
  _countdown = {};
}

void ScreenMenuBattleMode::ShowDigit(int digit) {
  _shown = digit;
  engine::Text* text = _timerText.Get();
  if (!text) return;
  text->SetText(std::to_string(digit));
  // Each digit pops in from a little larger.
  engine::Transform& transform = text->GetTransform();
  // A pop still running from an interrupted countdown would fight with the new one over the scale.
  engine::Tweens::KillTarget(&transform);
  transform.SetLocalScale(glm::vec3(1.6f));
  engine::Tweens::Scale(transform, 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetUnscaled();
  PlayClip(_tickAudioClip);
}

engine::Routine ScreenMenuBattleMode::Countdown() {
  co_await engine::NextFrame{};
  for (int digit = kFrom; digit >= 1; --digit) {
    ShowDigit(digit);
    co_await engine::WaitForSecondsRealtime{kStepSeconds};
  }
  _shown = 0;
  // Cleared before the action runs: if that hides this screen, OnHide finds no handle and doesn't
  // stop the routine it is being called from.
  _countdown = {};
  if (OnStartPlayAction) OnStartPlayAction();
}

}  // namespace hc::modes::battle
