/*
 * Runs the creator mode from loading to reload: it loads the configurations, connects controllers
 * and screens through callbacks, and then opens the designer, the menu or a carve. Designing goes
 * base, figure colouring, plate colouring, then icon and save; a saved design can be carved, and a
 * win or a fail leads to a screen whose buttons reload the mode. Two flags guard a carve:
 * _isInitialStartGame admits one start and _isEndGame one ending, and the needle's input depends
 * on both. The skip-menu flag in GameManager is what carries a restart across the reload.
 */
#include "game/modes/creator/CreatorCookieModeGame.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/carving/upgrades/UpgradeConfig.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/GameManager.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/modes/creator/BaseCookieModel.h"
#include "game/modes/creator/CameraController.h"
#include "game/modes/creator/CreateController.h"
#include "game/modes/creator/LevelController.h"
#include "game/modes/creator/screens/ScreenCompleteCreateCookie.h"
#include "game/modes/creator/screens/ScreenFailCreatorCookieMode.h"
#include "game/modes/creator/screens/ScreenGameCreatorCookieMode.h"
#include "game/modes/creator/screens/ScreenMenuCreatorCookieMode.h"
#include "game/modes/creator/screens/ScreenMessageDeleteCookie.h"
#include "game/modes/creator/screens/ScreenSelectCookiePart.h"
#include "game/modes/creator/screens/ScreenWinCreatorCookieMode.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/ui/menu/ScreenTop.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/ToastMessage.h"
#include "game/util/Invoker.h"

