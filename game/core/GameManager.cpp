/*
 * Keeps the application state and game type across scene loads, and starts whatever game the
 * current scene holds. Start launches the first scene's game; RestoreMenu arms a one-time callback
 * that does the same after the next load, and both end in StartSceneGame. The menu and mode
 * loaders set type and state before they ask for a scene, so state listeners hear of the change
 * while the old scene is still there. The same object also renews the daily reminder and signs the
 * player in to the game service.
 */
#include "game/core/GameManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "game/base/SoundBridge.h"
#include "game/core/GameModes.h"
#include "game/core/IChangeState.h"
#include "game/core/IGame.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/services/AchievementsController.h"
#include "game/services/GameServiceManager.h"
#include "game/services/LeaderboardController.h"
#include "game/services/NotificationManager.h"

namespace hc::core {
namespace {}  // namespace

void GameManager::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
  _idMusic = -1;
  // A listener registered before this runs is dropped and has to register again.
  _changeStatesListeners.Clear();
}

void GameManager::Start() {
  StartRoutine(StartSceneGame(true));
}

void GameManager::OnDestroy() {
  // The engine may already be gone at shutdown, hence the check. Disconnecting matters because the
  // connected callback captures this object; 0 stands for no subscription.
  if (_sceneLoadedSubscription != 0 && engine::Engine::Exists())
    engine::Engine::Current().Scenes().sceneLoaded.Disconnect(_sceneLoadedSubscription);
  _sceneLoadedSubscription = 0;
}

void GameManager::Init(base::StateGameEnum debugGameState, const std::string& musicAudioClip,
                       float musicValue, std::optional<RuntimeConsoleConfig> config) {
  _runtimeConsoleConfig = config;
  SetStateGame(debugGameState);
  _countCompleteLevel = 0;
  _idMusic = -1;
  // Outside debug builds the requested state is replaced by Menu, so listeners are notified twice
  // there: first with the requested state, then with Menu.
  if (!engine::Application::IsDebugBuild()) SetStateGame(base::StateGameEnum::Menu);
  if (!musicAudioClip.empty()) _idMusic = base::SoundBridge::PlayMusic(musicAudioClip, musicValue);
  _isNeedCheckPush = true;
}

// A configuration passed to Init wins; otherwise the resource is loaded on first use and kept.
// With neither, the result is empty and the next call looks again.
const std::optional<RuntimeConsoleConfig>& GameManager::RuntimeConfig() {
  if (!_runtimeConsoleConfig && engine::Resources::Exists("RuntimeConsoleConfig"))
    _runtimeConsoleConfig = engine::Resources::Load<RuntimeConsoleConfig>("RuntimeConsoleConfig");
  return _runtimeConsoleConfig;
}

// Once per run, just before the reminder's hour, schedule it again so it targets tomorrow.
void GameManager::Update() {
  if (!_isNeedCheckPush) return;
  const std::tm now = engine::WallClock::LocalNow();
  // True from 18:58:00 to 18:59:59 local time; at 18:57 or 19:00 nothing happens, so a session
  // that misses these two minutes leaves the schedule as it is.
  if (now.tm_hour == 18 && now.tm_min >= 58) {
    services::NotificationManager::CreateSpecificTimeNotification(
        engine::Application::ProductName(),
        localization::ZLocalizationManager::Instance().GetLocalText("push_1"), 19);
    // Without this, every frame of the two minutes would create the notification again. Init
    // raises the flag anew.
    _isNeedCheckPush = false;
  }
}

// The new state is stored before listeners hear of it. There is no check for an unchanged value,
// so setting the same state twice notifies twice.
void GameManager::SetStateGame(base::StateGameEnum state) {
  _currentStateGame = state;
  _changeStatesListeners.Notify([state](IChangeState& l) { l.OnChangeState(state); });
}

void GameManager::AddStateListener(IChangeState* listener) {
  _changeStatesListeners.Add(listener);
}

void GameManager::RemoveStateListener(IChangeState* listener) {
  _changeStatesListeners.Remove(listener);
}

// Writes the type to the profile as well, so the two stay in step only while changes go through
// here.
void GameManager::SetTypeGame(base::TypeGameEnum type) {
  _currentTypeGame = type;
  profile::DataManager::Instance().SetGameMode(type);
}

