/*
 * Runs one visit to a holiday mode, from the loading screen through the menu and a single level to
 * the next scene load. `SeasonalTwin` supplies what differs between the holidays: level list,
 * location, music, level counter, analytics and the load function. Controllers and screens know
 * each other only through the callbacks wired here. The path is `InitialControllers`,
 * `OnEndLoading`, `Play`, `EndGame`, then `Win` or `Fail`, and `Leave`; the flags for playing,
 * ended and leaving keep each step from running twice or too late.
 */
#include "game/modes/seasonal/SeasonalModeGame.h"

#include <fmt/format.h>

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/ads/AdsService.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/locations/VisualsConfig.h"
#include "game/carving/pool/EffectFly.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/skins/CookieSkinsConfig.h"
#include "game/carving/skins/CookieSkinsController.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/carving/upgrades/UpgradeConfig.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/FakeLoadingRequest.h"
#include "game/core/GameManager.h"
#include "game/core/GameModes.h"
#include "game/core/MainMenuWiring.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/modes/seasonal/LevelController.h"
#include "game/modes/seasonal/ScreenMenuSeasonal.h"
#include "game/modes/seasonal/ScreenMessageSeasonal.h"
#include "game/profile/DataManager.h"
#include "game/services/AchievementsController.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/ui/game/ScreenFail.h"
#include "game/ui/game/ScreenGame.h"
#include "game/ui/game/ScreenWin.h"
#include "game/ui/menu/MenuText.h"
#include "game/ui/menu/ScreenSetting.h"
#include "game/ui/menu/ScreenTop.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/ToastMessage.h"
#include "game/ui/shop/ScreenShopTools.h"
#include "game/util/Invoker.h"