namespace hc::modes::creator {
namespace {

using profile::TypeBaseCookieEnum;
using profile::TypeCenterBackCookieEnum;
using profile::TypeMainBackCookieEnum;

using ui::Screen;

// Accepts null and does nothing without a screen controller, so callers can pass the result of a
// Screen lookup straight in.
void Show(ui::GUIScreen* screen) {
  if (!screen) return;
  if (ui::GUIController* screens = ui::GUIController::Current()) screens->ShowScreen(*screen);
}

void Hide(ui::GUIScreen* screen) {
  if (!screen) return;
  if (ui::GUIController* screens = ui::GUIController::Current()) screens->HideScreen(*screen);
}

// Null while the analytics service is not awake; each caller tests it and simply sends nothing.
services::FirebaseAnalytics* Analytics() {
  return services::FirebaseAnalytics::IsAwake() ? &services::FirebaseAnalytics::Instance() : nullptr;
}

// Flattens a typed data list into the plain entries the selection screens take, keeping display
// order. The type travels as an int so that one entry struct serves all three kinds; PartFunctions
// and the create callbacks cast it back.
template <class List, class TypeOf>
std::vector<CookiePartEntry> Entries(const List& list, TypeOf typeOf) {
  std::vector<CookiePartEntry> entries;
  for (const auto& entry : list)
    entries.push_back(
        {static_cast<int>(typeOf(entry)), entry._iconSprite, entry._costMoneyUnlock, entry._isAdsUnlock});
  return entries;
}

// The element buttons' questions for one kind of element, put to the creator while it lives (a
// gone creator answers "locked", "not bought", "not chosen").
template <class Type>
CookiePartFunctions PartFunctions(engine::Handle<CreateController> create,
                                  bool (CreateController::*checkLock)(Type) const,
                                  bool (CreateController::*unlockMoney)(Type),
                                  void (CreateController::*unlockAds)(Type, std::function<void(bool)>),
                                  bool (CreateController::*checkSelect)(Type) const) {
  // The handle and member pointers are captured by value, so the returned functions hold nothing
  // local. Each call resolves the handle again, because the creator may have gone since the last
  // one.
  return {.checkLock =
              [create, checkLock](int t) {
                CreateController* c = create.Get();
                return !c || (c->*checkLock)(static_cast<Type>(t));
              },
          .unlockMoney =
              [create, unlockMoney](int t) {
                CreateController* c = create.Get();
                return c && (c->*unlockMoney)(static_cast<Type>(t));
              },
          .unlockAds =
              [create, unlockAds](int t, std::function<void(bool)> done) {
                // The video request is the one asynchronous question, so a gone creator has to
                // answer through the callback: done(false) lets the button finish waiting instead
                // of hanging.
                if (CreateController* c = create.Get())
                  (c->*unlockAds)(static_cast<Type>(t), std::move(done));
                else if (done)
                  done(false);
              },
          .checkSelect =
              [create, checkSelect](int t) {
                CreateController* c = create.Get();
                return c && (c->*checkSelect)(static_cast<Type>(t));
              }};
}

}  // namespace

void CreatorCookieModeGame::StartGame() {
  InitialControllers();
}

// The order matters: configurations are loaded first, then the controllers receive them, then the
// screens are filled from them, and _isInitial is raised last.
void CreatorCookieModeGame::InitialControllers() {
  // Must be false before the loading screen starts, because that screen polls _isInitial to learn
  // whether it may finish.
  _isInitial = _isInitialStartGame = false;
  // The loading screen is optional. With one, OnEndLoading runs as its end callback; without one,
  // the last line of this method calls it directly.
  if (core::FakeLoadingController* loading = fakeLoading.Get()) {
    engine::Handle<CameraController> camera = cameras;
    loading->StartMenu({.fakeTimeValue = _fakeTimeValue,
                        .startSliderValue = _startSliderValue,
                        .onStartLoadingAction =
                            [camera] {
                              core::GameManager::Instance().SetStateGame(base::StateGameEnum::Menu);
                              core::GameManager::Instance().SingInStart();
                              if (CameraController* c = camera.Get()) c->ToMenuPosition();
                            },
                        .onEndLoadingAction = [this] { OnEndLoading(); },
                        .isCanContinueLoad = [this] { return _isInitial; },
                        .timeStop = _fakeTimeStopValue},
                       base::StateGameEnum::Menu);
  }
  // A missing list is logged and the mode goes on with the configuration it already holds. The
  // result is stored in a member because the creator requires its configuration to outlive it.
  if (auto parts = engine::Resources::Load<CreateCookiePartConfig>(CreateCookiePartConfig::kResource))
    _createCookiePartConfig = std::move(*parts);
  else
    engine::Log::Error("Creator part list missing: " + std::string(CreateCookiePartConfig::kResource));
  if (auto config = engine::Resources::Load<LevelConfig>(LevelConfig::kResource)) _levelConfig = *config;

  engine::Handle<carving::InputsController> input = inputs;
  // The tools are set up only when the tool controller, the input controller and the tool
  // configuration are all there, since choosing a tool ends in SetNewTool on the input controller.
  if (carving::ToolController* t = tools.Get(); t && input)
    if (auto toolConfig = engine::Resources::Load<carving::ToolInformationConfig>(_toolsConfig)) {
      const auto& runtime = core::GameManager::Instance().RuntimeConfig();
      t->Init(*toolConfig,
              [input](const std::string& needle) {
                if (carving::InputsController* i = input.Get()) i->SetNewTool(needle);
              },
              {.unlockAll = runtime && runtime->UnlockAll});
    }
  if (carving::InputsController* i = input.Get()) {
    i->HideTool();  // no needle while designing
    i->DisableInput();
  }

  engine::Handle<LevelController> levelHandle = level;
  engine::Handle<carving::UpgradeController> upgradeHandle = upgrades;
  if (carving::UpgradeController* u = upgradeHandle.Get()) {
    // A missing upgrade list is logged, but the controller is still initialised with a default
    // configuration so that its callbacks are connected.
    auto upgradeConfig = engine::Resources::Load<carving::UpgradeConfig>(_upgradeConfig);
    if (!upgradeConfig) engine::Log::Error("Upgrade list missing: " + _upgradeConfig);
    // Upgrades and level need each other: a changed upgrade makes the level recalculate, and the
    // level asks for upgrade values further down. Handles on both sides let either be initialised
    // first and either disappear.
    u->Init(upgradeConfig.value_or(carving::UpgradeConfig{}),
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

  engine::Handle<CameraController> camera = cameras;
  // These callbacks carry the design forward, from base to figure colouring to plate colouring to
  // OnDesignConfirmed. The way back is given to the screens themselves in InitialScreens.
  if (CreateController* c = create.Get())
    c->Init(_createCookiePartConfig, {.onStartCreateAction =
                                          [camera] {
                                            if (auto* base = Screen<ScreenSelectBaseCookie>()) {
                                              // The first base is selected before the screen is
                                              // shown, so the player does not meet the step with
                                              // nothing chosen.
                                              base->SelectFirst();
                                              Show(base);
                                            }
                                            if (CameraController* cam = camera.Get())
                                              cam->ToCreatorPosition();
                                          },
                                      .onSelectBaseAction =
                                          [] {
                                            Hide(Screen<ScreenSelectBaseCookie>());
                                            if (auto* centre = Screen<ScreenSelectCenterBackCookie>()) {
                                              // The choice marks are refreshed before showing, as
                                              // the screen may have been visited earlier in the
                                              // same design.
                                              centre->UpdateSelect();
                                              Show(centre);
                                            }
                                          },
                                      .onSelectCenterBackAction =
                                          [] {
                                            Hide(Screen<ScreenSelectCenterBackCookie>());
                                            if (auto* main = Screen<ScreenSelectMainBackCookie>()) {
                                              main->UpdateSelect();
                                              Show(main);
                                            }
                                          },
                                      .onSelectMainBackAction = [this] { OnDesignConfirmed(); }});

  engine::Handle<carving::PoolManager> poolHandle = pool;
  engine::Handle<CreateController> createHandle = create;
  // The level reaches the pool, the upgrades and the creator only through these functions. With
  // the upgrade controller gone a value reads 0, and with the creator gone the model is null.
  if (LevelController* l = levelHandle.Get())
    l->Init(_levelConfig, {.onEndGameAction = [this](bool win) { EndGame(win); },
                           .onDestroyPoolAction = carving::PoolManager::DestroyActionOf(poolHandle),
                           .onSpawnPoolFunc = carving::PoolManager::SpawnFuncOf(poolHandle),
                           .onGetValueUpgradeFunc =
                               [upgradeHandle](profile::TypeUpgradeEnum type) {
                                 carving::UpgradeController* u = upgradeHandle.Get();
                                 return u ? u->GetValue(type) : 0.0f;
                               },
                           .onGetModelCookieFunc =
                               [createHandle](const profile::CreateCookieData& design) -> BaseCookieModel* {
                             CreateController* c = createHandle.Get();
                             return c ? c->GetCreateCookie(design) : nullptr;
                           }});
  InitialScreens();
  // Registers for state changes once even if initialisation runs again; OnDestroy uses the same
  // flag to undo it.
  if (!_listening) {
    core::GameManager::Instance().AddStateListener(this);
    _listening = true;
  }
  _isEndGame = false;
  // From here the loading screen's isCanContinueLoad answers true, so everything OnEndLoading
  // relies on has to be set up above this line.
  _isInitial = true;
  if (!fakeLoading) OnEndLoading();
}

// Gives each screen its data and actions; a screen that is not found is skipped. It needs the part
// configuration already loaded, because the selection screens receive their entries as copies
// here.
void CreatorCookieModeGame::InitialScreens() {
  engine::Handle<CreateController> createHandle = create;
  // Wraps the handle lookup so that each screen action quietly does nothing once the creator is
  // gone.
  const auto withCreate = [createHandle](auto&& action) {
    if (CreateController* c = createHandle.Get()) action(*c);
  };
  if (auto* menu = Screen<ScreenMenuCreatorCookieMode>()) {
    menu->InitAction({.onStartCreateAction = [this] { StartCreateCookie(); },
                      .onBackAction = [this] { OnLoadMainMode(); },
                      .onStartAction = [this](const profile::CreateCookieData& d) { PlayGameCookie(d); },
                      .onDeleteAction = [this](const profile::CreateCookieData& d) { AskDelete(d); },
                      .onGetCreateCookieDatasetFunc = []() -> const std::vector<profile::CreateCookieData>& {
                        return profile::DataManager::Instance().GetCreateCookieDataset();
                      }});
    // Without a creator the menu gets 6 places, the same number the controller has by default.
    menu->Init(create ? create->CountMaxCreateCookie() : 6);
  }
  if (auto* ask = Screen<ScreenMessageDeleteCookie>())
    ask->InitAction(
        [withCreate](const profile::CreateCookieData& d) {
          withCreate([&](CreateController& c) { c.DeleteCookie(d); });
        },
        [ask] {
          // The menu is refreshed before the question closes, so the list it uncovers is already
          // up to date.
          if (auto* menu = Screen<ScreenMenuCreatorCookieMode>()) menu->ReInit();
          Hide(ask);
        },
        [ask] { Hide(ask); });
  // Going back from the first step abandons the design: the menu returns and ClearCreate drops
  // what was built. The two later steps only clear their own colouring.
  if (auto* base = Screen<ScreenSelectBaseCookie>())
    base->Init(
        Entries(_createCookiePartConfig._baseCookieDataset,
                [](const BaseCookieData& e) { return e._typeBaseCookie; }),
        [base, withCreate] {
          Hide(base);
          Show(Screen<ScreenMenuCreatorCookieMode>());
          withCreate([](CreateController& c) { c.ClearCreate(); });
        },
        [withCreate] { withCreate([](CreateController& c) { c.SelectBase(); }); },
        [withCreate](int t) {
          withCreate([t](CreateController& c) { c.CreateBase(static_cast<TypeBaseCookieEnum>(t)); });
        },
        PartFunctions(createHandle, &CreateController::CheckLockBase, &CreateController::UnlockBaseMoney,
                      &CreateController::UnlockBaseAds, &CreateController::CheckSelectBase));
  // Back returns to the base step and removes the figure colouring alone, so the chosen base is
  // kept.
  if (auto* centre = Screen<ScreenSelectCenterBackCookie>())
    centre->Init(
        Entries(_createCookiePartConfig._centerBackCookieDataset,
                [](const CenterBackCookieData& e) { return e._typeCenterBackCookie; }),
        [centre, withCreate] {
          Hide(centre);
          Show(Screen<ScreenSelectBaseCookie>());
          withCreate([](CreateController& c) { c.ClearCenterBack(); });
        },
        [withCreate] { withCreate([](CreateController& c) { c.SelectCenterBack(); }); },
        [withCreate](int t) {
          withCreate(
              [t](CreateController& c) { c.CreateCenterBack(static_cast<TypeCenterBackCookieEnum>(t)); });
        },
        PartFunctions(createHandle, &CreateController::CheckLockCenterBack,
                      &CreateController::UnlockCenterBackMoney, &CreateController::UnlockCenterBackAds,
                      &CreateController::CheckSelectCenterBack));
  // Back returns to the figure step and removes the plate colouring alone; base and figure
  // colouring stay.
  if (auto* main = Screen<ScreenSelectMainBackCookie>())
    main->Init(
        Entries(_createCookiePartConfig._mainBackCookieDataset,
                [](const MainBackCookieData& e) { return e._typeMainBackCookie; }),
        [main, withCreate] {
          Hide(main);
          Show(Screen<ScreenSelectCenterBackCookie>());
          withCreate([](CreateController& c) { c.ClearMainBack(); });
        },
        [withCreate] { withCreate([](CreateController& c) { c.SelectMainBack(); }); },
        [withCreate](int t) {
          withCreate([t](CreateController& c) { c.CreateMainBack(static_cast<TypeMainBackCookieEnum>(t)); });
        },
        PartFunctions(createHandle, &CreateController::CheckLockMainBack,
                      &CreateController::UnlockMainBackMoney, &CreateController::UnlockMainBackAds,
                      &CreateController::CheckSelectMainBack));
  if (auto* complete = Screen<ScreenCompleteCreateCookie>())
    complete->InitAction([this](const profile::CreateCookieData& d) { PlayGameCookie(d); },
                         [this] { OnLoadCreatorMode(); });
  if (auto* top = Screen<ui::ScreenTop>()) {
    engine::Handle<carving::PoolManager> poolHandle = pool;
    top->Init({.onShowSettingAction = nullptr,
               .onDestroyPoolAction = carving::PoolManager::DestroyActionOf(poolHandle),
               .onSpawnPoolFunc = carving::PoolManager::SpawnFuncOf(poolHandle)});
    // The top bar's button starts disabled; PlayGameCookie gives it a home action once a carve
    // begins.
    top->DisableButton();
  }
  if (auto* game = Screen<ScreenGameCreatorCookieMode>()) {
    engine::Handle<LevelController> levelHandle = level;
    // The progress display signs on and off the level through this function, with `add` telling
    // which, and so never holds the level itself.
    game->InitAction([this] { OnLoadCreatorMode(); },
                     [levelHandle](carving::IProgressListener* l, bool add) {
                       if (LevelController* lc = levelHandle.Get()) lc->OnChangeProgressListener(l, add);
                     });
    game->Init();
  }
}

// Picks the first view. A player who has never made a design goes straight to the designer; a
// requested restart goes straight to the carve; the rest see the menu.
void CreatorCookieModeGame::OnEndLoading() {
  Show(Screen<ui::ScreenTop>());
  auto& data = profile::DataManager::Instance();
  auto& manager = core::GameManager::Instance();
  if (!data.IsFirstCookieCreated()) {
    StartCreateCookie();
  } else {
    bool played = false;
    if (manager.NeedSkipMenu()) {
      // The request is cleared before it is acted on, so it works once and a later load opens the
      // menu as usual.
      manager.SetNeedSkipMenu(false);
      if (const auto& last = data.GetLastPlayCreateCookieData()) played = PlayGameCookie(*last);
    }
    // Also reached when no last played design exists or its level could not be built, so a failed
    // restart ends in the menu and not on an empty scene.
    if (!played) ShowMenu();
  }
  if (!_mainMusicAudioClip.empty()) _music = engine::Sound::PlayMusic(_mainMusicAudioClip, true, 1.0f, false);
  if (auto* a = Analytics()) a->SendLogLoadMenuModeCreateCookie();
}

// The list is refreshed before the menu appears, and the camera returns to the menu position even
// if the menu screen is absent.
void CreatorCookieModeGame::ShowMenu() {
  if (auto* menu = Screen<ScreenMenuCreatorCookieMode>()) {
    menu->ReInit();
    Show(menu);
  }
  if (CameraController* c = cameras.Get()) c->ToMenuPosition();
}

// With a confirmation screen the deletion waits for the answer given there; without one it happens
// at once and the menu is refreshed here.
void CreatorCookieModeGame::AskDelete(const profile::CreateCookieData& design) {
  if (auto* ask = Screen<ScreenMessageDeleteCookie>()) {
    ask->Init(design);
    Show(ask);
    return;
  }
  if (CreateController* c = create.Get()) c->DeleteCookie(design);
  if (auto* menu = Screen<ScreenMenuCreatorCookieMode>()) menu->ReInit();
}

void CreatorCookieModeGame::StartCreateCookie() {
  // Once a carve has been started the designer stays closed until the mode is loaded again.
  if (_isInitialStartGame) return;
  CreateController* c = create.Get();
  // The menu offers create only while there is room; a full list has nothing to design into.
  if (c && !c->HasRoomForDesign()) {
    ui::ToastMessage::ShowCustom(localization::ZLocalizationManager::Instance().GetLocalText("creator_full"));
    return;
  }
  // Hidden only after the room check, so a full list leaves the player in the menu with just the
  // message.
  Hide(Screen<ScreenMenuCreatorCookieMode>());
  if (c) {
    // Cleared first so that nothing from an abandoned design is carried into the new one.
    c->ClearCreate();
    c->StartCreate();
  }
  if (auto* a = Analytics()) a->SendLogStartCreateCookie();
}

// Last step of designing: takes the icon and saves, then continues after _completeDelay to the
// completion screen, or to a reload if saving failed.
void CreatorCookieModeGame::OnDesignConfirmed() {
  Hide(Screen<ScreenSelectMainBackCookie>());
  CreateController* c = create.Get();
  const bool saved = c && c->CreateIcon();
  // The design is copied into a member because the completion screen opens only after a delay and
  // must not depend on the creator's current design by then.
  if (saved && c->CurrentCreateCookieData()) {
    _savedDesign = *c->CurrentCreateCookieData();
    _hasSaved = true;
  }
  if (CameraController* cam = cameras.Get()) {
    cam->ToMenuPosition();
    if (saved) cam->ShowFireworks();
  }
  // On failure the message stays readable for the delay before the mode reloads. The early return
  // also keeps the end-of-creation event for saved designs.
  if (!saved) {
    ui::ToastMessage::ShowCustom(
        localization::ZLocalizationManager::Instance().GetLocalText("creator_not_saved"));
    util::Invoker::InvokeDelayed(
        *this, [this] { OnLoadCreatorMode(); }, _completeDelay);
    return;
  }
  util::Invoker::InvokeDelayed(
      *this, [this] { ShowCompleteCreateCookie(); }, _completeDelay);
  if (auto* a = Analytics()) a->SendLogEndCreateCookie();
}

// Without a completion screen or a saved design there is nothing to present, so the mode reloads
// and the player is not left without a screen.
void CreatorCookieModeGame::ShowCompleteCreateCookie() {
  auto* complete = Screen<ScreenCompleteCreateCookie>();
  if (!complete || !_hasSaved) {
    OnLoadCreatorMode();
    return;
  }
  complete->Init(_savedDesign);
  Show(complete);
}

// Starts carving a design and reports whether it began; OnEndLoading falls back to the menu on
// false. A call made while a carve is already under way returns false and changes nothing.
bool CreatorCookieModeGame::PlayGameCookie(const profile::CreateCookieData& design) {
  if (_isInitialStartGame) return false;
  // Raised before the level is built so that a second start during the work is turned away; a
  // failed build lowers it again, which lets the player choose another design.
  _isInitialStartGame = true;
  LevelController* l = level.Get();
  // The argument is a reference owned by the caller, possibly a screen that is hidden below, so
  // the method works on its own copy up to the final analytics call.
  const profile::CreateCookieData copy = design;
  if (!l || !l->GenerateLevel(&copy)) {
    _isInitialStartGame = false;
    engine::Log::Error("Fail generate level");
    return false;
  }
  if (CameraController* cam = cameras.Get()) cam->HideFireworks();
  // The state changes only after the level exists, so a failed start leaves the state and the
  // visible screens as they were.
  core::GameManager::Instance().SetStateGame(base::StateGameEnum::Game);
  Hide(Screen<ScreenMenuCreatorCookieMode>());
  Hide(Screen<ScreenCompleteCreateCookie>());
  Show(Screen<ScreenGameCreatorCookieMode>());
  if (carving::InputsController* i = inputs.Get()) {
    i->ShowTool();
    i->Init(false);
  }
  // Called once the state is Game and the tool is shown and initialised, so the needle is enabled
  // on a finished setup even if the state change itself came too early for it.
  UpdateInput();
  if (CameraController* cam = cameras.Get()) cam->ToGamePosition();
  if (auto* top = Screen<ui::ScreenTop>())
    top->EnableHome([this] {
      core::GameManager::Instance().SetNeedSkipMenu(false);
      OnLoadCreatorMode();
    });
  if (auto* a = Analytics()) a->SendLogPlayGameCreatorCookieMode(copy._typeBaseCookie);
  return true;
}

// The new state is not taken from the argument: UpdateInput reads it from GameManager along with
// the two carve flags.
void CreatorCookieModeGame::OnChangeState(base::StateGameEnum) {
  UpdateInput();
}

// The needle answers only while a carve runs in state Game: the settings popup (Pause) and any
// menu state hold it, and it comes back when play resumes.
void CreatorCookieModeGame::UpdateInput() {
  carving::InputsController* i = inputs.Get();
  if (!i) return;
  // All three conditions are needed. After the last cut, for example, the state can still be Game,
  // and _isEndGame alone keeps the needle off until the result screen comes.
  const bool play = _isInitialStartGame && !_isEndGame &&
                    core::GameManager::Instance().CurrentStateGame() == base::StateGameEnum::Game;
  if (play)
    i->EnableInput();
  else
    i->DisableInput();
}

void CreatorCookieModeGame::EndGame(bool isWin) {
  // Only the first result counts, so a win and a fail reported close together cannot both schedule
  // a screen.
  if (_isEndGame) return;
  // Raised before UpdateInput, which reads it to switch the needle off.
  _isEndGame = true;
  UpdateInput();
  // A negative value means no music is playing; setting -1 after the stop keeps the same handle
  // from being stopped again.
  if (_music >= 0) engine::Sound::Stop(_music);
  _music = -1;
  auto& manager = core::GameManager::Instance();
  // Read once for the analytics calls below; Base1 stands in when the level is gone.
  const TypeBaseCookieEnum base = level ? level->CurrentBaseCookie() : TypeBaseCookieEnum::Base1;
  // The win is applied to the level at once and only its screen waits 0.7 seconds. A fail resets
  // the tool straight away and waits 1 second.
  if (isWin) {
    manager.SetIsFailedLastLevel(false);
    if (LevelController* l = level.Get()) l->WinLevel();
    util::Invoker::InvokeDelayed(
        *this, [this] { Win(); }, 0.7f);
    if (auto* a = Analytics()) a->SendLogEndGameCreatorCookieMode(base);
  } else {
    manager.SetIsFailedLastLevel(true);
    if (carving::InputsController* i = inputs.Get()) i->ResetTool(false);
    util::Invoker::InvokeDelayed(
        *this, [this] { Fail(); }, 1.0f);
    if (auto* a = Analytics()) a->SendLogFailGameCreatorCookieMode(base);
  }
  if (auto* top = Screen<ui::ScreenTop>()) top->DisableButton();
}

// Runs after EndGame's delay, so it looks up the level again and shows a reward of 0 if the level
// has gone. Without a win screen it reloads the mode.
void CreatorCookieModeGame::Win() {
  auto* win = Screen<ScreenWinCreatorCookieMode>();
  if (!win) {
    OnLoadCreatorMode();
    return;
  }
  Hide(Screen<ScreenGameCreatorCookieMode>());
  win->Init(
      localization::ZLocalizationManager::Instance().GetLocalText(_keyTitleWin), nullptr,
      [this] { OnLoadCreatorMode(); }, level ? level->LevelReward : 0);
  Show(win);
}

void CreatorCookieModeGame::Fail() {
  auto* fail = Screen<ScreenFailCreatorCookieMode>();
  if (!fail) {
    OnLoadCreatorMode();
    return;
  }
  Hide(Screen<ScreenGameCreatorCookieMode>());
  // Taken now and captured by value, so the restart event can name the base without asking the
  // level when the button is pressed.
  const TypeBaseCookieEnum base = level ? level->CurrentBaseCookie() : TypeBaseCookieEnum::Base1;
  fail->Init(
      [this, base] {
        OnRestart();
        if (auto* a = Analytics()) a->SendLogRestartGameCreatorCookieMode(base);
      },
      [this] { OnLoadCreatorMode(); });
  Show(fail);
}

// Restarting is a full reload with the skip-menu flag set: OnEndLoading finds the flag and plays
// the last played design again.
void CreatorCookieModeGame::OnRestart() {
  auto& manager = core::GameManager::Instance();
  manager.SetNeedSkipMenu(true);
  manager.LoadCreatorCookieMode();
}

// Clears the skip-menu flag before reloading, so the mode opens on its menu, or on the designer
// while no first design has been made.
void CreatorCookieModeGame::OnLoadCreatorMode() {
  auto& manager = core::GameManager::Instance();
  manager.SetNeedSkipMenu(false);
  manager.LoadCreatorCookieMode();
}

// The flag lives in GameManager and is shared between modes, so it is cleared before leaving as
// well.
void CreatorCookieModeGame::OnLoadMainMode() {
  auto& manager = core::GameManager::Instance();
  manager.SetNeedSkipMenu(false);
  manager.LoadMenu();
}

void CreatorCookieModeGame::OnDestroy() {
  // GameManager may already be gone when the scene is torn down, hence the IsAwake test before
  // touching it. Removing the listener keeps the manager from calling a destroyed object.
  if (_listening && core::GameManager::IsAwake()) core::GameManager::Instance().RemoveStateListener(this);
  _listening = false;
}

}  // namespace hc::modes::creator