void GameManager::LoadMenu() {
  SetTypeGame(base::TypeGameEnum::Default);
  SetStateGame(base::StateGameEnum::Menu);
  engine::Engine::Current().Scenes().LoadScene(kLoadingScene);
}

// Goes through Default first, so listeners told of the Menu state see that type and not the mode
// being entered. The playable type is set last and is the one the profile holds when the loading
// scene starts.
void GameManager::LoadMode(base::TypeGameEnum type) {
  SetTypeGame(base::TypeGameEnum::Default);
  SetStateGame(base::StateGameEnum::Menu);
  // A mode not built yet has no scene to go to; its button leads to the main mode.
  SetTypeGame(GameModes::Playable(type).type);
  engine::Engine::Current().Scenes().LoadScene(kLoadingScene);
}

// Leaves the game type alone. RestoreMenu has to come before LoadScene, because the callback must
// be connected by the time the load is reported.
void GameManager::LoadMiniGames() {
  SetStateGame(base::StateGameEnum::Menu);
  // Not a mode: the scene is loaded straight away, and its orchestrator starts once it has.
  RestoreMenu();
  engine::Engine::Current().Scenes().LoadScene(kMiniGamesScene);
}

void GameManager::RestoreMenu() {
  SetStateGame(base::StateGameEnum::Menu);
  // One subscription at a time: a second RestoreMenu before the load must not start the next
  // scene's game twice.
  if (_sceneLoadedSubscription != 0) return;
  _sceneLoadedSubscription = engine::Engine::Current().Scenes().sceneLoaded.Connect(
      [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoadedMenu(scene, mode); });
}

// Disconnects itself first, otherwise each later scene load would start a game from here too.
// Resetting the id to 0 lets RestoreMenu connect again.
void GameManager::OnSceneLoadedMenu(engine::Scene& /*scene*/, engine::LoadSceneMode /*mode*/) {
  if (_sceneLoadedSubscription != 0)
    engine::Engine::Current().Scenes().sceneLoaded.Disconnect(_sceneLoadedSubscription);
  _sceneLoadedSubscription = 0;
  StartRoutine(StartSceneGame(false));
}

engine::Routine GameManager::StartSceneGame(bool firstFrame) {
  // The search waits for the end of the frame instead of running inside the scene-loaded callback.
  co_await engine::EndOfFrame{};
  if (IGame* game = engine::FindObjectOfType<IGame>())
    game->StartGame();
  else
    engine::Log::Info("<color=red>IGame object not found in scene! Game didn't launch..</color>");
  if (firstFrame) co_await engine::EndOfFrame{};
}

void GameManager::SingInStart() {
  // The flag is not lowered when the attempt fails, so this entry tries once; calling
  // SingInService directly is not held back by it.
  if (_isStartingSingIn) return;
  _isStartingSingIn = true;
  engine::Log::Info("Attempt to log in");
  SingInService(nullptr, false);
}

void GameManager::SingInService(std::function<void(bool)> resultAction, bool silent) {
  services::GameServiceManager::Instance().Authenticate(silent, [resultAction](bool result) {
    // The caller hears of success and failure alike, before the controllers are set; after a
    // failure nothing else is done.
    if (resultAction) resultAction(result);
    if (!result) return;
    auto& leaderboard = services::LeaderboardController::Instance();
    services::GameServiceManager::Instance().SetControllers(&services::AchievementsController::Instance(),
                                                            &leaderboard);
    leaderboard.LoadScore(services::LeaderboardNames::Main, [](std::int64_t score) {
      auto& data = profile::DataManager::Instance();
      // The stored rating only goes up: with 120 here and 300 on the leaderboard it becomes 300,
      // while 300 here and 120 there changes nothing.
      if (data.RatingPlayer() < score) data.SetRating(score);
    });
  });
}

void GameManager::ShowAchievements() {
  engine::Log::Info("ShowAchievements");
  services::GameServiceManager::Instance().ShowAchievementsUI();
}

void GameManager::ShowLeaderboards() {
  engine::Log::Info("ShowLeaderboards");
  services::GameServiceManager::Instance().ShowLeaderboardUI();
}

}  // namespace hc::core
