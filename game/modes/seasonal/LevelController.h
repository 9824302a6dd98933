#pragma once
// A holiday mode's levels: picks the level from the mode's own counter (cycling through the tail
// of the list once every hand-made level is done), builds its cookie, banks the money of every
// broken outer piece at once and reports the carving progress. No tutorial, no rebuilding and no
// cookie skin: those belong to the main mode.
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
#include "game/modes/seasonal/LevelConfig.h"
#include "game/profile/TypeUpgradeEnum.h"

namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::modes::seasonal {

class LevelController : public engine::Component {
 public:
  struct Callbacks {
    std::function<void(bool win)> onEndGameAction = nullptr;
    std::function<void(engine::GameObject&)> onDestroyPoolAction = nullptr;
    carving::CookieModel::SpawnPoolFunc onSpawnPoolFunc = nullptr;
    std::function<float(profile::TypeUpgradeEnum)> onGetValueUpgradeFunc = nullptr;
  };

  // `lastLevel` is the mode's count of levels done; `initEffects` textures the break effects from
  // the cookie's own materials (otherwise they keep the ones they were made with).
  void Init(const LevelConfig& levelConfig, int lastLevel, bool initEffects, Callbacks callbacks);
  void GenerateLevel();
  void GenerateMoney(const glm::vec3& position);
  void DisplayProgress(float currentStrength, float strength);
  void WinLevel();
  void AddReward(int addMoney);
  void AddProgressListener(carving::IProgressListener* listener);
  void RemoveProgressListener(carving::IProgressListener* listener);
  void OnChangeProgressListener(carving::IProgressListener* listener, bool isAdd);
  void CalculateChangeError();
  void CalculateAddMoney();
  float HelperChanceError() const { return _helperChanceError; }
  int HelperAddMoney() const { return _helperAddMoney; }

  // The list's place for a mode that has done `lastLevel` levels: in order through the list, then
  // round the tail from `minRandom`. A list whose tail is empty (N <= minRandom) repeats its last
  // level instead of dividing by zero; -1 for an empty list.
  static int ChooseIndex(int levelCount, int minRandom, int lastLevel);
  // What the listeners are shown: the broken share of the plate over the level's win share, so 1
  // is a win. A plate without strength or a level won at zero count as done, not as NaN.
  static float ShownProgress(float currentStrength, float strength, float winPercent);

  const LevelData& GetLevelData() const { return _levelData; }
  int CurrentIndexLevel() const { return _currentIndexLevel; }
  carving::CookieModel* CurrentCookieModel() const { return _currentCookieModel.Get(); }

  int LevelReward = 0;
  // The top bar's coin animation, from a screen point (origin bottom left).
  std::function<void(const glm::vec2&)> OnPlayCoinAction;

  // Configured fields.
  engine::Transform* _worldTransform = nullptr;
  std::vector<engine::GameObject*> _effectsWinTransform;
  std::string _effectsAudioClip;

 private:
  Callbacks _callbacks;
  LevelConfig _levelConfig;
  LevelData _levelData;
  engine::Handle<carving::CookieModel> _currentCookieModel;
  int _currentIndexLevel = 0;
  int _helperAddMoney = 0;
  float _helperChanceError = 0.0f;
  bool _initEffects = true;
  engine::ListenerList<carving::IProgressListener> _progressListeners;
};

}  // namespace hc::modes::seasonal
