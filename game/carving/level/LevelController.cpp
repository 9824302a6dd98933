/*
 * Runs one carving level: picks it by the profile's last level, makes its cookie, and ties the
 * cookie's reports to money, progress and the level's end. Init makes the cookie at once, while
 * InitStaged makes it under an inactive holder and leaves the rest to FinishStagedLevel; both end
 * in WireCookie. ChooseLevel has to come first, because it stores the level data and callbacks
 * that the wiring uses. The tutorial, index 0, differs in that its money is held back until the
 * win and a loss builds the cookie again.
 */
#include "game/carving/level/LevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SaturatingCast.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "game/carving/CookiePart.h"
#include "game/carving/level/IProgressListener.h"
#include "game/profile/DataManager.h"
#include "game/util/Invoker.h"

namespace hc::carving {

// Plays the list through once, then goes round the indices from m to n - 1. With n = 5 and m = 2,
// a lastLevel of 4 gives 4, 5 gives 2, 7 gives 4 and 8 gives 2 again. An empty list gives -1, and
// a negative lastLevel counts as 0.
int LevelController::ChooseIndex(int n, int m, int lastLevel) {
  if (n <= 0) return -1;
  lastLevel = std::max(lastLevel, 0);
  if (lastLevel < n) return lastLevel;
  // A repeating block needs 0 <= M < N; a broken config repeats the last level rather than divide
  // by zero.
  if (m < 0 || m >= n) m = n - 1;
  return m + (lastLevel - n) % (n - m);
}

bool LevelController::ChooseLevel(const LevelConfig& levelConfig, Callbacks callbacks) {
  _levelConfig = levelConfig;
  OnEndGameAction = std::move(callbacks.onEndGameAction);
  OnSetSkinMaterialAction = std::move(callbacks.onSetSkinMaterialAction);
  OnUpdateCookieSkinMaterialAction = std::move(callbacks.onUpdateCookieSkinMaterialAction);
  OnDestroyPoolAction = std::move(callbacks.onDestroyPoolAction);
  OnSpawnPoolFunc = std::move(callbacks.onSpawnPoolFunc);
  OnGetValueUpgradeFunc = std::move(callbacks.onGetValueUpgradeFunc);

  const int n = static_cast<int>(_levelConfig._levelsData.size());
  const int m = _levelConfig._minRandom;
  // ChooseIndex mends this without a word, so the message is logged here, even while the player is
  // still on the first pass through the list.
  if (n > 0 && (m < 0 || m >= n))
    engine::Log::Error("Level config repeats from index " + std::to_string(m) + " of " + std::to_string(n) +
                       " levels; the last level repeats instead");
  const int index = ChooseIndex(n, m, profile::DataManager::Instance().LastLevel());
  if (index < 0) {
    engine::Log::Error("Level config has no levels");
    return false;
  }
  _currentIndexLevel = index;
  _levelData = _levelConfig._levelsData[static_cast<size_t>(index)];
  // A list that repeats from index 0 brings the tutorial, with its own rules for money and losing,
  // round again.
  _isTutor = index == 0;
  // Both read their upgrade through OnGetValueUpgradeFunc, so they must come after it has been
  // stored above.
  CalculateChangeError();
  CalculateAddMoney();
  return true;
}

void LevelController::Init(const LevelConfig& levelConfig, Callbacks callbacks) {
  if (ChooseLevel(levelConfig, std::move(callbacks))) GenerateLevel();
}

void LevelController::InitStaged(const LevelConfig& levelConfig, Callbacks callbacks) {
  if (!ChooseLevel(levelConfig, std::move(callbacks))) return;
  // Made under an inactive holder, the pieces neither wake nor join the physics world yet.
  engine::GameObject& holder = engine::GameObject::Create("CookieStage", _worldTransform);
  holder.SetActive(false);
  _stageHolder.Reset(&holder);
  _stagedCookie.Reset(engine::Templates::Instantiate(_levelData._cookieModel, &holder.GetTransform()));
  // With no cookie made there is nothing to wait for: the holder is removed and the error logged
  // right away.
  if (!_stagedCookie) FinishStagedLevel();
}

void LevelController::FinishStagedLevel() {
  // No holder means no stage is pending, so a second call, or a call after plain Init, does
  // nothing.
  if (!_stageHolder) return;
  engine::GameObject* made = _stagedCookie.Get();
  // Where Init would have made it; the move wakes every piece.
  if (made) made->GetTransform().SetParent(_worldTransform, false);
  // The cookie has to be moved out before this, so that it is no longer a child of the holder
  // being destroyed.
  engine::GameObject::Destroy(_stageHolder.Get());
  _stageHolder.Reset();
  _stagedCookie.Reset();
  WireCookie(made);  // says so when nothing was made
}

// Makes the same choice as ChooseLevel without touching the controller's state. It prepares the
// right template only if the profile's last level does not change before the level is started.
void LevelController::PrepareLevel(const LevelConfig& levelConfig) {
  const int index = ChooseIndex(static_cast<int>(levelConfig._levelsData.size()), levelConfig._minRandom,
                                profile::DataManager::Instance().LastLevel());
  if (index >= 0)
    engine::Templates::Prepare(levelConfig._levelsData[static_cast<size_t>(index)]._cookieModel);
}

void LevelController::InitActions(std::function<void()> onActivateInputAction,
                                  std::function<void()> onDisableInputAction) {
  OnActivateInputAction = std::move(onActivateInputAction);
  OnDisableInputAction = std::move(onDisableInputAction);
}

void LevelController::InitUIActions(std::function<void()> onShowFailTutorAction) {
  OnShowFailTutorAction = std::move(onShowFailTutorAction);
}

void LevelController::GenerateLevel() {
  WireCookie(engine::Templates::Instantiate(_levelData._cookieModel, _worldTransform));
}

void LevelController::WireCookie(engine::GameObject* made) {
  CookieModel* cookie = made ? made->GetComponent<CookieModel>() : nullptr;
  // On this path the current cookie, the reward and the end flag keep their earlier values.
  if (!cookie) {
    engine::Log::Error("Cookie template has no cookie: " + _levelData._cookieModel);
    return;
  }
  _currentCookieModel.Reset(cookie);
  // The lambdas hold a bare this, so the cookie must not call them once the controller is gone.
  cookie->Init({.onEndGameAction = [this](bool win) { EndLevel(win); },
                .onGenerateMoneyAction = [this](const glm::vec3& p) { GenerateMoney(p); },
                .onDestroyPoolAction = OnDestroyPoolAction,
                .onSpawnPoolFunc = OnSpawnPoolFunc,
                .onProgressAction = [this](float current, float total) { DisplayProgress(current, total); },
                .onGetUpgradeHelperChanceErrorFunc = [this] { return HelperChanceError(); }},
               _levelData._winPercent, _levelData._lossPercent);
  if (OnSetSkinMaterialAction) OnSetSkinMaterialAction(cookie->MaterialPathConfig());
  // Each newly wired cookie starts from zero, so what a lost tutorial try had gathered is not paid
  // on a later win.
  LevelReward = 0;
  _isEndLevel = false;
}

void LevelController::GenerateMoney(const glm::vec3& position) {
  // The position serves only the coin effect; without a camera or a listener the money is still
  // counted.
  if (OnPlayCoinAction)
    if (engine::Camera* camera = engine::Camera::Main())
      OnPlayCoinAction(glm::vec2(camera->WorldToScreenPoint(position)));
  const glm::vec2 range = _levelConfig._addMoney;
  const int money = PieceReward(_helperAddMoney, engine::Random::Range(range.x, range.y));
  // Added as doubles, since two ints near the limit would overflow before the cast could hold them
  // back.
  LevelReward = engine::SaturatingCast<int>(static_cast<double>(LevelReward) + money);
  // Three tutorial pieces worth 10 each only raise LevelReward to 30, which EndLevel pays on the
  // win. In other levels each piece is paid here, so EndLevel must not pay the total again.
  if (!_isTutor) profile::DataManager::Instance().AddMoney(money);
}

// The roll loses its fraction before it is added: an upgrade of 2 and a roll of 3.9 pay 5.
int LevelController::PieceReward(int helperAddMoney, float roll) {
  // Summed wide and saturated: a reward of 3e9 from a hand-made list has no int value, and a
  // plain conversion turned it into a debt.
  return engine::SaturatingCast<int>(static_cast<double>(helperAddMoney) +
                                     std::trunc(static_cast<double>(roll)));
}

void LevelController::EndLevel(bool isWin) {
  // The cookie reports an end after every hit past its threshold; the level ends on the first.
  // Each later report paid the tutorial's reward again.
  if (_isEndLevel) return;
  if (_isTutor) {
    // A lost tutorial returns before the end flag is set, so the level stays open for the next
    // try; repeated loss reports are stopped by _isRegenerate.
    if (!isWin) {
      RegenerateLevel();
      return;
    }
    profile::DataManager::Instance().AddMoney(LevelReward);
  }
  // Set before the callback runs, so a report that arrives from inside it is ignored.
  _isEndLevel = true;
  if (OnEndGameAction) OnEndGameAction(isWin);
}

void LevelController::RegenerateLevel() {
  if (_isRegenerate) return;
  _isRegenerate = true;
  if (OnShowFailTutorAction) OnShowFailTutorAction();
  if (OnDisableInputAction) OnDisableInputAction();
  // Sent straight to the listeners, because DisplayProgress is silent while _isRegenerate is set.
  _progressListeners.Notify([](IProgressListener& l) { l.OnProgressChange(0); });
  // The delayed call may outlive this object, so it carries a handle to look up instead of a bare
  // pointer.
  engine::Handle<LevelController> self(this);
  util::Invoker::InvokeDelayed(
      [self] {
        LevelController* controller = self.Get();
        if (!controller) return;  // the scene went away first
        if (CookieModel* cookie = controller->_currentCookieModel.Get())
          engine::GameObject::Destroy(&cookie->GetGameObject());
        controller->GenerateLevel();
        if (controller->OnActivateInputAction) controller->OnActivateInputAction();
        // Cleared last, so progress reported while the new cookie is being wired is dropped as
        // well.
        controller->_isRegenerate = false;
      },
      _timeRegenerate);
}

// Turns the strength left into a share of what the win needs. With 60 of 100 left and a win at 80
// %, progress is 0.4 and 0.4 / 0.8 shows 0.5. The result is not capped at 1: carving on to nothing
// left would show 1.25, so listeners must accept more than a full bar.
void LevelController::DisplayProgress(float currentStrength, float strength) {
  // Late reports from the cookie about to be replaced would overwrite the zero already shown.
  if (_isRegenerate) return;
  // A cookie without plate pieces or a level won at 0 % has nothing left to show: the bar is full
  // (never NaN or infinite).
  const float left = strength > 0.0f ? currentStrength / strength : 0.0f;
  const float progress = 1.0f - std::clamp(std::isfinite(left) ? left : 0.0f, 0.0f, 1.0f);
  const float share = _levelData._winPercent / 100.0f;
  const float shown = share > 0.0f && std::isfinite(share) ? progress / share : 1.0f;
  _progressListeners.Notify([shown](IProgressListener& l) { l.OnProgressChange(shown); });
}

void LevelController::WinLevel() {
  for (engine::GameObject* effect : _effectsWinTransform)
    if (effect) effect->SetActive(true);
  if (!_effectsAudioClip.empty()) engine::Sound::PlayEffect(_effectsAudioClip);
}

void LevelController::AddProgressListener(IProgressListener* listener) {
  _progressListeners.Add(listener);
}

void LevelController::RemoveProgressListener(IProgressListener* listener) {
  _progressListeners.Remove(listener);
}

void LevelController::OnChangeProgressListener(IProgressListener* listener, bool isAdd) {
  _progressListeners.Change(listener, isAdd);
}

void LevelController::CalculateChangeError() {
  // Without the callback the earlier value stays, here and in CalculateAddMoney.
  if (OnGetValueUpgradeFunc)
    _helperChanceError = OnGetValueUpgradeFunc(profile::TypeUpgradeEnum::ChanceError);
}

void LevelController::CalculateAddMoney() {
  if (OnGetValueUpgradeFunc)
    _helperAddMoney = engine::SaturatingCast<int>(OnGetValueUpgradeFunc(profile::TypeUpgradeEnum::Money));
}

void LevelController::SetSkinCookie() {
  CookieModel* cookie = _currentCookieModel.Get();
  if (!cookie || cookie->PartsObject().empty()) return;
  // Only the first part is asked for its material. InitEffects runs after the update, and also
  // when there was no material to update.
  if (engine::Material* material = cookie->PartsObject().front()->OnGetMaterial())
    if (OnUpdateCookieSkinMaterialAction) OnUpdateCookieSkinMaterialAction(material);
  cookie->InitEffects();
}

}  // namespace hc::carving
