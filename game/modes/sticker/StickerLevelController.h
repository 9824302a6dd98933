#pragma once
// The sticker scene's level: the current target's cookie against its clock. Every broken plate
// piece pays at once; the clock runs out into a loss; the won sticker is granted by the game.
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>
#include "engine/core/Component.h"

#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"
#include "game/carving/CookieModel.h"
#include "game/carving/level/IProgressListener.h"
#include "game/modes/sticker/LevelTimer.h"
#include "game/modes/sticker/StickerConfig.h"
#include "game/modes/sticker/StickerLevelConfig.h"
#include "game/profile/TypeUpgradeEnum.h"

namespace hc::engine {
class Transform;
}

namespace hc::modes::sticker {

class StickerLevelController : public engine::Component {
 public:
  struct Callbacks {
    std::function<void(bool win)> onEndGameAction = nullptr;
    std::function<void(engine::GameObject&)> onDestroyPoolAction = nullptr;
    carving::CookieModel::SpawnPoolFunc onSpawnPoolFunc = nullptr;
    std::function<float(profile::TypeUpgradeEnum)> onGetValueUpgradeFunc = nullptr;
  };

  // Both configurations must outlive the level. The level is the first of the current target;
  // without one, a random level (a win there still grants the current target).
  void Init(const StickerLevelConfig& levelConfig, const StickerConfig& stickerConfig, Callbacks callbacks);
  void GenerateLevel();
  void GenerateMoney(const glm::vec3& position);
  void DisplayProgress(float currentStrength, float strength);
  void WinLevel();
  void OnChangeProgressListener(carving::IProgressListener* listener, bool isAdd);
  void OnChangeTimeLevelListener(ITimeLevelListener* listener, bool isAdd) {
    _timer.OnChangeTimeLevelListener(listener, isAdd);
  }
  void StartTimer() { _timer.Start(); }
  void StopTimer() { _timer.Stop(); }
  void CalculateChangeError();
  void CalculateAddMoney();
  float HelperChanceError() const { return _helperChanceError; }

  void Update() override;

  int CurrentTypeCookieSticker() const { return _currentTypeCookieSticker; }
  std::string GetUnlockSticker() const;
  float GetTimer() const { return _timer.GetTimer(); }
  float TimeLimit() const { return _timer.Limit(); }
  const LevelTimer& Timer() const { return _timer; }
  const StickerLevelData* Level() const { return _levelData; }
  carving::CookieModel* CurrentCookieModel() const { return _cookie.Get(); }
  int LevelReward = 0;
  // A screen point (origin bottom left) of a paid piece, for the coin that flies to the counter.
  std::function<void(const glm::vec2&)> OnPlayCoinAction;

  engine::Transform* _worldTransform = nullptr;
  std::vector<engine::GameObject*> _effectsWinTransform;
  std::string _effectsAudioClip;

 private:
  const StickerLevelConfig* _levelConfig = nullptr;
  const StickerConfig* _stickerConfig = nullptr;
  const StickerLevelData* _levelData = nullptr;
  Callbacks _callbacks;
  int _currentTypeCookieSticker = 0;
  int _helperAddMoney = 0;
  float _helperChanceError = 0.0f;
  LevelTimer _timer;
  engine::Handle<carving::CookieModel> _cookie;
  engine::ListenerList<carving::IProgressListener> _progressListeners;
};

}  // namespace hc::modes::sticker
