/*
 * Runs the carve of one design. Init stores the configuration and callbacks and must come before
 * GenerateLevel, which asks a callback for the model and wires the model's events back here.
 * Broken pieces then arrive in GenerateMoney and the plate's strength in DisplayProgress, which
 * pass them on to the profile and the progress listeners. The end of the carve is forwarded to the
 * owner; the win effects wait for its call to WinLevel.
 */
#include "game/modes/creator/LevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/carving/level/LevelController.h"
#include "game/modes/creator/BaseCookieModel.h"
#include "game/profile/DataManager.h"

namespace hc::modes::creator {

void LevelController::Init(const LevelConfig& levelConfig, Callbacks callbacks) {
  _levelConfig = &levelConfig;
  _callbacks = std::move(callbacks);
  // Upgrade values are cached here, so a later upgrade counts once the matching Calculate method
  // runs again.
  if (_callbacks.onGetValueUpgradeFunc) {
    CalculateChangeError();
    CalculateAddMoney();
  }
}

bool LevelController::GenerateLevel(const profile::CreateCookieData* design) {
  if (!design) {
    engine::Log::Error("createCookieData == null");
    return false;
  }
  if (!_callbacks.onGetModelCookieFunc) {
    engine::Log::Error("OnGetModelCookieFunc == null");
    return false;
  }
  // The copy keeps the design steady through the model callback and SetLastCookie, even if the
  // pointer leads into data they change.
  const profile::CreateCookieData copy = *design;
  BaseCookieModel* model = _callbacks.onGetModelCookieFunc(copy);
  if (!model) {
    engine::Log::Error("model == null");
    return false;
  }
  if (model->OuterCount() == 0) {
    engine::Log::Error("model has no plate pieces to break");
    // The rejected model already exists, so it is hidden and destroyed here rather than left
    // behind.
    model->GetGameObject().SetActive(false);
    engine::GameObject::Destroy(&model->GetGameObject());
    return false;
  }
  model->GetTransform().SetParent(_worldTransform, false);
  model->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  model->ShowParts(true, true);
  // Set before the model's Init, so a progress report raised during it would already use this
  // model's win percentage.
  _currentCookieModel.Reset(model);
  model->Init({.onEndGameAction =
                   [this](bool win) {
                     if (_callbacks.onEndGameAction) _callbacks.onEndGameAction(win);
                   },
               .onGenerateMoneyAction = [this](const glm::vec3& p) { GenerateMoney(p); },
               .onDestroyPoolAction = _callbacks.onDestroyPoolAction,
               .onSpawnPoolFunc = _callbacks.onSpawnPoolFunc,
               .onProgressAction = [this](float current, float total) { DisplayProgress(current, total); },
               .onGetUpgradeHelperChanceErrorFunc = [this] { return HelperChanceError(); }});
  LevelReward = 0;
  profile::DataManager::Instance().SetLastCookie(copy);
  _progressListeners.Notify([](carving::IProgressListener& l) { l.OnProgressChange(0.0f); });
  _currentBaseCookie = copy._typeBaseCookie;
  return true;
}

// The coin effect needs a listener and a main camera; the money is added without them. It reaches
// the profile piece by piece, so a lost carve keeps what it earned.
void LevelController::GenerateMoney(const glm::vec3& position) {
  if (OnPlayCoinAction)
    if (engine::Camera* camera = engine::Camera::Main())
      OnPlayCoinAction(glm::vec2(camera->WorldToScreenPoint(position)));
  const glm::vec2 range = _levelConfig ? _levelConfig->_addMoney : glm::vec2(0.0f);
  const int money =
      carving::LevelController::PieceReward(_helperAddMoney, engine::Random::Range(range.x, range.y));
  LevelReward += money;
  profile::DataManager::Instance().AddMoney(money);
}

// With 80 of 200 left and a win at 75 percent, 0.6 is broken and the result is 0.6 / 0.75 = 0.8.
// The result is not capped: an empty plate gives about 1.33 here. The negated comparisons also
// catch NaN.
float LevelController::Progress(float currentStrength, float strength, float winPercent) {
  if (!(strength > 0.0f) || !std::isfinite(currentStrength)) return 1.0f;
  const float broken = 1.0f - std::clamp(currentStrength / strength, 0.0f, 1.0f);
  const float win = winPercent / 100.0f;
  if (!(win > 0.0f) || !std::isfinite(win)) return 1.0f;
  return broken / win;
}

void LevelController::DisplayProgress(float currentStrength, float strength) {
  const BaseCookieModel* model = _currentCookieModel.Get();
  // Without a model the whole plate counts as the goal.
  const float shown = Progress(currentStrength, strength, model ? model->WinPercent() : 100.0f);
  _progressListeners.Notify([shown](carving::IProgressListener& l) { l.OnProgressChange(shown); });
}

void LevelController::WinLevel() {
  for (engine::GameObject* effect : _effectsWinTransform)
    if (effect) effect->SetActive(true);
  if (!_effectsAudioClip.empty()) engine::Sound::PlayEffect(_effectsAudioClip);
}

void LevelController::OnChangeProgressListener(carving::IProgressListener* listener, bool isAdd) {
  _progressListeners.Change(listener, isAdd);
}

void LevelController::CalculateChangeError() {
  _helperChanceError = _callbacks.onGetValueUpgradeFunc
                           ? _callbacks.onGetValueUpgradeFunc(profile::TypeUpgradeEnum::ChanceError)
                           : 0.0f;
}

void LevelController::CalculateAddMoney() {
  // The cast drops the fraction, so an upgrade value of 2.9 adds 2.
  _helperAddMoney = _callbacks.onGetValueUpgradeFunc
                        ? static_cast<int>(_callbacks.onGetValueUpgradeFunc(profile::TypeUpgradeEnum::Money))
                        : 0;
}

}  // namespace hc::modes::creator