namespace hc::modes::seasonal {
namespace {

profile::DataManager& Data() {
  return profile::DataManager::Instance();
}

core::GameManager& Manager() {
  return core::GameManager::Instance();
}

using ui::Screen;

// Goes through the scene's screen controller if there is one, otherwise straight to the screen.
// Null is accepted, so callers can pass a lookup's result unchecked.
void Show(ui::GUIScreen* screen) {
  if (!screen) return;
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->ShowScreen(*screen, false);
  else
    screen->Show();
}

void Hide(ui::GUIScreen* screen) {
  if (!screen || !screen->IsShowed()) return;
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->HideScreen(*screen);
  else
    screen->Hide();
}

// The pattern comes from the translations, so fmt can check it only at run time: "Level {}" with 7
// gives "Level 7", while a text asking for two values throws. The raw text is then shown and the
// error logged, so a bad translation does not stop the win screen.
std::string FormatLevel(const std::string& key, int level) {
  const std::string format = localization::ZLocalizationManager::Instance().GetLocalText(key);
  try {
    return fmt::format(fmt::runtime(format), level);
  } catch (const fmt::format_error&) {
    engine::Log::Error("Text '" + key + "' is no level format: " + format);
    return format;
  }
}

bool Built(base::TypeGameEnum type) {
  const core::GameModeInfo* mode = core::GameModes::Find(type);
  return mode && mode->built;
}

// The cast carries the number over unchanged, so the two enums must keep the same values for the
// same statistics.
void CountStatistic(profile::AchievementNames name, int count) {
  services::AchievementsController::Instance().Increment(static_cast<services::StatisticValues>(name), count);
}

}  // namespace

void SeasonalModeGame::StartGame() {
  InitialControllers();
}

// Sets up the controllers first and the screens after them, since the screens are handed callbacks
// into the controllers. A controller that is not set is passed over, and a missing config is
// logged, so the mode still reaches its menu.
void SeasonalModeGame::InitialControllers() {
  const SeasonalTwin& twin = Twin();
  // Must be false before the loading screen starts, because `isCanContinueLoad` reads it to learn
  // whether the setup below is done.
  _isInitial = false;
  core::FakeLoadingRequest loading{.fakeTimeValue = _fakeTimeValue,
                                   .startSliderValue = _startSliderValue,
                                   .onStartLoadingAction =
                                       [] {
                                         Manager().SetStateGame(base::StateGameEnum::Menu);
                                         Manager().SingInStart();
                                       },
                                   .onEndLoadingAction = [this] { OnEndLoading(); },
                                   .isCanContinueLoad = [this] { return _isInitial; },
                                   .timeStop = _fakeTimeStopValue};
  if (core::FakeLoadingController* fake = _fakeLoadingController.Get())
    fake->StartMenu(std::move(loading), base::StateGameEnum::Menu);
  else
    Manager().SetStateGame(base::StateGameEnum::Menu);

  const auto& runtime = Manager().RuntimeConfig();
  // The callbacks made here hold handles instead of raw pointers to the controllers, and look the
  // object up at each call, so a call that comes after a controller is destroyed does nothing.
  engine::Handle<carving::InputsController> inputs(_inputsController);
  if (carving::ToolController* tools = _toolController.Get()) {
    if (auto config = engine::Resources::Load<carving::ToolInformationConfig>(_toolsConfig))
      tools->Init(*config,
                  [inputs](const std::string& needle) {
                    if (carving::InputsController* i = inputs.Get()) i->SetNewTool(needle);
                  },
                  {.unlockAll = runtime && runtime->UnlockAll});
    else
      engine::Log::Error("Tool catalogue missing: " + _toolsConfig);
  }
  // The skins stay buyable in the shop, but the holiday cookies keep their own look.
  if (carving::CookieSkinsController* skins = _cookieSkinsController.Get()) {
    if (auto config = engine::Resources::Load<carving::CookieSkinsConfig>(_cookieSkinsConfig))
      skins->Init(*config, nullptr, {.unlockAll = runtime && runtime->UnlockAll});
    else
      engine::Log::Error("Skin list missing: " + _cookieSkinsConfig);
  }

  engine::Handle<LevelController> level(_levelController);
  // Comes before the level controller, which reads upgrade values through `onGetValueUpgradeFunc`.
  // The two recalculation callbacks go the other way and tell the level that a value has changed.
  if (carving::UpgradeController* upgrades = _upgradeController.Get()) {
    auto config = engine::Resources::Load<carving::UpgradeConfig>(_upgradeConfig);
    if (!config) engine::Log::Error("Upgrade list missing: " + _upgradeConfig);
    // Unlike the other controllers this one is initialised even without its config, with an empty
    // one, so its callbacks are in place.
    upgrades->Init(
        config.value_or(carving::UpgradeConfig{}),
        {.onRecalculateChangeErrorAction =
             [level] {
               if (LevelController* l = level.Get()) l->CalculateChangeError();
             },
         .onRecalculateAddMoneyAction =
             [level] {
               if (LevelController* l = level.Get()) l->CalculateAddMoney();
             },
         .onShowMessageAction = [](const std::string& text) { ui::ToastMessage::ShowCustom(text); }});
  }

  if (LevelController* controller = _levelController.Get()) {
    // A list name set on this component wins over the twin's own.
    const std::string name = _levelConfig.empty() ? std::string(twin.levelConfig) : _levelConfig;
    if (auto config = engine::Resources::Load<LevelConfig>(name)) {
      engine::Handle<carving::PoolManager> pool(_poolManager);
      engine::Handle<carving::UpgradeController> upgrades(_upgradeController);
      controller->Init(*config, twin.lastLevel(), twin.initEffects,
                       {.onEndGameAction = [this](bool win) { EndGame(win); },
                        .onDestroyPoolAction = carving::PoolManager::DestroyActionOf(pool),
                        .onSpawnPoolFunc = carving::PoolManager::SpawnFuncOf(pool),
                        .onGetValueUpgradeFunc =
                            [upgrades](profile::TypeUpgradeEnum type) {
                              carving::UpgradeController* u = upgrades.Get();
                              // With the upgrade controller gone the level gets 0 as the upgrade's
                              // value.
                              return u ? u->GetValue(type) : 0.0f;
                            }});
    } else {
      engine::Log::Error("Holiday level list missing: " + name);
    }
  }

  // The mode's own location, with no unlocking on the way.
  if (carving::VisualController* visuals = _visualController.Get()) {
    if (auto config = engine::Resources::Load<carving::VisualsConfig>(_visualsConfig))
      visuals->Init(*config, twin.visual);
    else
      engine::Log::Error("Location list missing: " + _visualsConfig);
  }

  InitialScreens();
  _isEndGame = false;
  // Set last, after the screens are wired: from here the loading screen may finish and call
  // `OnEndLoading`.
  _isInitial = true;
  // With no loading screen nobody else would call it, and the menu would never open.
  if (!_fakeLoadingController) OnEndLoading();
}

// Hands each screen its callbacks. A screen the scene does not have is skipped, so every lookup is
// tested before use.
void SeasonalModeGame::InitialScreens() {
  const SeasonalTwin& twin = Twin();
  if (ScreenMenuSeasonal* menu = MenuScreen()) InitialMenu(*menu);

  if (ui::ScreenSetting* settings = Screen<ui::ScreenSetting>())
    settings->InitActions(
        {.onShowAction = [this] { OnShowSettings(); },
         .onHideAction = [this] { OnHideSettings(); },
         .onGetStateGameFunc = [] { return Manager().CurrentStateGame(); },
         .onSetStateGameAction = [](base::StateGameEnum state) { Manager().SetStateGame(state); },
         .onSignInAction =
             [](std::function<void(bool)> done) { Manager().SingInService(std::move(done), false); },
         .onPolicyAction = [](const std::string& url) { ads::AdsService::Instance().PrivacyPolicy(url); }});

  engine::Handle<carving::PoolManager> pool(_poolManager);
  if (ui::ScreenTop* top = Screen<ui::ScreenTop>()) {
    // The top bar gives the pool type as a plain number, which is cast back to `PoolType` here. A
    // coin with an `EffectFly` also gets a callback that returns it to the pool, and that callback
    // looks the pool up again because the pool may be gone when it runs.
    top->Init({.onShowSettingAction = [] { Show(Screen<ui::ScreenSetting>()); },
               .onDestroyPoolAction = carving::PoolManager::DestroyActionOf(pool),
               .onSpawnPoolFunc = [pool](const std::string& name, const glm::vec3& position,
                                         const glm::quat& rotation, int type) -> engine::GameObject* {
                 carving::PoolManager* p = pool.Get();
                 if (!p) return nullptr;
                 engine::GameObject* coin =
                     p->InstantiateFromPool(name, position, rotation, static_cast<carving::PoolType>(type));
                 if (coin)
                   if (auto* fly = coin->GetComponent<carving::EffectFly>())
                     fly->Init([pool](engine::GameObject& object) {
                       if (carving::PoolManager* live = pool.Get()) live->DestroyFromPool(object);
                     });
                 return coin;
               }});
    engine::Handle<ui::ScreenTop> topHandle(top);
    // Links the level's money to the top bar: the level gives a screen point and the bar plays its
    // coins from there. The handle covers a bar destroyed before the level.
    if (LevelController* level = _levelController.Get())
      level->OnPlayCoinAction = [topHandle](const glm::vec2& screen) {
        if (ui::ScreenTop* t = topHandle.Get()) t->PlayAnimation(screen);
      };
  }

  if (ui::ScreenGame* game = GameScreen()) {
    engine::Handle<LevelController> level(_levelController);
    // Back and restart do the same thing here: both reload the mode.
    game->InitAction({.onBackAction = [this] { OnRestart(); },
                      .onRestartAction = [this] { OnRestart(); },
                      .onSkipLevelAction = [this] { SkipLevel(); },
                      .onChangeProgressListenerAction =
                          [level](base::IProgressListener* listener, bool isAdd) {
                            if (LevelController* l = level.Get())
                              l->OnChangeProgressListener(listener, isAdd);
                          }});
    // `lastLevel` counts the levels done, so the level in play is one more: with 4 done the screen
    // shows 5.
    game->Init(twin.lastLevel() + 1);
    // The flag was stored by the previous attempt's `EndGame` or `SkipLevel`, so skipping is
    // offered after a failure and not after a win.
    game->ShowSkipButton(Manager().IsFailedLastLevel());
    game->SetWallpaperInformation(false, nullptr, nullptr, 0);
  }

  // The shop's setup is shared with the main menu; only the way back differs and leads to this
  // mode's menu.
  core::MainMenuWiring::InitialShop({.tools = _toolController.Get(),
                                     .skins = _cookieSkinsController.Get(),
                                     .visuals = _visualController.Get(),
                                     .preview = _shopViewModelController.Get(),
                                     .loading = _fakeLoadingController.Get(),
                                     .onBackToMenuAction = [this] { Show(MenuScreen()); }});

  if (twin.announcesCreator) InitialCreatorMessage();
}

// Keeps the order the menu needs: `InitAction` supplies the money listener callback before
// `InitUpgrade` uses it, and `InitActionUpgrade` gives the buttons their actions before they are
// initialised.
void SeasonalModeGame::InitialMenu(ScreenMenuSeasonal& menu) {
  menu.Init(Twin().lastLevel() + 1);
  menu.InitAction({.onPlayAction = [this] { Play(); },
                   .onOpenShopAction =
                       [this] {
                         // The menu is hidden only once a shop has been found, or the player would
                         // be left with no screen to press.
                         if (ui::GUIScreen* shop = Screen<ui::ScreenShopTools>()) {
                           Show(shop);
                           Hide(MenuScreen());
                         }
                       },
                   .onChangeMoneyListenerAction =
                       [](profile::IMoneyListener* listener, bool isAdd) {
                         // The menu also unregisters from its `OnDestroy`, when the data manager
                         // may already be gone; there is then no list left to update.
                         if (!profile::DataManager::IsAwake()) return;
                         if (isAdd)
                           Data().AddMoneyListener(listener);
                         else
                           Data().RemoveMoneyListener(listener);
                       },
                   .onOpenMainModeAction = [this] { OnLoadMainMode(); },
                   .onOpenFifthAction = [this] { OnLoadFifthDoor(); },
                   .onGetCountCompleteLevelFunc = [] { return Manager().CountCompleteLevel(); },
                   .onResetCountCompleteLevelAction = [] { Manager().SetCountCompleteLevel(0); }});
  engine::Handle<carving::UpgradeController> upgrades(_upgradeController);
  menu.InitActionUpgrade(
      {.onUpgradeAction =
           [upgrades](profile::TypeUpgradeEnum type, std::function<void(bool)> done) {
             // Without the controller the purchase is still answered, with a refusal, so the
             // caller is not left waiting.
             if (carving::UpgradeController* u = upgrades.Get())
               u->LevelUpUpgrade(type, std::move(done));
             else if (done)
               done(false);
           },
       .onCheckForSpendMoneyFunc = [](std::int64_t cost) { return Data().CheckForSpend(cost); },
       .onGetLevelUpgradeFunc =
           [upgrades](profile::TypeUpgradeEnum type) {
             carving::UpgradeController* u = upgrades.Get();
             // The fallbacks without a controller go together: level 1, already at the maximum,
             // cost 0.
             return u ? u->OnGetLevelUpgrade(type) : 1;
           },
       .onCheckIsMaxLevelUpgradeFunc =
           [upgrades](profile::TypeUpgradeEnum type) {
             carving::UpgradeController* u = upgrades.Get();
             return !u || u->IsMaxLevel(type);
           },
       .onGetCostUpgradeFunc =
           [upgrades](profile::TypeUpgradeEnum type) {
             carving::UpgradeController* u = upgrades.Get();
             return u ? u->GetCostUpgrade(type) : 0;
           },
       .onIncrementStatisticAction = CountStatistic});
  menu.InitUpgrade();
}

void SeasonalModeGame::InitialCreatorMessage() {
  auto* message = Screen<ScreenMessageCreatorCookieMode>();
  if (!message) return;
  // The screen is looked up again at the press, so the close action holds no pointer to it. The
  // start action is the same one the fifth door uses, with its check that the creator is built.
  message->InitAction([] { Hide(Screen<ScreenMessageCreatorCookieMode>()); }, [this] { OnLoadCreateMode(); });
}

// Opens the menu once loading is over, then the top bar, then perhaps the creator's announcement,
// then the music.
void SeasonalModeGame::OnEndLoading() {
  Show(MenuScreen());
  Show(Screen<ui::ScreenTop>());
  auto& data = Data();
  // Once per profile, and only for a player far enough in the main mode.
  if (Twin().announcesCreator && !data.IsCompleteFirstCookieCreateMode() &&
      data.LastLevel() >= _countLevelToCreateCookieMode)
    if (auto* message = Screen<ScreenMessageCreatorCookieMode>()) {
      Show(message);
      // Marked only when the announcement was really shown: a scene without the screen leaves it
      // for a later visit.
      data.CompleteFirstCookieCreateMode();
    }
  const std::string music = _mainMusicAudioClip.empty() ? std::string(Twin().music) : _mainMusicAudioClip;
  // The returned id is kept for as long as the music plays; `EndGame` stops all music and puts -1
  // back.
  if (!music.empty()) _music = engine::Sound::PlayMusic(music, true, 1.0f, false);
}

// Turns the menu into a running level. The flag goes up first, so a second press does not start
// the level or send its start event again.
void SeasonalModeGame::Play() {
  if (_isLeaving || _isPlaying) return;
  _isPlaying = true;
  Manager().SetStateGame(base::StateGameEnum::Game);
  Hide(MenuScreen());
  Show(GameScreen());
  if (carving::InputsController* inputs = _inputsController.Get()) inputs->Init(false);
  if (ui::ScreenTop* top = Screen<ui::ScreenTop>())
    top->EnableHome([this] {
      // The home button differs from a plain restart in this line alone: it clears the skip-menu
      // request before the same reload.
      Manager().SetNeedSkipMenu(false);
      OnRestart();
    });
  Twin().sendStart(Twin().lastLevel() + 1);
}

// Takes the first result only: a win and a loss reported close together would otherwise both be
// counted. Input and music stop at once, while the result screen waits for its delay.
void SeasonalModeGame::EndGame(bool isWin) {
  if (_isEndGame || _isLeaving) return;
  _isEndGame = true;
  carving::InputsController* inputs = _inputsController.Get();
  if (inputs) inputs->DisableInput();
  engine::Sound::StopAllMusic();
  _music = -1;
  const SeasonalTwin& twin = Twin();
  if (isWin) {
    Manager().SetIsFailedLastLevel(false);
    // Runs before the counter moves, while it still stands for the level being played.
    if (LevelController* level = _levelController.Get()) level->WinLevel();
    // The level counts as done at once, before any screen: leaving now keeps it.
    twin.levelUp();
    util::Invoker::InvokeDelayed(
        *this, [this] { Win(); }, kWinDelay);
    // No + 1 here, because `levelUp` has already counted the level. With 4 done and level 5
    // played, a win sends 5 as the new count, and a loss sends 4 + 1, also 5.
    twin.sendEnd(twin.lastLevel());
  } else {
    Manager().SetIsFailedLastLevel(true);
    if (inputs) inputs->ResetTool(false);
    util::Invoker::InvokeDelayed(
        *this, [this] { Fail(); }, kFailDelay);
    twin.sendFail(twin.lastLevel() + 1);
  }
  if (ui::ScreenTop* top = Screen<ui::ScreenTop>()) top->DisableButton();
}

void SeasonalModeGame::Win() {
  // The player may leave during the delay after `EndGame`; the result screen must not open over a
  // mode that is already loading something else.
  if (_isLeaving) return;
  Hide(GameScreen());
  ui::ScreenWin* win = Screen<ui::ScreenWin>();
  if (!win) {
    // Without a win screen there is no next button, so the mode moves on by itself.
    OnLoadNextLevel();
    return;
  }
  LevelController* level = _levelController.Get();
  // The counter was raised in `EndGame`, so it already names the level just won. `Fail` has to add
  // 1, since a loss leaves the counter alone.
  win->Init({.titleText = FormatLevel(_keyTitleWin, Twin().lastLevel()),
             .onShowAction = nullptr,
             .onNextAction = [this] { OnLoadNextLevel(); },
             .reward = level ? level->LevelReward : 0});
  Show(win);
}

void SeasonalModeGame::Fail() {
  if (_isLeaving) return;
  Hide(GameScreen());
  ui::ScreenFail* fail = FailScreen();
  if (!fail) {
    // As with a win, a missing screen must not strand the player, so the level starts over.
    OnRestart();
    return;
  }
  fail->Init(Twin().lastLevel() + 1, {.onRestartAction =
                                          [this] {
                                            // Read before the restart, so that the event names the
                                            // level that was failed whatever the reload does to
                                            // the state.
                                            const int level = Twin().lastLevel() + 1;
                                            OnRestart();
                                            Twin().sendRestart(level);
                                          },
                                      .onSkipLevelAction = [this] { SkipLevel(); }});
  Show(fail);
}

// Passes the level without a win: the counter goes up and the failure flag is cleared, but
// `WinLevel` is not called. `OnLoadNextLevel` sets the leaving flag, which is what turns a second
// call away.
void SeasonalModeGame::SkipLevel() {
  // Once per visit: a second video success must not pass a second level.
  if (_isLeaving) return;
  Manager().SetIsFailedLastLevel(false);
  Twin().levelUp();
  OnLoadNextLevel();
  // Sent after `levelUp`, so the count is the number of the skipped level: with 4 done, skipping
  // level 5 sends 5.
  Twin().sendSkip(Twin().lastLevel());
}

void SeasonalModeGame::OnRestart() {
  // Restart and next level are the same reload. Which level comes up depends on the counter, which
  // `InitialControllers` reads again: unchanged after a loss, one higher after a win or a skip.
  Leave(Twin().load);
}

void SeasonalModeGame::OnLoadNextLevel() {
  Leave(Twin().load);
}

void SeasonalModeGame::OnLoadMainMode() {
  Manager().SetNeedSkipMenu(false);
  Leave([] { Manager().LoadMenu(); });
}

// The twin decides where the door leads: to the creator if it says so, otherwise to the Halloween
// mode.
void SeasonalModeGame::OnLoadFifthDoor() {
  if (Twin().fifthDoor == SeasonalTwin::FifthDoor::CreatorMode)
    OnLoadCreateMode();
  else
    OnLoadHalloweenMode();
}

void SeasonalModeGame::OnLoadCreateMode() {
  // `Leave` would stop a second load by itself, but the analytics event below would still be sent
  // again.
  if (_isLeaving) return;
  // Until the creator is in the game its door says so, as the main menu's does.
  if (!Built(base::TypeGameEnum::CreatorCookieMode)) {
    ui::ToastMessage::ShowCustom(ui::MenuText::Get("menu_coming_soon"));
    // Returns before `Leave`, so the menu stays usable after the message.
    return;
  }
  Manager().SetNeedSkipMenu(false);
  Leave([] { Manager().LoadCreatorCookieMode(); });
  if (services::FirebaseAnalytics::IsAwake())
    services::FirebaseAnalytics::Instance().SendLogOpenModeCreateCookie();
}

void SeasonalModeGame::OnLoadHalloweenMode() {
  Leave([] { Manager().LoadHalloweenMode(); });
}

void SeasonalModeGame::OnShowSettings() {
  // Input is cut whatever the state, while `OnHideSettings` gives it back only under conditions,
  // so opening and closing the settings on the menu leaves it off.
  if (carving::InputsController* inputs = _inputsController.Get()) inputs->DisableInput();
}

void SeasonalModeGame::OnHideSettings() {
  // Only a level in play takes input back: before play, or after its end, the same input would
  // carve a cookie that is not in play.
  if (!_isPlaying || _isEndGame || _isLeaving) return;
  // Asked as well as the flags, because the settings screen can change the game state itself
  // through `onSetStateGameAction`.
  if (Manager().CurrentStateGame() != base::StateGameEnum::Game) return;
  if (carving::InputsController* inputs = _inputsController.Get()) inputs->EnableInput();
}

// The one way out of the mode: the first caller wins and later ones are ignored. The flag is
// raised before the load, so anything the load sets off already finds the mode leaving. It takes a
// plain function pointer, so the lambdas passed in can capture nothing from this object.
void SeasonalModeGame::Leave(void (*load)()) {
  if (_isLeaving) return;
  _isLeaving = true;
  load();
}

}  // namespace hc::modes::seasonal
