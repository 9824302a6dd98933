/*
 * Runs one race in the battle scene, from setup through the countdown and the race to the result
 * screens and the way out. StartGame loads the configurations, connects the controllers through
 * callbacks and prepares the screens; the end of loading then leads to Play, and the level reports
 * the result to EndGame. A handful of flags for playing, ended, leaving, exit dialog and settings
 * guard each step against running twice or out of turn. RefreshInput derives the player's input
 * from those flags, so a method that changes one of them calls it afterwards.
 */
#include "game/modes/battle/BattleModeGame.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsService.h"
#include "game/carving/locations/SplitController.h"
#include "game/carving/locations/VisualBotController.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/pool/EffectFly.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/skins/CookieSkinsController.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/carving/upgrades/UpgradeConfig.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/FakeLoadingRequest.h"
#include "game/core/GameManager.h"
#include "game/modes/battle/BattleController.h"
#include "game/modes/battle/LevelController.h"
#include "game/modes/battle/screens/ScreenAutoFailBattleMode.h"
#include "game/modes/battle/screens/ScreenExitBattleMode.h"
#include "game/modes/battle/screens/ScreenFailBattleMode.h"
#include "game/modes/battle/screens/ScreenFoundBot.h"
#include "game/modes/battle/screens/ScreenGameBattleMode.h"
#include "game/modes/battle/screens/ScreenMenuBattleMode.h"
#include "game/modes/battle/screens/ScreenNewBattleMode.h"
#include "game/modes/battle/screens/ScreenWinBattleMode.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/ui/menu/ScreenSetting.h"
#include "game/ui/menu/ScreenTop.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/ToastMessage.h"
#include "game/util/Invoker.h"

