#pragma once
// The application's state and game type, the scene switches through "loading", the background
// music and the games-service sign-in. Lives from the first scene to the end of the process.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/core/Routine.h"
#include "game/base/Singleton.h"
#include "game/base/StateGameEnum.h"
#include "game/base/TypeGameEnum.h"
#include "game/core/RuntimeConsoleConfig.h"

namespace hc::engine {
class Scene;
enum class LoadSceneMode;
}  // namespace hc::engine

namespace hc::core {

class IChangeState;

class GameManager : public base::Singleton<GameManager> {
 public:
  static constexpr const char* kLoadingScene = "loading";
  // The scene of the mini-games; it plays the profile's current mini-game.
  static constexpr const char* kMiniGamesScene = "game_minigames";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Init(base::StateGameEnum debugGameState, const std::string& musicAudioClip, float musicValue,
            std::optional<RuntimeConsoleConfig> config);

  base::StateGameEnum CurrentStateGame() const { return _currentStateGame; }
  base::TypeGameEnum CurrentTypeGame() const { return _currentTypeGame; }
  bool NeedSkipMenu() const { return _needSkipMenu; }
  void SetNeedSkipMenu(bool value) { _needSkipMenu = value; }
  bool IsFailedLastLevel() const { return _isFailedLastLevel; }
  void SetIsFailedLastLevel(bool value) { _isFailedLastLevel = value; }
  int CountCompleteLevel() const { return _countCompleteLevel; }
  void SetCountCompleteLevel(int value) { _countCompleteLevel = value; }
  int IdMusic() const { return _idMusic; }
  bool IsNeedCheckPush() const { return _isNeedCheckPush; }
  // The switches; loaded from the asset on first use when Init was not given them. Empty while
  // the asset is missing.
  const std::optional<RuntimeConsoleConfig>& RuntimeConfig();

  void SetStateGame(base::StateGameEnum state);
  void AddStateListener(IChangeState* listener);
  void RemoveStateListener(IChangeState* listener);
  void SetTypeGame(base::TypeGameEnum type);

  void LoadMenu();
  void LoadHalloweenMode() { LoadMode(base::TypeGameEnum::HalloweenMode); }
  void LoadChristmasMode() { LoadMode(base::TypeGameEnum::ChristmasMode); }
  void LoadCreatorCookieMode() { LoadMode(base::TypeGameEnum::CreatorCookieMode); }
  void LoadBattleMode() { LoadMode(base::TypeGameEnum::BattleMode); }
  void LoadStickerMode() { LoadMode(base::TypeGameEnum::StickerMode); }
  // The menu's mini-games door, and the fail screen's try-again.
  void LoadMiniGames();
  void RestoreMenu();
  void OnSceneLoadedMenu(engine::Scene& scene, engine::LoadSceneMode mode);

  void SingInStart();
  void SingInService(std::function<void(bool)> resultAction, bool silent);
  void ShowAchievements();
  void ShowLeaderboards();

  // The local wall clock the evening reminder check reads; tests set their own hour.

 private:
  void LoadMode(base::TypeGameEnum type);
  engine::Routine StartSceneGame(bool firstFrame);

  bool _isNeedCheckPush = false;
  base::StateGameEnum _currentStateGame = base::StateGameEnum::Menu;
  base::TypeGameEnum _currentTypeGame = base::TypeGameEnum::Default;
  bool _needSkipMenu = false;
  engine::ListenerList<IChangeState> _changeStatesListeners;
  std::optional<RuntimeConsoleConfig> _runtimeConsoleConfig;
  bool _isFailedLastLevel = false;
  bool _isStartingSingIn = false;
  int _countCompleteLevel = 0;
  int _idMusic = -1;

  int _sceneLoadedSubscription = 0;
};

}  // namespace hc::core
