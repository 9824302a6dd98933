#pragma once
// The orchestrator both holiday modes share ("game_universal" visited with a holiday game type):
// it wires the scene's controllers and screens, runs the loading screen, shows the mode's menu,
// plays one level of the mode's own list on the mode's own location and ends it: a win banks the
// level on the mode's counter and shows the shared win screen, a loss the mode's fail screen with
// restart and skip. Every way out reloads a scene through the game manager.
//
// The twins differ only where their SeasonalTwin row says; HalloweenModeGame and ChristmasModeGame
// name their row and their screens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/IGame.h"
#include "game/modes/seasonal/SeasonalTwin.h"

namespace hc::carving {
class CookieSkinsController;
class InputsController;
class PoolManager;
class ToolController;
class UpgradeController;
class VisualController;
}  // namespace hc::carving

namespace hc::core {
class FakeLoadingController;
}

namespace hc::ui {
class ScreenFail;
class ScreenGame;
class ShopViewModelController;
}  // namespace hc::ui

namespace hc::modes::seasonal {

class LevelController;
class ScreenMenuSeasonal;
class ScreenMessageSeasonal;

class SeasonalModeGame : public engine::Component, public core::IGame {
 public:
  static constexpr float kWinDelay = 0.7f;
  static constexpr float kFailDelay = 1.5f;

  // Configured by the scene.
  std::string _toolsConfig = "tools/ToolInformationConfig";
  std::string _cookieSkinsConfig = "skins/CookieSkinsConfig";
  std::string _upgradeConfig = "upgrades/UpgradeConfig";
  std::string _visualsConfig = "locations/VisualsConfig";
  // Empty: the twin's own list and music.
  std::string _levelConfig;
  std::string _mainMusicAudioClip;
  std::string _keyTitleWin = "title_win";
  // Main-mode levels from which the cookie creator is announced (where the twin announces it).
  int _countLevelToCreateCookieMode = 5;
  float _fakeTimeValue = 1.5f;
  float _startSliderValue = 0.1f;
  float _fakeTimeStopValue = 1.4f;
  engine::Handle<core::FakeLoadingController> _fakeLoadingController;
  engine::Handle<LevelController> _levelController;
  engine::Handle<carving::InputsController> _inputsController;
  engine::Handle<carving::PoolManager> _poolManager;
  engine::Handle<carving::UpgradeController> _upgradeController;
  engine::Handle<carving::VisualController> _visualController;
  engine::Handle<carving::ToolController> _toolController;
  engine::Handle<carving::CookieSkinsController> _cookieSkinsController;
  engine::Handle<ui::ShopViewModelController> _shopViewModelController;

  virtual const SeasonalTwin& Twin() const = 0;

  void StartGame() override;
  void Play();
  // The cookie's end report; only the first of a visit counts.
  void EndGame(bool isWin);
  void Win();
  void Fail();
  void SkipLevel();
  void OnRestart();
  void OnLoadNextLevel();
  void OnLoadMainMode();
  // The fifth door: the cookie creator (Halloween) or the Halloween mode (Christmas).
  void OnLoadFifthDoor();
  void OnLoadCreateMode();
  void OnLoadHalloweenMode();
  // The settings' hooks: input off while they are up, back on only during play before the end.
  void OnShowSettings();
  void OnHideSettings();

  bool IsEndGame() const { return _isEndGame; }
  bool IsInitial() const { return _isInitial; }
  bool IsPlaying() const { return _isPlaying; }
  bool IsLeaving() const { return _isLeaving; }
  LevelController* GetLevelController() const { return _levelController.Get(); }
  carving::InputsController* InputController() const { return _inputsController.Get(); }
  carving::VisualController* VisualController() const { return _visualController.Get(); }

 protected:
  virtual ScreenMenuSeasonal* MenuScreen() const = 0;
  virtual ui::ScreenGame* GameScreen() const = 0;
  virtual ui::ScreenFail* FailScreen() const = 0;

 private:
  void InitialControllers();
  void InitialScreens();
  void InitialMenu(ScreenMenuSeasonal& menu);
  void InitialCreatorMessage();
  void OnEndLoading();
  // Reloads through the game manager, once per visit.
  void Leave(void (*load)());

  bool _isEndGame = false;
  bool _isInitial = false;
  bool _isPlaying = false;
  bool _isLeaving = false;
  int _music = -1;
};

}  // namespace hc::modes::seasonal
