#pragma once
// The battle scene's orchestrator ("game_battle_mode"). When the scene has loaded it wires the
// shared carving pieces (tools, skins on the player's cookie, upgrades, the two locations and the
// split screen) to the race, runs the loading screen, counts 3-2-1 and starts the race. It owns the
// race's end: the rating of a win and its bonus, the screens after a win or a loss, and leaving.
//
// Input is the player's only while the race runs: in play, before its end, with no dialog over it
// and no new cookie on its way. Every change of those goes through RefreshInput.
//
// Every battle plays in a freshly loaded scene: a new battle loads this scene again through
// "loading", and the menu is the main scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/IGame.h"

namespace hc::carving {
class CookieSkinsController;
class InputsController;
class PoolManager;
class SplitController;
class ToolController;
class UpgradeController;
class VisualBotController;
class VisualController;
}  // namespace hc::carving

namespace hc::core {
class FakeLoadingController;
}

namespace hc::modes::battle {

class BattleController;
class LevelController;

class BattleModeGame : public engine::Component, public core::IGame {
 public:
  // Real seconds from the race's end to its first result screen.
  static constexpr float kWinDelay = 0.7f;
  static constexpr float kFailDelay = 1.5f;

  // Configured by the scene.
  std::string _toolsConfig = "tools/ToolInformationConfig";
  std::string _cookieSkinsConfig = "skins/CookieSkinsConfig";
  std::string _upgradeConfig = "upgrades/UpgradeConfig";
  std::string _levelConfig = "battle/LevelConfig";
  std::string _visualsConfig = "locations/VisualsConfig";
  std::string _battleConfig = "battle/BattleConfig";
  std::string _mainMusicAudioClip;
  float _fakeTimeValue = 1.5f;
  float _startSliderValue = 0.1f;
  float _fakeTimeStopValue = 1.4f;
  engine::Handle<LevelController> _levelController;
  engine::Handle<BattleController> _battleController;
  engine::Handle<carving::InputsController> _inputsController;
  engine::Handle<carving::PoolManager> _poolManager;
  engine::Handle<carving::ToolController> _toolController;
  engine::Handle<carving::UpgradeController> _upgradeController;
  engine::Handle<carving::CookieSkinsController> _cookieSkinsController;
  engine::Handle<carving::VisualController> _visualController;
  engine::Handle<carving::VisualBotController> _visualBotController;
  engine::Handle<carving::SplitController> _splitController;
  engine::Handle<core::FakeLoadingController> _fakeLoadingController;

  void StartGame() override;
  void OnDestroy() override;

  void Play();
  // The race's end as the level reports it; only the first counts.
  void EndGame(bool isWin);
  void Win();
  void Fail();
  void ShowNewBattle();
  void ShowScreenLoadBattle();
  // The home button and the back key: the leave dialog, the race going on behind it.
  void ShowExit();
  void CloseExit();
  // Leaving confirmed: the race is given up, the ticket is not returned.
  void OnExitInMenu();
  void OnLoadMainMode();
  // The settings screen's hooks: the race stands still while it is up.
  void OnShowSettings();
  void OnHideSettings();

  bool IsEndGame() const { return _isEndGame; }
  bool IsInitial() const { return _isInitial; }
  bool IsPlaying() const { return _isPlaying; }
  bool IsLeaving() const { return _isLeaving; }
  bool IsExitShown() const { return _isExitShown; }

 private:
  bool InitialControllers();
  void InitialScreens();
  void OnEndLoading();
  // Turns the player's input on exactly while the race is the player's to carve.
  void RefreshInput();
  // A new opponent and the search for it, which loads this scene again.
  void NewOpponent();

  bool _isEndGame = false;
  bool _isInitial = false;
  bool _isPlaying = false;
  bool _isLeaving = false;
  bool _isExitShown = false;
  bool _isSettingsShown = false;
  bool _pausedBySettings = false;
  int _musicHandle = -1;
  int _pausedMusic = -1;
};

}  // namespace hc::modes::battle