namespace hc::modes::battle {
namespace {

profile::DataManager& Data() {
  return profile::DataManager::Instance();
}

using ui::Screen;

// Accepts null, so callers can pass the result of a screen lookup directly. Without a current
// GUIController the screen is shown on its own.
void ShowScreen(ui::GUIScreen* screen) {
  if (!screen) return;
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->ShowScreen(*screen, false);
  else
    screen->Show();
}

void HideScreen(ui::GUIScreen* screen) {
  if (!screen) return;
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->HideScreen(*screen);
  else
    screen->Hide();
}

// Null while the analytics service is not awake, so each caller tests the pointer before it
// reports anything.
services::FirebaseAnalytics* Analytics() {
  return services::FirebaseAnalytics::IsAwake() ? &services::FirebaseAnalytics::Instance() : nullptr;
}

}  // namespace

void BattleModeGame::OnDestroy() {
  // A handle of -1 means EndGame paused no music. The sound system is checked as well, because it
  // may already be gone when the scene is torn down.
  if (_pausedMusic >= 0 && engine::SoundSystem::Current()) engine::Sound::Resume(_pausedMusic);
  _pausedMusic = -1;
}

void BattleModeGame::StartGame() {
  if (!InitialControllers()) engine::Log::Error("BattleModeGame: the battle could not be set up");
}

// Level, input, pool, battle configuration and level list are required, and lacking one ends the
// setup with false. The other controllers are optional: each is set up only if the scene has it.
bool BattleModeGame::InitialControllers() {
  LevelController* level = _levelController.Get();
  carving::InputsController* inputs = _inputsController.Get();
  carving::PoolManager* pool = _poolManager.Get();
  if (!level || !inputs || !pool) {
    engine::Log::Error("BattleModeGame: the scene lacks its level, input or pool");
    return false;
  }
  auto battleConfig = engine::Resources::Load<BattleConfig>(_battleConfig);
  auto levelConfig = engine::Resources::Load<LevelConfig>(_levelConfig);
  if (!battleConfig || !levelConfig) {
    engine::Log::Error("BattleModeGame: the battle configuration or level list is missing");
    return false;
  }

  // Holds the loading screen back: its isCanContinueLoad callback reads this flag, which turns
  // true only after every controller and screen below has been set up.
  _isInitial = false;
  core::FakeLoadingRequest loading{.fakeTimeValue = _fakeTimeValue,
                                   .startSliderValue = _startSliderValue,
                                   .onStartLoadingAction =
                                       [] {
                                         auto& manager = core::GameManager::Instance();
                                         manager.SetStateGame(base::StateGameEnum::Menu);
                                         manager.SingInStart();
                                       },
                                   .onEndLoadingAction = [this] { OnEndLoading(); },
                                   .isCanContinueLoad = [this] { return _isInitial; },
                                   .timeStop = _fakeTimeStopValue};
  if (core::FakeLoadingController* fake = _fakeLoadingController.Get()) {
    fake->StartMenu(std::move(loading), base::StateGameEnum::Menu);
  } else {
    // Without a loading screen the menu state is set directly, and OnEndLoading is called at the
    // end of this method instead of by the loading callback.
    core::GameManager::Instance().SetStateGame(base::StateGameEnum::Menu);
  }

  // The callbacks below outlive this call, so they capture handles and look the target up each
  // time. One whose target is gone does nothing, or returns 0 where a value is expected.
  engine::Handle<carving::InputsController> inputHandle(inputs);
  engine::Handle<LevelController> levelHandle(level);
  const auto& runtime = core::GameManager::Instance().RuntimeConfig();
  if (carving::ToolController* tools = _toolController.Get()) {
    if (auto toolConfig = engine::Resources::Load<carving::ToolInformationConfig>(_toolsConfig))
      tools->Init(*toolConfig,
                  [inputHandle](const std::string& needle) {
                    if (carving::InputsController* live = inputHandle.Get()) live->SetNewTool(needle);
                  },
                  {.unlockAll = runtime && runtime->UnlockAll});
    else
      engine::Log::Error("Tool catalogue missing: " + _toolsConfig);
  }
  engine::Handle<carving::CookieSkinsController> skinsHandle(_cookieSkinsController);
  if (carving::CookieSkinsController* skins = skinsHandle.Get()) {
    if (auto skinList = engine::Resources::Load<carving::CookieSkinsConfig>(_cookieSkinsConfig))
      skins->Init(*skinList,
                  [levelHandle] {
                    if (LevelController* l = levelHandle.Get()) l->SetSkinCookie();
                  },
                  {.unlockAll = runtime && runtime->UnlockAll});
    else
      engine::Log::Error("Cookie skin list missing: " + _cookieSkinsConfig);
  }
  engine::Handle<carving::UpgradeController> upgradeHandle(_upgradeController);
  if (carving::UpgradeController* upgrades = upgradeHandle.Get()) {
    auto upgradeConfig = engine::Resources::Load<carving::UpgradeConfig>(_upgradeConfig);
    if (!upgradeConfig) engine::Log::Error("Upgrade list missing: " + _upgradeConfig);
    // Unlike the tools and skins, the upgrades are initialised even when their list is missing,
    // with an empty configuration, so their callbacks are still connected.
    upgrades->Init(
        upgradeConfig.value_or(carving::UpgradeConfig{}),
        {.onRecalculateChangeErrorAction =
             [levelHandle] {
               if (LevelController* l = levelHandle.Get()) l->CalculateChangeError();
             },
         .onRecalculateAddMoneyAction =
             [levelHandle] {
               if (LevelController* l = levelHandle.Get()) l->CalculateAddMoney();
             },
         .onShowMessageAction = [](const std::string& text) { ui::ToastMessage::ShowCustom(text); }});
  }

  engine::Handle<carving::PoolManager> poolHandle(pool);
  // The level comes after the tools, skins and upgrades, because its callbacks reach into the
  // skins and upgrades, which are then already initialised.
  level->Init(*levelConfig, *battleConfig,
              {.onEndGameAction = [this](bool isWin) { EndGame(isWin); },
               .onSetSkinMaterialAction =
                   [skinsHandle](const std::string& path) {
                     if (carving::CookieSkinsController* skins = skinsHandle.Get()) skins->InitSkin(path);
                   },
               .onUpdateCookieSkinMaterialAction =
                   [skinsHandle](engine::Material* material) {
                     if (carving::CookieSkinsController* skins = skinsHandle.Get())
                       skins->UpdateCookieSkinMaterial(material);
                   },
               .onDestroyPoolAction = carving::PoolManager::DestroyActionOf(poolHandle),
               .onSpawnPoolFunc = carving::PoolManager::SpawnFuncOf(poolHandle),
               .onGetValueUpgradeFunc =
                   [upgradeHandle](profile::TypeUpgradeEnum type) {
                     carving::UpgradeController* u = upgradeHandle.Get();
                     // Of the upgrades only the steady hand counts in a race.
                     return u && type == profile::TypeUpgradeEnum::ChanceError ? u->GetValue(type) : 0.0f;
                   }});
  // The first callback lets the level have the input worked out again, since RefreshInput also
  // asks the level whether it is regenerating; the second resets the tool.
  level->InitActions([this] { RefreshInput(); },
                     [inputHandle] {
                       if (carving::InputsController* i = inputHandle.Get()) i->ResetTool(true);
                     });

  auto visuals = engine::Resources::Load<carving::VisualsConfig>(_visualsConfig);
  if (!visuals) engine::Log::Error("Location list missing: " + _visualsConfig);
  if (carving::VisualController* player = _visualController.Get(); player && visuals)
    player->Init(*visuals, profile::TypeVisualEnum::Default);
  if (carving::VisualBotController* bot = _visualBotController.Get(); bot && visuals) bot->Init(*visuals);
  // False keeps the opponent that was saved before this scene loaded. This has to run before
  // InitialScreens, which copies the player's and the opponent's names into the game screen.
  if (BattleController* battle = _battleController.Get()) battle->Init(*battleConfig, false);
  if (carving::SplitController* split = _splitController.Get()) split->Initial();

  InitialScreens();
  _isEndGame = false;
  // Opens the gate for the loading screen, so it must stay after the last setup step: OnEndLoading
  // shows the screens and can start the race immediately.
  _isInitial = true;
  if (!_fakeLoadingController) OnEndLoading();
  return true;
}

// Connects the screens' buttons to this class. Each screen is optional, and one that is not found
// is skipped here; the methods that would show it later have their own fallback.
void BattleModeGame::InitialScreens() {
  engine::Handle<LevelController> levelHandle(_levelController);
  engine::Handle<carving::PoolManager> poolHandle(_poolManager);

  if (auto* menu = Screen<ScreenMenuBattleMode>()) menu->InitAction([this] { Play(); });

  if (auto* top = Screen<ui::ScreenTop>()) {
    // The race stops with the press: the screen itself only hears it is up on its next frame.
    top->Init({.onShowSettingAction =
                   [this] {
                     auto* settings = Screen<ui::ScreenSetting>();
                     if (!settings) return;
                     // The settings' own show action calls OnShowSettings a second time. That is
                     // harmless: the state is no longer Game by then, so the pause is not taken
                     // again and its flag stays set.
                     OnShowSettings();
                     ShowScreen(settings);
                   },
               .onDestroyPoolAction = carving::PoolManager::DestroyActionOf(poolHandle),
               .onSpawnPoolFunc = carving::PoolManager::SpawnFuncOf(poolHandle)});
    top->EnableHome([this] { ShowExit(); });
    // The race offers both: the settings keep their corner and home stands beside them.
    top->EnableSetting();
    engine::Button* home = top->_homeButton.Get();
    engine::Button* settings = top->_settingButton.Get();
    auto* homeRect = home ? home->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* settingsRect = settings ? settings->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Home moves only if it sits exactly on the settings button. With settings at x = -80 and a
    // width of 100, home goes to -80 - (100 + 16) = -196, at the same height.
    if (homeRect && settingsRect && homeRect->AnchoredPosition() == settingsRect->AnchoredPosition())
      homeRect->SetAnchoredPosition(settingsRect->AnchoredPosition() -
                                    glm::vec2(settingsRect->SizeDelta().x + 16.0f, 0.0f));
  }

  if (auto* game = Screen<ScreenGameBattleMode>()) {
    game->InitAction({.onBackAction = [this] { ShowExit(); },
                      .onChangeProgressListenerAction =
                          [levelHandle](base::IProgressListener* listener, bool isAdd) {
                            if (LevelController* l = levelHandle.Get())
                              l->OnChangeProgressListener(listener, isAdd);
                          },
                      .onChangeProgressBotListenerAction =
                          [levelHandle](base::IProgressListener* listener, bool isAdd) {
                            if (LevelController* l = levelHandle.Get())
                              l->OnChangeTimeLevelListener(listener, isAdd);
                          },
                      .onOpenTicketMessageAction = nullptr});
    // Without a battle controller the opponent's name is left empty, and the game screen is still
    // initialised.
    BattleController* battle = _battleController.Get();
    game->Init(Data().GetNickName(), battle ? battle->BotName() : std::string());
  }

  // The settings hold the race: the game's state goes to Pause (the opponent and every wait of the
  // race stand on it) and comes back when they close; see OnShowSettings.
  if (auto* settings = Screen<ui::ScreenSetting>())
    settings->InitActions(
        {.onShowAction = [this] { OnShowSettings(); },
         .onHideAction = [this] { OnHideSettings(); },
         .onPolicyAction = [](const std::string& url) { ads::AdsService::Instance().PrivacyPolicy(url); }});

  // The first action closes the dialog and lets the race go on, the second gives the race up.
  if (auto* exit = Screen<ScreenExitBattleMode>())
    exit->InitAction([this] { CloseExit(); }, [this] { OnExitInMenu(); });
  if (auto* autoFail = Screen<ScreenAutoFailBattleMode>()) autoFail->InitAction([this] { OnLoadMainMode(); });
}

// Reached from the loading screen, or directly from setup when there is none. The countdown screen
// is shown last, and its action calls Play; the race itself has not begun yet.
void BattleModeGame::OnEndLoading() {
  if (_isLeaving) return;
  auto* menu = Screen<ScreenMenuBattleMode>();
  ShowScreen(Screen<ui::ScreenTop>());
  ShowScreen(Screen<ScreenGameBattleMode>());
  if (!_mainMusicAudioClip.empty()) _musicHandle = engine::Sound::PlayMusic(_mainMusicAudioClip, true, 1.0f);
  if (menu)
    ShowScreen(menu);
  else
    Play();  // without a countdown the race starts at once
}

// Starts the race once: a second call, or one after the race was given up or the scene is being
// left, does nothing. That covers a countdown that finishes after the player has already confirmed
// leaving.
void BattleModeGame::Play() {
  if (_isPlaying || _isEndGame || _isLeaving) return;
  _isPlaying = true;
  // The countdown runs on behind the settings; the race it starts then waits for them to close.
  _pausedBySettings = _isSettingsShown;
  // With the settings open the race begins in Pause, and _pausedBySettings is set so that
  // OnHideSettings will switch to Game. The state must be set before RefreshInput, which allows
  // input in Game only.
  core::GameManager::Instance().SetStateGame(_isSettingsShown ? base::StateGameEnum::Pause
                                                              : base::StateGameEnum::Game);
  HideScreen(Screen<ScreenMenuBattleMode>());
  ShowScreen(Screen<ScreenGameBattleMode>());
  // The input is initialised before RefreshInput decides whether to enable it, and only then does
  // the opponent start.
  if (carving::InputsController* inputs = _inputsController.Get()) inputs->Init(false);
  RefreshInput();
  LevelController* level = _levelController.Get();
  if (level) level->StartBot();
  if (auto* analytics = Analytics())
    analytics->SendLogStartLevelBattleMode(level ? level->CurrentIndexLevel() : 0);
}

// The one place here that enables or disables the input. It works from the current flags and state
// and not from the event that happened, so it can be called repeatedly and in any situation.
// Callers must update their flag first.
void BattleModeGame::RefreshInput() {
  carving::InputsController* inputs = _inputsController.Get();
  if (!inputs) return;
  const LevelController* level = _levelController.Get();
  // All conditions have to hold together. Closing the exit dialog while the settings are still
  // open, for example, leaves the input disabled. A missing level counts as not regenerating.
  const bool racing = _isPlaying && !_isEndGame && !_isLeaving && !_isExitShown && !_isSettingsShown &&
                      (!level || !level->IsRegenerate()) &&
                      core::GameManager::Instance().CurrentStateGame() == base::StateGameEnum::Game;
  if (racing)
    inputs->EnableInput();
  else
    inputs->DisableInput();
}

// Only the first result counts, so if both sides finish close together the later call is dropped.
// The flag is set before RefreshInput, which then disables the input for good, as nothing after
// the setup clears it.
void BattleModeGame::EndGame(bool isWin) {
  if (_isEndGame || _isLeaving) return;
  _isEndGame = true;
  RefreshInput();
  // Quiet for the result's own sounds. The game's music plays on from scene to scene, so it is
  // paused rather than stopped and comes back when the battle's scene goes.
  if (_musicHandle >= 0) engine::Sound::Stop(_musicHandle);
  _musicHandle = -1;
  // The handle is remembered so that OnDestroy can resume this same music when the scene goes.
  _pausedMusic = core::GameManager::Instance().IdMusic();
  if (_pausedMusic >= 0) engine::Sound::Pause(_pausedMusic);
  LevelController* level = _levelController.Get();
  const int index = level ? level->CurrentIndexLevel() : 0;
  if (isWin) {
    // The win is recorded in the profile now, before the delayed win screen, so leaving the scene
    // during the delay does not lose it. The win screen later shows the same LevelReward that is
    // added to the rating here.
    auto& data = Data();
    if (level) level->WinLevel();
    data.WinBattleGame();
    // Reported to the leaderboard by the profile.
    data.AddRating(level ? level->LevelReward : 0);
    // The result screen waits for kWinDelay. Meanwhile _isEndGame makes ShowExit and OnExitInMenu
    // return early, and Win checks again whether the scene is being left.
    util::Invoker::InvokeDelayed(
        *this, [this] { Win(); }, kWinDelay);
    if (auto* analytics = Analytics()) analytics->SendLogEndLevelBattleMode(index);
  } else {
    if (carving::InputsController* inputs = _inputsController.Get()) inputs->ResetTool(false);
    util::Invoker::InvokeDelayed(
        *this, [this] { Fail(); }, kFailDelay);
    if (auto* analytics = Analytics()) analytics->SendLogFailLevelBattleMode(index);
  }
  HideScreen(Screen<ui::ScreenTop>());
  // A leave dialog still open has nothing left to decide.
  if (_isExitShown) {
    // The flag is cleared directly and not through CloseExit, since the input has already been
    // refreshed above and stays disabled once the race has ended.
    _isExitShown = false;
    HideScreen(Screen<ScreenExitBattleMode>());
  }
}

// The screens after a win form a chain with fallbacks: without a win screen the offer of a new
// battle comes at once, and without that one the main mode is loaded.
void BattleModeGame::Win() {
  if (_isLeaving) return;
  HideScreen(Screen<ScreenGameBattleMode>());
  auto* win = Screen<ScreenWinBattleMode>();
  if (!win) {
    ShowNewBattle();
    return;
  }
  const LevelController* level = _levelController.Get();
  win->Init({.onShowAction = nullptr,
             .onNextAction = [this] { ShowNewBattle(); },
             .reward = level ? level->LevelReward : 0});
  ShowScreen(win);
}

// The new opponent is drawn and saved before the search opens, because the search screen takes the
// announced name from the battle controller. In the other order it would show the opponent just
// raced.
void BattleModeGame::NewOpponent() {
  if (BattleController* battle = _battleController.Get()) battle->GenerateNewBotName();
  ShowScreenLoadBattle();
}

void BattleModeGame::ShowNewBattle() {
  if (_isLeaving) return;
  HideScreen(Screen<ScreenWinBattleMode>());
  auto* next = Screen<ScreenNewBattleMode>();
  if (!next) {
    OnLoadMainMode();
    return;
  }
  const LevelController* level = _levelController.Get();
  // The index is read now and captured by value, so the report names the level just raced even if
  // the level controller changes before the button is pressed.
  const int index = level ? level->CurrentIndexLevel() : 0;
  next->Init(
      [this, index] {
        NewOpponent();
        if (auto* analytics = Analytics()) analytics->SendLogNewLevelBattleMode(index);
      },
      [this] { OnLoadMainMode(); });
  ShowScreen(next);
}

// Mirrors the way after a win, but a single screen offers both choices: a new opponent or the main
// mode. Without that screen the main mode is loaded.
void BattleModeGame::Fail() {
  if (_isLeaving) return;
  HideScreen(Screen<ScreenGameBattleMode>());
  auto* fail = Screen<ScreenFailBattleMode>();
  if (!fail) {
    OnLoadMainMode();
    return;
  }
  const LevelController* level = _levelController.Get();
  const int index = level ? level->CurrentIndexLevel() : 0;
  fail->Init(
      [this, index] {
        NewOpponent();
        if (auto* analytics = Analytics()) analytics->SendLogRestartLevelBattleMode(index);
      },
      [this] { OnLoadMainMode(); });
  ShowScreen(fail);
}

// Without a battle controller there is no search and no way to load another battle, so the player
// is taken back to the main mode.
void BattleModeGame::ShowScreenLoadBattle() {
  BattleController* battle = _battleController.Get();
  if (!battle) {
    OnLoadMainMode();
    return;
  }
  battle->ShowOpponentSearch();
}

void BattleModeGame::ShowExit() {
  if (_isEndGame || _isLeaving || _isExitShown) return;
  auto* exit = Screen<ScreenExitBattleMode>();
  if (!exit) {
    OnExitInMenu();
    return;
  }
  // Set before RefreshInput so that the input is disabled while the dialog is up. Unlike
  // OnShowSettings, this method leaves the game state as it is and does not switch it to Pause.
  _isExitShown = true;
  RefreshInput();
  ShowScreen(exit);
}

void BattleModeGame::CloseExit() {
  // Ignores a close that arrives after EndGame or OnExitInMenu has already cleared the flag and
  // hidden the dialog.
  if (!_isExitShown) return;
  _isExitShown = false;
  HideScreen(Screen<ScreenExitBattleMode>());
  RefreshInput();
}

// Gives the race up without reporting a win or a fail. A result arriving from the level afterwards
// is ignored by EndGame, because the race already counts as ended.
void BattleModeGame::OnExitInMenu() {
  if (_isLeaving || _isEndGame) return;
  // Only the end flag is set here. Setting _isLeaving as well would make OnLoadMainMode return at
  // its own guard, and the scene would never be left.
  _isEndGame = true;
  if (LevelController* level = _levelController.Get()) level->StopTimer();
  _isExitShown = false;
  RefreshInput();
  HideScreen(Screen<ScreenExitBattleMode>());
  HideScreen(Screen<ScreenMenuBattleMode>());
  if (auto* analytics = Analytics()) {
    const LevelController* level = _levelController.Get();
    analytics->SendLogExitLevelBattleMode(level ? level->CurrentIndexLevel() : 0);
  }
  // The auto-fail screen's action calls OnLoadMainMode, so with that screen the main mode waits
  // for it; without it the load starts here.
  auto* autoFail = Screen<ScreenAutoFailBattleMode>();
  if (!autoFail) {
    OnLoadMainMode();
    return;
  }
  HideScreen(Screen<ScreenGameBattleMode>());
  HideScreen(Screen<ui::ScreenTop>());
  ShowScreen(autoFail);
}

// Every way back to the main mode ends here, and _isLeaving lets it run once. The flag also stops
// delayed calls such as Win and Fail from opening screens while the menu loads.
void BattleModeGame::OnLoadMainMode() {
  if (_isLeaving) return;
  _isLeaving = true;
  // Stopped here too, for the routes that do not pass through OnExitInMenu.
  if (LevelController* level = _levelController.Get()) level->StopTimer();
  RefreshInput();
  auto& manager = core::GameManager::Instance();
  manager.SetNeedSkipMenu(false);
  manager.LoadMenu();
}

// Only a running race is paused. During the countdown the state is still Menu, so just the shown
// flag is set, and Play reads it when the countdown ends.
void BattleModeGame::OnShowSettings() {
  _isSettingsShown = true;
  auto& manager = core::GameManager::Instance();
  if (manager.CurrentStateGame() == base::StateGameEnum::Game) {
    manager.SetStateGame(base::StateGameEnum::Pause);
    _pausedBySettings = true;
  }
  RefreshInput();
}

void BattleModeGame::OnHideSettings() {
  _isSettingsShown = false;
  // Game is restored only if the settings caused the pause; closing them during the countdown
  // leaves the Menu state alone. The state changes before RefreshInput, which would otherwise
  // still see Pause and keep the input disabled.
  if (_pausedBySettings) {
    _pausedBySettings = false;
    core::GameManager::Instance().SetStateGame(base::StateGameEnum::Game);
  }
  RefreshInput();
}

}  // namespace hc::modes::battle
