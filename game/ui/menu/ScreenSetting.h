#pragma once
// The settings popup: sound, music and vibration switches (each saved at once), the privacy
// options and the games service (sign in, or the achievements once signed in). It pauses the game
// while it is up and gives back the state it found.
//
// Opened twice in a row, or with a real-time countdown changing the state under it, it must still
// give back the state the game was in before any settings were open: it remembers a state only
// when that is not Pause, and gives it back only while the state is still the Pause it set.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/base/StateGameEnum.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class RectTransform;
class Text;
class Toggle;
}  // namespace hc::engine

namespace hc::ui {

class ScreenSetting : public GUIScreen {
 public:
  struct Callbacks {
    std::function<void()> onShowAction = nullptr;
    std::function<void()> onHideAction = nullptr;
    // The game state; without them the popup pauses nothing.
    std::function<base::StateGameEnum()> onGetStateGameFunc = nullptr;
    std::function<void(base::StateGameEnum)> onSetStateGameAction = nullptr;
    // Starts a sign-in with the games service and reports its outcome; without it the popup asks
    // the service itself.
    std::function<void(std::function<void(bool)>)> onSignInAction = nullptr;
    // Shows the privacy options for the address; without it there is no privacy button.
    std::function<void(const std::string& url)> onPolicyAction = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Button> _privacyButton;
  engine::Handle<engine::Button> _singInServiceButton;
  engine::Handle<engine::Button> _singInServiceIosButton;
  std::string _privacyUrl;
  engine::Handle<engine::Toggle> _soundToggle;
  engine::Handle<engine::Toggle> _musicToggle;
  engine::Handle<engine::Toggle> _vibrationToggle;
  // The switch faces the player presses; each flips its toggle, which holds the state.
  engine::Handle<engine::Button> _soundButton;
  engine::Handle<engine::Button> _musicButton;
  engine::Handle<engine::Button> _vibrationButton;
  engine::Handle<engine::Text> _titleButtonConnect;
  std::string keyConnect = "SingIn";
  std::string keyGPG = "GPG";
  std::string _buttonClickAudioClip;
  // The card loses the privacy row at its bottom while there is no privacy button.
  engine::Handle<engine::RectTransform> _cardTransform;
  float _policyRowHeight = 0.0f;

  void Awake() override;
  void InitActions(Callbacks callbacks);
  void EnablePolicy(bool isNeed);
  void OnShow() override;
  void OnHide() override;
  void BackButton() override { Close(); }
  void OnApplicationFocus(bool hasFocus) override;
  ScreenButtons Buttons() const override;

  void Close();
  void Policy();
  void SingInService();
  void CheckSingIn();

  base::StateGameEnum LastStateGame() const { return _lastStateGame; }

 private:
  engine::Routine CheckSingInLater();
  bool IsSignedIn() const;

  Callbacks _callbacks;
  base::StateGameEnum _lastStateGame = base::StateGameEnum::Menu;
  bool _paused = false;
  bool _policyShown = true;
  engine::RoutineHandle _focusCheck;
};

}  // namespace hc::ui
