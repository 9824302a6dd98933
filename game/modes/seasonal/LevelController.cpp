/*
 * Chooses a holiday level, builds its cookie and handles what the cookie reports during play. Init
 * picks the index, reads the upgrade values and ends in GenerateLevel, which hands the cookie its
 * callbacks. Through these, broken pieces arrive at GenerateMoney, strength changes at
 * DisplayProgress, and the result goes on to the owner's callback. The level choice and the reward
 * for a piece come from the main mode's controller, so a change there also changes the holiday
 * modes.
 */
#include "game/modes/seasonal/LevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SaturatingCast.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "game/carving/level/LevelController.h"
#include "game/profile/DataManager.h"

namespace hc::modes::seasonal {

int LevelController::ChooseIndex(int levelCount, int minRandom, int lastLevel) {
  // The main mode's rule is the same; its guard of the empty tail is the one wanted here too.
  return carving::LevelController::ChooseIndex(levelCount, minRandom, lastLevel);
}

// Scales the broken share so that 1 means the win threshold is reached. With 40 of 100 strength
// left and a win percent of 80, broken is 0.6 and the result 0.6 / 0.8 = 0.75. It is not capped:
// with nothing left it would be 1.25.
float LevelController::ShownProgress(float currentStrength, float strength, float winPercent) {
  const float broken = strength > 0.0f ? 1.0f - std::clamp(currentStrength / strength, 0.0f, 1.0f) : 1.0f;
  const float win = winPercent / 100.0f;
  // Written as a negated comparison so that a NaN percent is caught along with zero and negative
  // ones. These cases count as full progress and avoid a division by zero.
  if (!(win > 0.0f) || !std::isfinite(broken)) return 1.0f;
  return broken / win;
}

void LevelController::Init(const LevelConfig& levelConfig, int lastLevel, bool initEffects,
                           Callbacks callbacks) {
  _levelConfig = levelConfig;
  _callbacks = std::move(callbacks);
  _initEffects = initEffects;
  const int n = static_cast<int>(_levelConfig._levelsData.size());
  const int m = _levelConfig._minRandom;
  // Logged only once the player is past the list and the repeat index matters. With 5 levels and a
  // repeat index of 5, a last level of 2 logs nothing and a last level of 5 does.
  if (n > 0 && (m < 0 || m >= n) && lastLevel >= n)
    engine::Log::Error("Holiday levels repeat from index " + std::to_string(m) + " of " + std::to_string(n) +
                       " levels; the last level repeats instead");
  const int index = ChooseIndex(n, m, lastLevel);
  // Leaves before the current level is replaced, so no cookie is built from an empty list.
  if (index < 0) {
    engine::Log::Error("Holiday level list has no levels");
    return;
  }
  _currentIndexLevel = index;
  _levelData = _levelConfig._levelsData[static_cast<std::size_t>(index)];
  // Both upgrade values are read before the cookie exists, because its callbacks use them as soon
  // as it starts to report.
  CalculateChangeError();
  CalculateAddMoney();
  GenerateLevel();
}

void LevelController::GenerateLevel() {
  engine::GameObject* made = engine::Templates::Instantiate(_levelData._cookieModel, _worldTransform);
  // A template that cannot be made and one without a cookie component end in the same error below.
  carving::CookieModel* cookie = made ? made->GetComponent<carving::CookieModel>() : nullptr;
  if (!cookie) {
    engine::Log::Error("Cookie template has no cookie: " + _levelData._cookieModel);
    return;
  }
  // Stored before the cookie's Init, so a callback fired during that call already finds the
  // current cookie.
  _currentCookieModel.Reset(cookie);
  // The end callback is read from _callbacks when it fires, but the two pool callbacks are passed
  // on as they are now. Replacing _callbacks later would not change those two for this cookie.
  cookie->Init({.onEndGameAction =
                    [this](bool win) {
                      if (_callbacks.onEndGameAction) _callbacks.onEndGameAction(win);
                    },
                .onGenerateMoneyAction = [this](const glm::vec3& p) { GenerateMoney(p); },
                .onDestroyPoolAction = _callbacks.onDestroyPoolAction,
                .onSpawnPoolFunc = _callbacks.onSpawnPoolFunc,
                .onProgressAction = [this](float current, float total) { DisplayProgress(current, total); },
                .onGetUpgradeHelperChanceErrorFunc = [this] { return HelperChanceError(); }},
               _levelData._winPercent, _levelData._lossPercent);
  if (_initEffects) cookie->InitEffects();
  // Reset after the cookie is set up, so the tally starts at zero for the new level whatever
  // happened during setup.
  LevelReward = 0;
}

// The coin effect needs a listener and a main camera, but the money is paid without them. It goes
// to the profile at once, and LevelReward only keeps the tally, so adding LevelReward to the
// profile later would pay twice.
void LevelController::GenerateMoney(const glm::vec3& position) {
  if (OnPlayCoinAction)
    if (engine::Camera* camera = engine::Camera::Main())
      OnPlayCoinAction(glm::vec2(camera->WorldToScreenPoint(position)));
  const glm::vec2 range = _levelConfig._addMoney;
  const int money =
      carving::LevelController::PieceReward(_helperAddMoney, engine::Random::Range(range.x, range.y));
  AddReward(money);
  profile::DataManager::Instance().AddMoney(money);
}

void LevelController::DisplayProgress(float currentStrength, float strength) {
  if (_progressListeners.Empty()) return;
  const float shown = ShownProgress(currentStrength, strength, _levelData._winPercent);
  _progressListeners.Notify([shown](carving::IProgressListener& l) { l.OnProgressChange(shown); });
}

void LevelController::WinLevel() {
  // Empty slots in the effect list are skipped, and the sound does not depend on there being any
  // effect.
  for (engine::GameObject* effect : _effectsWinTransform)
    if (effect) effect->SetActive(true);
  if (!_effectsAudioClip.empty()) engine::Sound::PlayEffect(_effectsAudioClip);
}

void LevelController::AddReward(int addMoney) {
  // Added as double because an int sum could overflow before the cast sees it: 2147483647 + 10 is
  // exact in double and is then held at the int limit.
  LevelReward = engine::SaturatingCast<int>(static_cast<double>(LevelReward) + addMoney);
}

void LevelController::AddProgressListener(carving::IProgressListener* listener) {
  _progressListeners.Add(listener);
}

void LevelController::RemoveProgressListener(carving::IProgressListener* listener) {
  _progressListeners.Remove(listener);
}

void LevelController::OnChangeProgressListener(carving::IProgressListener* listener, bool isAdd) {
  _progressListeners.Change(listener, isAdd);
}

// Without the upgrade callback the value from before stays in place; the money bonus below follows
// the same rule.
void LevelController::CalculateChangeError() {
  if (_callbacks.onGetValueUpgradeFunc)
    _helperChanceError = _callbacks.onGetValueUpgradeFunc(profile::TypeUpgradeEnum::ChanceError);
}

void LevelController::CalculateAddMoney() {
  if (_callbacks.onGetValueUpgradeFunc)
    _helperAddMoney =
        engine::SaturatingCast<int>(_callbacks.onGetValueUpgradeFunc(profile::TypeUpgradeEnum::Money));
}

}  // namespace hc::modes::seasonal
