/*
 * Builds the cookie for the current target and links it to the clock, the money and the progress
 * listeners. Init chooses the level data, reads the upgrade values and calls GenerateLevel, which
 * gives the cookie callbacks into this object. From then on broken pieces arrive in GenerateMoney,
 * progress in DisplayProgress, and the end of the level, by cookie or by clock, goes to the
 * owner's onEndGameAction. The clock is only prepared here; StartTimer sets it going.
 */
#include "game/modes/sticker/StickerLevelController.h"

#include <algorithm>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/carving/level/LevelController.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"

namespace hc::modes::sticker {

void StickerLevelController::Init(const StickerLevelConfig& levelConfig, const StickerConfig& stickerConfig,
                                  Callbacks callbacks) {
  _levelConfig = &levelConfig;
  _stickerConfig = &stickerConfig;
  _callbacks = std::move(callbacks);
  // Taken once, so the picture and the granted sticker stay the same for the whole level even if
  // the profile's target changes.
  _currentTypeCookieSticker = profile::DataManager::Instance().GetCurrentUnlockingSticker();
  // This points into levelConfig's vector, so the list must not change while the level is in use.
  _levelData = levelConfig.Find(_currentTypeCookieSticker);
  if (!_levelData && !levelConfig._levelsData.empty()) {
    engine::Log::Warning("[Sticker Level] no level for sticker " +
                         std::to_string(_currentTypeCookieSticker + 1) + ": a random one");
    const int count = static_cast<int>(levelConfig._levelsData.size());
    // The clamp keeps the index valid even if Range returns its upper bound.
    _levelData = &levelConfig._levelsData[static_cast<std::size_t>(
        std::clamp(engine::Random::Range(0, count), 0, count - 1))];
  }
  // The upgrade values are read before the cookie exists, since its callbacks use them.
  CalculateChangeError();
  CalculateAddMoney();
  GenerateLevel();
}

void StickerLevelController::GenerateLevel() {
  if (!_levelData) {
    engine::Log::Error("[Sticker Level] the level list is empty");
    return;
  }
  engine::GameObject* made = engine::Templates::Instantiate(_levelData->_cookieModel, _worldTransform);
  carving::CookieModel* cookie = made ? made->GetComponent<carving::CookieModel>() : nullptr;
  if (!cookie) {
    engine::Log::Error("Cookie template has no cookie: " + _levelData->_cookieModel);
    return;
  }
  _cookie.Reset(cookie);
  // The cookie's callbacks capture this object, so it must outlive any call the cookie makes. The
  // two pool functions are handed over as copies, while the end action is looked up in _callbacks
  // on each call.
  cookie->Init({.onEndGameAction =
                    [this](bool win) {
                      if (_callbacks.onEndGameAction) _callbacks.onEndGameAction(win);
                    },
                .onGenerateMoneyAction = [this](const glm::vec3& p) { GenerateMoney(p); },
                .onDestroyPoolAction = _callbacks.onDestroyPoolAction,
                .onSpawnPoolFunc = _callbacks.onSpawnPoolFunc,
                .onProgressAction = [this](float current, float total) { DisplayProgress(current, total); },
                .onGetUpgradeHelperChanceErrorFunc = [this] { return HelperChanceError(); }},
               _levelData->_winPercent, _levelData->_lossPercent);
  cookie->InitEffects();
  LevelReward = 0;
  // Running out of time ends the level through the same action as a loss on the cookie, so the
  // owner must expect more than one end call.
  _timer.Reset(_levelData->_timer, [this] {
    if (_callbacks.onEndGameAction) _callbacks.onEndGameAction(false);
  });
}

void StickerLevelController::Update() {
  _timer.Tick(engine::Time::DeltaTime(), core::GameManager::Instance().CurrentStateGame());
}

void StickerLevelController::GenerateMoney(const glm::vec3& position) {
  // The flying coin is only for show: with no handler or no main camera the money is still paid.
  if (OnPlayCoinAction)
    if (engine::Camera* camera = engine::Camera::Main())
      OnPlayCoinAction(glm::vec2(camera->WorldToScreenPoint(position)));
  const glm::vec2 range = _levelConfig ? _levelConfig->_addMoney : glm::vec2(0.0f);
  const int money =
      carving::LevelController::PieceReward(_helperAddMoney, engine::Random::Range(range.x, range.y));
  // The profile is paid piece by piece, so a lost level keeps what it earned; LevelReward only
  // totals this level.
  LevelReward += money;
  profile::DataManager::Instance().AddMoney(money);
}

void StickerLevelController::DisplayProgress(float currentStrength, float strength) {
  // A cookie without plate pieces has nothing left to break; no division by its zero count.
  const float progress = strength > 0.0f ? 1.0f - std::clamp(currentStrength / strength, 0.0f, 1.0f) : 1.0f;
  // Progress is scaled so that the win threshold reads as a full bar. With 30 of 100 left and a
  // threshold of 98 percent, 0.70 / 0.98 gives about 0.71; with 2 left it gives 1. A fully cleared
  // cookie gives about 1.02, so listeners can receive slightly more than 1.
  const float win = _levelData ? _levelData->_winPercent / 100.0f : 1.0f;
  const float shown = win > 0.0f ? progress / win : 1.0f;
  _progressListeners.Notify([shown](carving::IProgressListener& l) { l.OnProgressChange(shown); });
}

void StickerLevelController::WinLevel() {
  for (engine::GameObject* effect : _effectsWinTransform)
    if (effect) effect->SetActive(true);
  if (!_effectsAudioClip.empty()) engine::Sound::PlayEffect(_effectsAudioClip);
}

void StickerLevelController::OnChangeProgressListener(carving::IProgressListener* listener, bool isAdd) {
  _progressListeners.Change(listener, isAdd);
}

void StickerLevelController::CalculateChangeError() {
  _helperChanceError = _callbacks.onGetValueUpgradeFunc
                           ? _callbacks.onGetValueUpgradeFunc(profile::TypeUpgradeEnum::ChanceError)
                           : 0.0f;
}

void StickerLevelController::CalculateAddMoney() {
  // The cast drops the fraction, so an upgrade value of 2.9 adds 2.
  _helperAddMoney = _callbacks.onGetValueUpgradeFunc
                        ? static_cast<int>(_callbacks.onGetValueUpgradeFunc(profile::TypeUpgradeEnum::Money))
                        : 0;
}

std::string StickerLevelController::GetUnlockSticker() const {
  if (!_stickerConfig) return {};
  // Looks up the target, not the level's own sticker, so a randomly chosen level still shows the
  // picture that a win grants.
  const auto* entry = _stickerConfig->Find(_currentTypeCookieSticker);
  return entry ? entry->_stickerSprite : std::string{};
}

}  // namespace hc::modes::sticker
