#pragma once
// The race: the player's cookie and the opponent's identical one, the opponent tier met, the
// rating a win pays, and the opponent carving its own cookie with its own needle. Whichever cookie
// first reaches the level's win percent ends the race; a broken figure only costs its side a new
// cookie after a moment. No money is paid while carving.
//
// The opponent, the new cookies and every wait of the race run on the battle's clock, which only
// runs while the game is in play (the settings pause it) and ticks with the physics' fixed steps;
// see BotSteps.
//
// The opponent's path check looks for its figure pieces, which the opponent's cookie puts on the
// layer `_botFigureLayer`: a move that would cross the figure lifts the needle over it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"
#include "game/base/IProgressListener.h"
#include "game/carving/CookieModel.h"
#include "game/modes/battle/BattleBotData.h"
#include "game/modes/battle/BattleConfig.h"
#include "game/modes/battle/BotPlan.h"
#include "game/modes/battle/BotSteps.h"
#include "game/modes/battle/LevelConfig.h"
#include "game/profile/TypeUpgradeEnum.h"

namespace hc::engine {
class GameObject;
class Material;
class Transform;
}  // namespace hc::engine

namespace hc::carving {
class CookiePart;
}

namespace hc::modes::battle {

class NeedleToolBot;

class LevelController : public engine::Component {
 public:
  // The needle's pause after touching down or lifting off, and before it settles on a planned
  // failure.
  static constexpr float kNeedleWait = 0.6f;
  static constexpr float kFailureSettle = 0.2f;
  // The needle's way home after a failure: lifted at once, sent home after this long.
  static constexpr float kResetDelay = 0.55f;
  static constexpr float kResetMoveTime = 0.5f;

  std::function<void(bool)> OnEndGameAction;
  std::function<void(const std::string&)> OnSetSkinMaterialAction;
  std::function<void(engine::Material*)> OnUpdateCookieSkinMaterialAction;
  std::function<void(engine::GameObject&)> OnDestroyPoolAction;
  carving::CookieModel::SpawnPoolFunc OnSpawnPoolFunc;
  std::function<float(profile::TypeUpgradeEnum)> OnGetValueUpgradeFunc;
  std::function<void()> OnActivateInputAction;
  std::function<void()> OnDisableInputAction;

  // What the race calls back; a callback left empty is skipped.
  struct Callbacks {
    // True: the player's cookie got there first; false: the opponent's.
    std::function<void(bool isWin)> onEndGameAction = nullptr;
    std::function<void(const std::string&)> onSetSkinMaterialAction = nullptr;
    std::function<void(engine::Material*)> onUpdateCookieSkinMaterialAction = nullptr;
    std::function<void(engine::GameObject&)> onDestroyPoolAction = nullptr;
    carving::CookieModel::SpawnPoolFunc onSpawnPoolFunc = nullptr;
    std::function<float(profile::TypeUpgradeEnum)> onGetValueUpgradeFunc = nullptr;
  };

  // Configured by the scene.
  engine::Transform* _worldTransform = nullptr;
  engine::Transform* _worldBotTransform = nullptr;
  std::vector<engine::GameObject*> _effectsWinTransform;
  std::string _effectsAudioClip;
  engine::Handle<engine::Transform> _botToolsTransform;
  engine::Handle<NeedleToolBot> _botNeedleTool;
  std::uint32_t _layerMask = 0;
  int _botFigureLayer = 9;
  float _timeRegenerate = 1.5f;
  float _radiusTool = 0.0002f;

  // The opponent tier met with `countCompleteBattle` won battles: the tiers in order, up to the
  // first whose threshold is not reached yet.
  static int ChooseTier(const std::vector<BattleBotData>& tiers, int countCompleteBattle);
  // A level drawn from `levelCount`; -1 without levels.
  static int ChooseLevel(int levelCount);
  // The rating of a win: [min, max) drawn, min when the range holds nothing more.
  static int DrawReward(glm::ivec2 rewardWin);

  void Init(const LevelConfig& levelConfig, const BattleConfig& battleConfig, Callbacks callbacks);
  void InitActions(std::function<void()> onActivateInputAction, std::function<void()> onDisableInputAction);

