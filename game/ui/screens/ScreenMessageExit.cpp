/*
 * Runs the quit popup together with the time-scale request that freezes the game behind it.
 * EndEffect takes the request at scale 0 and keeps its id in _pause; OnHide and OnDestroy both
 * hand it back through ReleasePause. The no button, the close button and the back key meet in
 * ClosePopup, while yes goes to ExitGame.
 */
#include "game/ui/screens/ScreenMessageExit.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/ui/screens/GUIController.h"

namespace hc::ui {

void ScreenMessageExit::Awake() {
  if (closeButton) closeButton->onClick.AddListener([this] { ClosePopup(); });
  if (noButton) noButton->onClick.AddListener([this] { ClosePopup(); });
  if (yesButton) yesButton->onClick.AddListener([this] { ExitGame(); });
}

// Covers a popup destroyed while still open; after an ordinary hide _pause is already kNone and
// this does nothing.
void ScreenMessageExit::OnDestroy() {
  ReleasePause();
}

void ScreenMessageExit::ClosePopup() {
  PlayClip(buttonClickAudioClip);
  if (GUIController* controller = GUIController::Current())
    controller->HideScreen<ScreenMessageExit>();
  else
    Hide();
}

void ScreenMessageExit::ExitGame() {
  PlayClip(buttonClickAudioClip);
  engine::Application::Quit();
}

void ScreenMessageExit::EndEffect() {
  PlayClip(openScreenAudioClip);
  // Opened again while already open: one pause is enough, and a second would outlive the first
  // release.
  if (IsPausing() || !engine::Engine::Exists()) return;
  _pause = engine::Engine::Current().TimeScales().Request(*this, 0.0f);
}

void ScreenMessageExit::OnHide() {
  ReleasePause();
}

void ScreenMessageExit::BackButton() {
  ClosePopup();
}

ScreenButtons ScreenMessageExit::Buttons() const {
  return {{"closeButton", closeButton.Get()}, {"yesButton", yesButton.Get()}, {"noButton", noButton.Get()}};
}

void ScreenMessageExit::ReleasePause() {
  if (!IsPausing()) return;
  if (engine::Engine::Exists()) engine::Engine::Current().TimeScales().Release(_pause);
  // Forgotten even when the engine is already gone, so IsPausing() turns false and a second call
  // returns at once.
  _pause = engine::TimeScaleOwner::kNone;
}

}  // namespace hc::ui
