/*
 * Runs the end of a won mini-game. Init fills the labels and resets the one-time flags, and must
 * precede OnShow, which counts the win and starts the staged appearance. From there two
 * independent paths lead on: Unlock plays a video whose success calls UnlockSkin and keeps the
 * screen up, while NextLevel pays and leaves. What giving the outfit or taking its picture means
 * is left to the callbacks in Settings.
 */
#include "game/modes/minigames/ScreenMiniGameWin.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/core/GameManager.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/ui/screens/GUIController.h"

namespace hc::modes::minigames {
namespace {

void ShowLocalized(engine::Text* text, const std::string& key) {
  // An empty key leaves the label's present text alone instead of looking up nothing.
  if (!text || key.empty()) return;
  auto& table = localization::ZLocalizationManager::Instance();
  text->SetText("<b>" + table.GetLocalText(key) + "</b>");
  text->SetLanguage(table.CurrentLanguage());
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ScreenMiniGameWin::Awake() {
  if (engine::Button* next = _nextLevelButton.Get()) next->onClick.AddListener([this] { NextLevel(); });
  if (engine::Button* unlock = _unlockButton.Get()) unlock->onClick.AddListener([this] { Unlock(); });
  // Switched off and not just transparent, so the buttons cannot be pressed before Appear brings
  // them in. The back button does not depend on them: it calls NextLevel directly and pays even
  // while they are hidden.
  if (engine::CanvasGroup* buttons = _buttonCanvasGroup.Get()) buttons->GetGameObject().SetActive(false);
  SetGroup(_buttonCanvasGroup.Get(), 0.0f);
  SetGroup(_unlockCanvasGroup.Get(), 0.0f);
}

void ScreenMiniGameWin::SetGroup(engine::CanvasGroup* group, float alpha) {
  if (!group) return;
  // A running fade would overwrite the alpha set here on its next step.
  engine::Tweens::KillTarget(group);
  group->SetAlpha(alpha);
}

void ScreenMiniGameWin::Init(Settings settings) {
  // The settings are moved into the member first; the lines below must read the member, as the
  // parameter's strings and callbacks are emptied by the move.
  _settings = std::move(settings);
  _canUnlockSkin = _settings.showSkin;
  _skinUnlocked = false;
  _paid = false;
  SetActive(_skinTransform, _canUnlockSkin);
  SetActive(_noSkinTransform, !_canUnlockSkin);
  SetActive(_unlockedMark, false);
  if (engine::Button* unlock = _unlockButton.Get()) unlock->GetGameObject().SetActive(_canUnlockSkin);
  if (engine::Text* money = _addMoneyText.Get())
    money->SetText("<b>+" + std::to_string(_settings.reward) + "</b>");
  ShowLocalized(_titleText.Get(), kKeyTitleWin);
  ShowLocalized(_skinNameText.Get(), _settings.skinNameKey);
}

void ScreenMiniGameWin::OnShow() {
  // Counting happens on showing, not on leaving, so OnShow must run once per win: a second call
  // would level up and count again.
  profile::DataManager::Instance().LevelUpMiniGame();
  StartRoutine(Appear());
  PlayClip(_showAudioClip);
  if (services::FirebaseAnalytics::IsAwake())
    services::FirebaseAnalytics::Instance().SendLogEndMiniGame(_settings.typeMiniGame);
  auto& game = core::GameManager::Instance();
  game.SetCountCompleteLevel(game.CountCompleteLevel() + 1);
}

engine::Routine ScreenMiniGameWin::Appear() {
  co_await engine::NextFrame{};
  if (_canUnlockSkin) {
    // Without a picture function, or when it returns nothing, the image keeps what it had and the
    // offer still appears.
    if (engine::Image* picture = _skinPicture.Get(); picture && _settings.onTakePictureFunc)
      if (auto texture = _settings.onTakePictureFunc()) {
        picture->SetTexture(std::move(texture));
        picture->SetColor(glm::vec4(1.0f));
      }
    if (engine::CanvasGroup* offer = _unlockCanvasGroup.Get())
      engine::Tweens::Fade(*offer, 1.0f, kFadeSeconds).SetUnscaled();
    // With an offer, its fade takes 0.5 s of this 1.75 s hold, and the buttons are fully visible
    // 2.25 s after the offer began to appear. Without one, the buttons start right after the first
    // frame.
    co_await engine::WaitForSecondsRealtime{kOfferHoldSeconds};
  }
  if (engine::CanvasGroup* buttons = _buttonCanvasGroup.Get()) {
    buttons->GetGameObject().SetActive(true);
    engine::Tweens::Fade(*buttons, 1.0f, kFadeSeconds).SetUnscaled();
  }
}

void ScreenMiniGameWin::NextLevel() {
  if (_paid) return;
  // Set before the money and the callback, so a second press, or a call back into this method,
  // adds nothing: a reward of 50 pressed twice pays 50.
  _paid = true;
  PlayClip(_buttonClickAudioClip);
  profile::DataManager::Instance().AddMoney(_settings.reward);
  auto& game = core::GameManager::Instance();
  game.SetNeedSkipMenu(false);
  // Runs after the payment and before the screen is hidden and the menu loaded, so the callback
  // still finds the screen up and the money added.
  if (_settings.onNextLevelAction) _settings.onNextLevelAction();
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->HideScreen(*this);
  else
    Hide();
  game.LoadMenu();
}

void ScreenMiniGameWin::Unlock() {
  PlayClip(_buttonClickAudioClip);
  if (!_canUnlockSkin || _skinUnlocked) return;
  // The video can outlast this screen, for instance if the player goes on meanwhile. The callback
  // therefore holds a handle and checks it, where a captured this could dangle.
  engine::Handle<ScreenMiniGameWin> self(this);
  ads::RewardedVideoCallbacks video;
  video.onSuccess = [self] {
    if (ScreenMiniGameWin* screen = self.Get()) screen->UnlockSkin();
  };
  // A video that failed or was closed early is told by the ad system's own notice.
  ads::AdsService::Instance().ShowRewardedVideo(std::move(video));
}

void ScreenMiniGameWin::UnlockSkin() {
  // Checked again here because Unlock tests the flag before the video, not after: two videos
  // requested in a row could both succeed, and the outfit is given once.
  if (!_canUnlockSkin || _skinUnlocked) return;
  _skinUnlocked = true;
  if (_settings.onUnlockSkinAction) _settings.onUnlockSkinAction(_settings.unlockTypeSkin);
  if (engine::Button* unlock = _unlockButton.Get()) unlock->GetGameObject().SetActive(false);
  SetActive(_unlockedMark, true);
}

ui::ScreenButtons ScreenMiniGameWin::Buttons() const {
  return {{"nextLevelButton", _nextLevelButton.Get()}, {"unlockButton", _unlockButton.Get()}};
}

}  // namespace hc::modes::minigames