  void GenerateLevel();
  void GenerateBotLevel();
  void RegenerateLevel();
  void RegenerateBotLevel();
  void BotResetTool();
  void SetSkinCookie();
  void DisplayProgress(float currentStrength, float strength);
  void DisplayBotProgress(float currentStrength, float strength);
  void OnChangeProgressListener(base::IProgressListener* listener, bool isAdd);
  void OnChangeTimeLevelListener(base::IProgressListener* listener, bool isAdd);
  // A fresh attempt of the opponent, with freshly drawn timings.
  void StartBot();
  // The race stops: the opponent stands still.
  void StopTimer();
  void WinLevel();
  void CalculateChangeError();
  void CalculateAddMoney();
  float HelperChanceError() const { return _helperChanceError; }

  void Start() override;
  // The opponent moves in the physics' own steps: each step's sweep of its needle covers at most
  // a move or two whatever the frame rate, so a slow frame does not let it skip pieces.
  void FixedUpdate() override;

  // Seconds the battle's clock moves this step: the step's time while in play, else none.
  static float BattleDeltaTime();

  int CurrentIndexLevel() const { return _currentIndexLevel; }
  const LevelData& GetLevelData() const { return _levelData; }
  const BattleBotData& GetBattleBotData() const { return _battleBotData; }
  int CurrentTier() const { return _currentTier; }
  carving::CookieModel* CurrentCookieModel() const { return _currentCookieModel.Get(); }
  carving::CookieModel* BotCookieModel() const { return _botCookieModel.Get(); }
  float TimerLevelBot() const { return _timerLevelBot; }
  float TimeFailBot() const { return _timeFailBot; }
  int NumberFail() const { return _numberFail; }
  const BotPlan& Plan() const { return _plan; }
  const std::vector<engine::Handle<carving::CookiePart>>& ResultList() const { return _resultList; }
  // Entries of the order the opponent has moved onto (or is moving onto) in this attempt.
  int VisitedEntries() const { return _visited; }
  bool IsPlayTimer() const { return _isPlayTimer; }
  bool IsEndLevel() const { return _endLevel; }
  bool IsRegenerate() const { return _isRegenerate; }
  bool IsBotRegenerate() const { return _isBotRegenerate; }
  // The opponent's routine is under way (planned or moving).
  bool IsBotRunning() const { return !_botSteps.Empty(); }
  bool IsWaitStep() const { return _botSteps.IsWaitStep(); }
  const glm::vec3& DefaultBotToolPosition() const { return _defaultBotToolPosition; }

  int LevelReward = 0;

 private:
  void EndPlayer(bool isWin);
  void EndBot(bool isWin);
  void GenerateSettingBot();
  void PlanBot();
  void Visit(size_t entry);
  void FailureReached();
  // Queues the touch of the piece the needle has just been taken to.
  void TouchWhenThere(engine::Handle<carving::CookiePart> part);
  void StopBot();
  engine::Transform* Carrier() const { return _botToolsTransform.Get(); }

  LevelConfig _levelConfig;
  LevelData _levelData;
  BattleBotData _battleBotData;
  int _currentTier = 0;
  int _currentIndexLevel = 0;
  engine::Handle<carving::CookieModel> _currentCookieModel;
  engine::Handle<carving::CookieModel> _botCookieModel;
  float _helperChanceError = 0.0f;
  int _helperAddMoney = 0;
  float _timerLevelBot = 0.0f;
  float _timer = 0.0f;
  float _timeFailBot = -1.0f;
  bool _isPlayTimer = false;
  bool _endLevel = false;
  bool _isRegenerate = false;
  bool _isBotRegenerate = false;
  engine::ListenerList<base::IProgressListener> _progressListeners;
  engine::ListenerList<base::IProgressListener> _progressBotListeners;
  BotPlan _plan;
  std::vector<engine::Handle<carving::CookiePart>> _resultList;
  int _numberFail = -1;
  int _visited = 0;
  BotSteps _botSteps;
  // The needle's trip home after a failure, apart from the routine it interrupts.
  BotSteps _resetSteps;
  // The new cookies' waits, on the battle's clock.
  BotSteps _regenerateSteps;
  BotSteps _regenerateBotSteps;
  glm::vec3 _defaultBotToolPosition{0.0f};
};

}  // namespace hc::modes::battle
