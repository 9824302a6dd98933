/*
 * Ties the popup's buttons and toggles to the saved profile, the game state and the games service.
 * Awake attaches the listeners, InitActions hands over the owner's functions, and OnShow loads the
 * saved values before it pauses the game. A press on a switch travels from button to toggle to the
 * toggle's change listener, which saves it. OnShow and OnHide share _lastStateGame and _paused to
 * take the game state over and hand it back. The sign-in caption is worked out afresh on showing,
 * after a sign-in answer and after focus returns.
 */
#include "game/ui/menu/ScreenSetting.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/profile/DataManager.h"
#include "game/services/GameServiceManager.h"
#include "game/services/VibrationManager.h"
#include "game/ui/menu/MenuText.h"
#include "game/ui/screens/GUIController.h"

namespace hc::ui {
namespace {

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

// Null until the profile manager is awake, so each caller tests it: a switch flipped that early is
// not saved, and OnShow leaves the toggles as they were.
profile::DataManager* Data() {
  return profile::DataManager::IsAwake() ? &profile::DataManager::Instance() : nullptr;
}

}  // namespace

void ScreenSetting::Awake() {
  // One sign-in button on this platform; the privacy options only once someone can show them.
  SetShown(_singInServiceIosButton, false);
  EnablePolicy(false);
  SetShown(_singInServiceButton, true);
  if (engine::Button* b = _privacyButton.Get()) b->onClick.AddListener([this] { Policy(); });
  if (engine::Button* b = _closeButton.Get()) b->onClick.AddListener([this] { Close(); });
  for (engine::Button* b : {_singInServiceButton.Get(), _singInServiceIosButton.Get()})
    if (b) b->onClick.AddListener([this] { SingInService(); });
  // The face and its toggle are separate objects, so the listener keeps its own copy of the
  // toggle's handle and looks it up at each press.
  for (auto [button, toggle] : {std::pair{_soundButton, _soundToggle}, std::pair{_musicButton, _musicToggle},
                                std::pair{_vibrationButton, _vibrationToggle}})
    if (engine::Button* b = button.Get())
      b->onClick.AddListener([this, pressed = toggle] {
        PlayClip(_buttonClickAudioClip);
        if (engine::Toggle* t = pressed.Get()) t->SetIsOn(!t->IsOn());
      });
  if (engine::Toggle* t = _soundToggle.Get())
    t->onValueChanged.AddListener([](bool on) {
      if (auto* data = Data()) data->SetSoundValue(on ? 1.0f : 0.0f, true);
    });
  if (engine::Toggle* t = _musicToggle.Get())
    t->onValueChanged.AddListener([](bool on) {
      if (auto* data = Data()) data->SetMusicValue(on ? 1.0f : 0.0f, true);
    });
  if (engine::Toggle* t = _vibrationToggle.Get())
    t->onValueChanged.AddListener([](bool on) {
      if (auto* data = Data()) data->SetVibrationValue(on, true);
      // A pulse says it is on.
      if (on) services::VibrationManager::Vibrate();
    });
}

// May come after Awake has already hidden the privacy row; giving a policy action here brings it
// back.
void ScreenSetting::InitActions(Callbacks callbacks) {
  _callbacks = std::move(callbacks);
  EnablePolicy(static_cast<bool>(_callbacks.onPolicyAction));
}

// Asking for the row is not enough, a policy action must exist too. The height changes only when
// visibility flips, so repeated calls cannot shrink the card twice. _policyShown starts true
// because the card is built with the row: with a row height of 90, Awake takes 90 off and
// InitActions with an action adds 90 again.
void ScreenSetting::EnablePolicy(bool isNeed) {
  const bool shown = isNeed && _callbacks.onPolicyAction;
  SetShown(_privacyButton, shown);
  if (shown == _policyShown) return;
  _policyShown = shown;
  if (engine::RectTransform* card = _cardTransform.Get())
    card->SetSizeDelta(card->SizeDelta() + glm::vec2(0.0f, shown ? _policyRowHeight : -_policyRowHeight));
}

void ScreenSetting::OnShow() {
  if (auto* data = Data()) {
    // Set without notifying, since the change listeners would write the values just read back to
    // the profile and pulse the vibration on every opening.
    if (engine::Toggle* t = _soundToggle.Get()) t->SetIsOnWithoutNotify(data->SoundValue() > 0.0f);
    if (engine::Toggle* t = _musicToggle.Get()) t->SetIsOnWithoutNotify(data->MusicValue() > 0.0f);
    if (engine::Toggle* t = _vibrationToggle.Get()) t->SetIsOnWithoutNotify(data->Vibration());
  }
  if (_callbacks.onShowAction) _callbacks.onShowAction();
  CheckSingIn();
  // Pausing needs both functions: without the getter there is no state to give back. It comes last
  // so that this early return skips nothing else.
  if (!_callbacks.onGetStateGameFunc || !_callbacks.onSetStateGameAction) return;
  const base::StateGameEnum state = _callbacks.onGetStateGameFunc();
  // Shown again while up, the state is our own Pause: the one to give back is kept.
  if (state == base::StateGameEnum::Pause) return;
  // Opened from Menu, this keeps Menu and sets Pause. If the game was already paused by someone
  // else, _paused stays false and OnHide leaves that pause alone.
  _lastStateGame = state;
  _paused = true;
  _callbacks.onSetStateGameAction(base::StateGameEnum::Pause);
}

void ScreenSetting::OnHide() {
  StopRoutine(_focusCheck);
  if (_paused && _callbacks.onGetStateGameFunc && _callbacks.onSetStateGameAction &&
      _callbacks.onGetStateGameFunc() == base::StateGameEnum::Pause)
    _callbacks.onSetStateGameAction(_lastStateGame);
  // Something else moved the state on meanwhile: it is theirs now.
  _paused = false;
  // Called after the state is given back, so the owner's handler already sees the restored one.
  if (_callbacks.onHideAction) _callbacks.onHideAction();
}

// The close button and the back key both end here. The click sounds even when the popup is already
// hidden, but hiding is then skipped.
void ScreenSetting::Close() {
  PlayClip(_buttonClickAudioClip);
  if (!IsShowed()) return;
  if (GUIController* screens = GUIController::Current())
    screens->HideScreen(*this);
  else
    Hide();
}

void ScreenSetting::Policy() {
  PlayClip(_buttonClickAudioClip);
  if (_callbacks.onPolicyAction) _callbacks.onPolicyAction(_privacyUrl);
}

bool ScreenSetting::IsSignedIn() const {
  return services::GameServiceManager::IsAwake() &&
         services::GameServiceManager::Instance().IsAuthenticated();
}

void ScreenSetting::SingInService() {
  PlayClip(_buttonClickAudioClip);
  if (IsSignedIn()) {
    services::GameServiceManager::Instance().ShowAchievementsUI();
    return;
  }
  // The answer may come after the popup is gone.
  engine::Handle<ScreenSetting> self(this);
  // The reported outcome is ignored; CheckSingIn asks the service itself, so the caption follows
  // the real state.
  auto done = [self](bool) {
    if (ScreenSetting* live = self.Get()) live->CheckSingIn();
  };
  if (_callbacks.onSignInAction)
    _callbacks.onSignInAction(done);
  else
    services::GameServiceManager::Instance().Authenticate(false, done);
}

void ScreenSetting::CheckSingIn() {
  if (engine::Text* caption = _titleButtonConnect.Get())
    caption->SetText(MenuText::Get(IsSignedIn() ? keyGPG : keyConnect));
}

void ScreenSetting::OnApplicationFocus(bool hasFocus) {
  // Back from the platform's own sign-in screens the answer may take a moment to settle.
  if (!hasFocus || !GetGameObject().ActiveInHierarchy()) return;
  // Restarts the wait, so leaving and returning quickly ends in one check, a second after the last
  // return.
  StopRoutine(_focusCheck);
  _focusCheck = StartRoutine(CheckSingInLater());
}

engine::Routine ScreenSetting::CheckSingInLater() {
  // Real time, so the wait does not depend on game time while the popup holds the game paused.
  co_await engine::WaitForSecondsRealtime{1.0f};
  CheckSingIn();
}

ScreenButtons ScreenSetting::Buttons() const {
  return {{"closeButton", _closeButton.Get()},
          {"privacyButton", _privacyButton.Get()},
          {"singInServiceButton", _singInServiceButton.Get()},
          {"soundButton", _soundButton.Get()},
          {"musicButton", _musicButton.Get()},
          {"vibrationButton", _vibrationButton.Get()}};
}

}  // namespace hc::ui
