#pragma once
// The main mode's orchestrator ("game_universal"). When the scene has loaded it wires the scene's
// controllers and screens together, runs the loading screen and goes into play (or to the menu).
// It owns the end of the level: the win and its chain of reward screens, the loss and the fail
// screen with restart and skip, and the level-count statistics.
//
// Every level plays in a freshly loaded scene: next, restart, skip and home all go back through
// "loading", and the profile decides which level comes next.
//
// Screens a later part of the game brings (menu, card bonus, daily rewards, new wallpaper, new
// cookie skin, settings) are skipped while the scene has none. Without a menu the visit goes
// straight into play, since nothing else could start it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/IGame.h"

namespace hc::carving {
class CardBonusController;
class CookieSkinsController;
class InputsController;
struct LocationUnlockData;
class VisualController;
class LevelController;
class PoolManager;
class ToolController;
class UpgradeController;
}  // namespace hc::carving

namespace hc::services {
class DailyRewardsController;
}

namespace hc::ui {
class ShopViewModelController;
}

namespace hc::modes::battle {
class BattleController;
}

namespace hc::modes::sticker {
class StickerController;
}

namespace hc::core {

class FakeLoadingController;

class CookieGame : public engine::Component, public IGame {
 public:
  // Real seconds from the level's end to its first result screen.
  static constexpr float kWinDelay = 0.7f;
  static constexpr float kFailDelay = 1.5f;

  // What a visit opens with once the loading bar is full.
  enum class Opening { None, Play, CardBonus, Menu };

  // Configured by the scene.
  std::string _toolsConfig = "tools/ToolInformationConfig";
  std::string _upgradeConfig = "upgrades/UpgradeConfig";
  std::string _levelConfig = "levels/LevelConfig";
  std::string _cookieSkinsConfig = "skins/CookieSkinsConfig";
  std::string _cardBonusConfig = "cards/CardBonusConfig";
  std::string _visualsConfig = "locations/VisualsConfig";
  // The menu's daily rewards (MainMenuWiring gives them their calendar).
  engine::Handle<services::DailyRewardsController> _dailyRewardsController;
  std::string _dailyRewardsConfig = "daily/DailyRewardsConfig";
  // The shop's 3D view of the needle and the cookie.
  engine::Handle<ui::ShopViewModelController> _shopViewModelController;
  engine::Handle<carving::LevelController> _levelController;
  engine::Handle<carving::InputsController> _inputsController;
  engine::Handle<carving::PoolManager> _poolManager;
  engine::Handle<carving::UpgradeController> _upgradeController;
  engine::Handle<carving::ToolController> _toolController;
  engine::Handle<carving::CookieSkinsController> _cookieSkinsController;
  engine::Handle<carving::CardBonusController> _cardBonusController;
  engine::Handle<carving::VisualController> _visualController;
  engine::Handle<FakeLoadingController> _fakeLoadingController;
  // The battle door's rules (MainMenuWiring gives them their configuration).
  engine::Handle<modes::battle::BattleController> _battleController;
  // The sticker schedule behind the menu's sticker door.
  engine::Handle<modes::sticker::StickerController> _stickerController;
  std::string _keyTitleWin = "title_win";
  float _fakeTimeValue = 1.5f;
  float _startSliderValue = 0.1f;
  float _fakeTimeStopValue = 1.4f;
  // Sound of a broken tutorial figure, with the red flash.
  std::string _failTutorAudioClip = "lose";

  void StartGame() override;

  void Play();
  // The level controller's end report; only the first of a visit counts.
  void EndGame(bool isWin);
  void ShowUnlockLocation();
  // The location controller's request to present `locationUnlockData`; `onShowedAction` unlocks it.
  void UnlockLocations(std::function<void()> onShowedAction,
                       const carving::LocationUnlockData& locationUnlockData);
  void ShowUnlockSkin();
  // Feeds the game screen's strip toward the next location.
  void UpdatedInformationLocation(bool needUnlockLocation, const carving::LocationUnlockData* curLoc,
                                  const carving::LocationUnlockData* nextLoc);
  void Win();
  void Fail();
  void SkipLevel();
  void OnLoadNextLevel();
  void OnRestartLevel();
  void OnLoadCreateMode();
  // The settings screen's hooks: input off while it is up; back on only during play.
  void OnShowSettings();
  void OnHideSettings();
  void CheckAchievementsWinGame();

  // The in-game display ads of the play and win screens.
  void ShowImmersiveAdsMainScreen();
  void ShowImmersiveAdsWinScreen();
  void HideImmersiveAdsWinScreen();
  void ShowAnimImmersiveAdsWinScreen();

  bool IsEndGame() const { return _isEndGame; }
  bool IsInitial() const { return _isInitial; }
  bool IsLeaving() const { return _isLeaving; }
  Opening LastOpening() const { return _opening; }

  carving::LevelController* LevelController() const { return _levelController.Get(); }
  carving::InputsController* InputController() const { return _inputsController.Get(); }
  carving::PoolManager* PoolManager() const { return _poolManager.Get(); }
  carving::ToolController* ToolController() const { return _toolController.Get(); }
  carving::UpgradeController* UpgradeController() const { return _upgradeController.Get(); }
  carving::CookieSkinsController* CookieSkinsController() const { return _cookieSkinsController.Get(); }
  carving::CardBonusController* CardBonusController() const { return _cardBonusController.Get(); }
  carving::VisualController* VisualController() const { return _visualController.Get(); }
  core::FakeLoadingController* GetFakeLoadingController() const { return _fakeLoadingController.Get(); }

 private:
  // Wires the scene over seven frames while the loading bar stands; IsInitial says when it is done.
  engine::Routine InitialControllers();
  void InitialScreens();
  // The skins, the card prizes and the location: their configurations and callbacks.
  void InitialScenery();
  void InitialCardBonusScreen();
  // The card bonus opens the visit, when it is due and the scene has its screen.
  bool ShowCardBonus();
  void OnStartLoading();
  void OnEndLoading();
  // Back through "loading" to whatever the profile plays next; once per visit.
  void Leave();
  // Where the chain goes once a new location has been presented.
  void AfterUnlockLocation();
  bool HasMenu() const;
  engine::Routine RetryImmersiveAdsMainScreen();
  void HideAllImmersiveAds();

  bool _isEndGame = false;
  bool _isInitial = false;
  bool _isPlaying = false;
  bool _isLeaving = false;
  bool _unlockFromNextLevel = false;
  bool _cardBonusDue = false;
  Opening _opening = Opening::None;
  engine::RoutineHandle _waitImmersiveCoroutine;
};

}  // namespace hc::core
