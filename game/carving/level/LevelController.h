#pragma once
// Chooses the main-mode level from the profile, builds its cookie, turns every broken outer piece
// into money, reports progress, and rebuilds the tutorial cookie instead of ever losing it.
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
#include "game/carving/level/LevelConfig.h"
#include "game/profile/TypeUpgradeEnum.h"

namespace hc::engine {
class GameObject;
class Material;
class Transform;
}  // namespace hc::engine

namespace hc::carving {

class LevelController : public engine::Component {
 public:
  std::function<void(const std::string&)> OnSetSkinMaterialAction;
  std::function<void(bool)> OnEndGameAction;
  std::function<void(engine::GameObject&)> OnDestroyPoolAction;
  std::function<void(engine::Material*)> OnUpdateCookieSkinMaterialAction;
  std::function<float(profile::TypeUpgradeEnum)> OnGetValueUpgradeFunc;
  CookieModel::SpawnPoolFunc OnSpawnPoolFunc;
  std::function<void()> OnActivateInputAction;
  std::function<void()> OnDisableInputAction;
  std::function<void()> OnShowFailTutorAction;
  // The top bar's coin animation, from a screen point (origin bottom left).
  std::function<void(const glm::vec2&)> OnPlayCoinAction;

  // What the level calls back; a callback left empty is skipped.
  struct Callbacks {
    std::function<void(bool win)> onEndGameAction = nullptr;
    std::function<void(const std::string&)> onSetSkinMaterialAction = nullptr;
    std::function<void(engine::Material*)> onUpdateCookieSkinMaterialAction = nullptr;
    std::function<void(engine::GameObject&)> onDestroyPoolAction = nullptr;
    CookieModel::SpawnPoolFunc onSpawnPoolFunc = nullptr;
    std::function<float(profile::TypeUpgradeEnum)> onGetValueUpgradeFunc = nullptr;
  };

  void Init(const LevelConfig& levelConfig, Callbacks callbacks);
  // Init in two frames: this one makes the cookie's objects, asleep under an inactive holder, and
  // FinishStagedLevel (a frame later) wakes and wires them. Making two thousand pieces and waking
  // them were too much for one frame of a level's start.
  void InitStaged(const LevelConfig& levelConfig, Callbacks callbacks);
  void FinishStagedLevel();
  // Readies, ahead of Init, the cookie that Init will build for the player's level.
  static void PrepareLevel(const LevelConfig& levelConfig);
  void InitActions(std::function<void()> onActivateInputAction, std::function<void()> onDisableInputAction);
  void InitUIActions(std::function<void()> onShowFailTutorAction);

  void GenerateLevel();
  void EndLevel(bool isWin);
  void RegenerateLevel();
  void GenerateMoney(const glm::vec3& position);
  void WinLevel();
  void AddReward(int addMoney) { LevelReward += addMoney; }
  void DisplayProgress(float currentStrength, float strength);
  void AddProgressListener(IProgressListener* listener);
  void RemoveProgressListener(IProgressListener* listener);
  void OnChangeProgressListener(IProgressListener* listener, bool isAdd);
  void CalculateChangeError();
  void CalculateAddMoney();
  float HelperChanceError() const { return _helperChanceError; }
  void SetSkinCookie();

  // Index of the level for a profile that has completed `lastLevel` levels, with the wrap-around
  // after the list; -1 for an empty list.
  static int ChooseIndex(int levelCount, int minRandom, int lastLevel);
  // Money for one broken plate piece: the upgrade's bonus plus the whole part of the roll from the
  // list's range, saturated to the int range.
  static int PieceReward(int helperAddMoney, float roll);

  const LevelData& GetLevelData() const { return _levelData; }
  CookieModel* CurrentCookieModel() const { return _currentCookieModel.Get(); }
  int CurrentIndexLevel() const { return _currentIndexLevel; }
  bool IsTutor() const { return _isTutor; }
  bool IsRegenerate() const { return _isRegenerate; }
  // The level's end was reported; later reports of the same cookie are ignored.
  bool IsEndLevel() const { return _isEndLevel; }
  int HelperAddMoney() const { return _helperAddMoney; }

  int LevelReward = 0;

  // Configured fields.
  engine::Transform* _worldTransform = nullptr;
  engine::Handle<engine::GameObject> _stagedCookie;  // made by InitStaged, not yet woken
  engine::Handle<engine::GameObject> _stageHolder;   // its inactive parent until then
  std::vector<engine::GameObject*> _effectsWinTransform;
  float _timeRegenerate = 1.5f;
  std::string _effectsAudioClip;

 private:
  bool ChooseLevel(const LevelConfig& levelConfig, Callbacks callbacks);
  void WireCookie(engine::GameObject* made);
  LevelConfig _levelConfig;
  LevelData _levelData;
  engine::Handle<CookieModel> _currentCookieModel;
  int _currentIndexLevel = 0;
  int _helperAddMoney = 0;
  float _helperChanceError = 0.0f;
  bool _isTutor = false;
  bool _isRegenerate = false;
  bool _isEndLevel = false;
  engine::ListenerList<IProgressListener> _progressListeners;
};

}  // namespace hc::carving
