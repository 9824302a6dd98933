#pragma once
// The creator's carve: a saved design's shape in the play area, money for every broken plate
// piece, and the progress toward the shape's win percentage.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"
#include "game/carving/CookieModel.h"
#include "game/carving/level/IProgressListener.h"
#include "game/modes/creator/LevelConfig.h"
#include "game/profile/CreateCookieData.h"
#include "game/profile/TypeUpgradeEnum.h"

namespace hc::engine {
class Transform;
}

namespace hc::modes::creator {

class BaseCookieModel;

class LevelController : public engine::Component {
 public:
  struct Callbacks {
    std::function<void(bool win)> onEndGameAction = nullptr;
    std::function<void(engine::GameObject&)> onDestroyPoolAction = nullptr;
    carving::CookieModel::SpawnPoolFunc onSpawnPoolFunc = nullptr;
    std::function<float(profile::TypeUpgradeEnum)> onGetValueUpgradeFunc = nullptr;
    std::function<BaseCookieModel*(const profile::CreateCookieData&)> onGetModelCookieFunc = nullptr;
  };

  engine::Transform* _worldTransform = nullptr;
  std::vector<engine::GameObject*> _effectsWinTransform;
  std::string _effectsAudioClip;

  // The configuration must outlive the level. No cookie is made here.
  void Init(const LevelConfig& levelConfig, Callbacks callbacks);
  // False (logged) for no design, no model function, no model, or a shape without plate pieces
  // (nothing to break: it could never be won).
  bool GenerateLevel(const profile::CreateCookieData* design);
  void GenerateMoney(const glm::vec3& position);
  void DisplayProgress(float currentStrength, float strength);
  void WinLevel();
  void OnChangeProgressListener(carving::IProgressListener* listener, bool isAdd);
  void CalculateChangeError();
  void CalculateAddMoney();
  float HelperChanceError() const { return _helperChanceError; }

  // The share of the way to the win, from the unbroken and all plate pieces and the win
  // percentage; 1 for a plate with nothing to break and for a win percentage of 0.
  static float Progress(float currentStrength, float strength, float winPercent);

  int LevelReward = 0;
  profile::TypeBaseCookieEnum CurrentBaseCookie() const { return _currentBaseCookie; }
  BaseCookieModel* CurrentCookieModel() const { return _currentCookieModel.Get(); }
  std::function<void(const glm::vec2&)> OnPlayCoinAction;

 private:
  const LevelConfig* _levelConfig = nullptr;
  Callbacks _callbacks;
  engine::Handle<BaseCookieModel> _currentCookieModel;
  profile::TypeBaseCookieEnum _currentBaseCookie = profile::TypeBaseCookieEnum::Base1;
  int _helperAddMoney = 0;
  float _helperChanceError = 0.0f;
  engine::ListenerList<carving::IProgressListener> _progressListeners;
};

}  // namespace hc::modes::creator
