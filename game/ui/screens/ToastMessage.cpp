/*
 * Plays a text notice from one tween that runs from 0 to the notice's whole length in seconds.
 * ShowCustom finds the toast and calls Play, which shows the screen and starts the tween;
 * SetProgress turns the elapsed seconds into an alpha. Completion hides the screen, and OnHide
 * stops a run that was cut short.
 */
#include "game/ui/screens/ToastMessage.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/GUIController.h"

namespace hc::ui {

void ToastMessage::ShowCustom(const std::string& text) {
  ToastMessage* toast = nullptr;
  if (GUIController* controller = GUIController::Current()) toast = controller->FoundScreen<ToastMessage>();
  // Covers a scene without a controller and a toast the controller doesn't know.
  if (!toast && engine::Engine::Exists()) toast = engine::FindObjectOfType<ToastMessage>(true);
  if (!toast) {
    engine::Log::Warning("ToastMessage: no toast in this scene for \"" + text + "\"");
    return;
  }
  toast->Play(text);
}

ToastMessage::ToastMessage() {
  guiLayer = ScreenLayer::Message;
  ignoreLastScreen = true;
}

void ToastMessage::Awake() {
  if (!canvasGroup) canvasGroup.Reset(GetComponent<engine::CanvasGroup>());
  if (!canvasGroup) canvasGroup.Reset(&GetGameObject().AddComponent<engine::CanvasGroup>());
  // A notice never stands between the finger and what is under it.
  canvasGroup->SetBlocksRaycasts(false);
  canvasGroup->SetInteractable(false);
}

void ToastMessage::OnHide() {
  // Put away early (a scene's HideAll): the notice's clock stops with it.
  _run.Kill();
}

float ToastMessage::Alpha() const {
  return canvasGroup ? canvasGroup->Alpha() : 0.0f;
}

void ToastMessage::Play(const std::string& text) {
  // Without this the earlier notice's tween would go on and its completion would hide the new text
  // too soon.
  _run.Kill();
  if (_messageText) _messageText->SetText(text);
  if (GUIController* controller = GUIController::Current())
    controller->ShowScreen(*this, false);
  else
    Show();
  constexpr float total = kFadeInSeconds + kHoldSeconds + kFadeOutSeconds;
  // Puts _elapsed, the tween's starting value, back to 0 and makes the notice transparent before
  // the first step.
  SetProgress(0.0f);
  // One clock for the whole notice, so its three phases can't drift apart.
  _run = engine::Tweens::Float(
             this, [this] { return _elapsed; }, [this](float t) { SetProgress(t); }, total, total)
             .SetEase(engine::Ease::Linear)
             .SetUnscaled()
             .OnComplete([this] {
               _run = engine::Tween();  // over: OnHide has nothing left to stop
               if (GUIController* controller = GUIController::Current())
                 controller->HideScreen(*this);
               else
                 Hide();
             });
}

void ToastMessage::SetProgress(float seconds) {
  _elapsed = seconds;
  float alpha = 1.0f;
  if (seconds < kFadeInSeconds)
    alpha = seconds / kFadeInSeconds;
  else if (seconds > kFadeInSeconds + kHoldSeconds)
    alpha = 1.0f - (seconds - kFadeInSeconds - kHoldSeconds) / kFadeOutSeconds;
  if (canvasGroup) canvasGroup->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

}  // namespace hc::ui
