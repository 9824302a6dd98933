/*
 * Runs one visit to the carving scene, from wiring its controllers to loading what comes next. A
 * routine wires the scene over several frames behind the loading bar, and the end of the loading
 * opens play, the card bonus or the menu. The level reports its end to EndGame, which starts a
 * chain of screens: after a win a new location, a skin, then the win screen; after a loss the fail
 * screen. Flags keep the steps in order: one lets the loading finish, two let play start and end
 * once, and the leaving flag, never cleared here, stops the steps still pending. Callbacks hold
 * handles and look their target up when they run.
 */
#include "game/core/CookieGame.h"

#include "engine/physics/Physics.h"

#include <fmt/format.h>

#include "engine/audio/SoundSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsService.h"
#include "game/ads/ImmersiveAdsCanvas.h"
#include "game/ads/PlaceAdsData.h"
#include "game/ads/admob/AdmobImmersive.h"
#include "game/carving/cards/CardBonusConfig.h"
#include "game/carving/cards/CardBonusController.h"
#include "game/carving/cards/ScreenCardBonus.h"
#include "game/carving/level/LevelConfig.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/locations/VisualController.h"
#include "game/carving/locations/VisualsConfig.h"
#include "game/carving/pool/EffectFly.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/skins/CookieSkinsConfig.h"
#include "game/carving/skins/CookieSkinsController.h"
#include "game/carving/skins/ScreenUnlockCookieSkins.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/carving/upgrades/UpgradeConfig.h"
#include "game/carving/upgrades/UpgradeController.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/FakeLoadingRequest.h"
#include "game/core/GameManager.h"
#include "game/core/MainMenuWiring.h"

#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"
#include "game/services/AchievementsController.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/ui/Pictures.h"
#include "game/ui/game/ScreenFail.h"
#include "game/ui/game/ScreenGame.h"
#include "game/ui/game/ScreenUnlockWallpaper.h"
#include "game/ui/game/ScreenWin.h"
#include "game/ui/menu/ScreenTop.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/ScreenMessageExit.h"
#include "game/ui/screens/ToastMessage.h"
#include "game/util/Invoker.h"

namespace hc::core {
namespace {

// Fetched anew at each use, so no caller has to keep a reference to the profile data between
// frames.
profile::DataManager& Data() {
  return profile::DataManager::Instance();
}

using ui::Screen;

// Accepts null, so callers can pass the result of a screen lookup unchecked. The screen controller
// does the showing when there is one; without it the screen shows itself.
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

// Null until the analytics service is awake. Callers test the result, so a scene run without
// analytics just sends nothing.
services::FirebaseAnalytics* Analytics() {
  return services::FirebaseAnalytics::IsAwake() ? &services::FirebaseAnalytics::Instance() : nullptr;
}

std::string Localized(const std::string& key) {
  return localization::ZLocalizationManager::Instance().GetLocalText(key);
}

std::string FormatLevel(const std::string& key, int level) {
  const std::string format = Localized(key);
  // The format comes from a translation, so it can't be checked when the code is built. With 7,
  // "Level {}" gives "Level 7", and a text without a placeholder comes back as it is. A
  // placeholder that doesn't fit, such as "{1}", throws, and the player then sees the raw text.
  try {
    return fmt::format(fmt::runtime(format), level);
  } catch (const fmt::format_error&) {
    engine::Log::Error("Text '" + key + "' is no level format: " + format);
    return format;
  }
}

}  // namespace

namespace {

// Slot numbers of the ad service. The places on the canvas have constants of their own, so the two
// kinds of index must not be mixed.
constexpr int kPlayAd = 0;
constexpr int kWinAd = 1;

// Searches the scene at each call and keeps nothing, so an ad callback that fires after the canvas
// is gone gets null instead of an old pointer.
ads::ImmersiveAdsCanvas* AdsCanvas() {
  return engine::FindObjectOfType<ads::ImmersiveAdsCanvas>();
}
ads::PlaceAdsData* Place(int index) {
  ads::ImmersiveAdsCanvas* canvas = AdsCanvas();
  return canvas ? canvas->Place(index) : nullptr;
}
// Null while the service isn't awake. The slots' callbacks ask again through this function rather
// than keep a slot pointer.
ads::admob::AdmobImmersive* Slot(int index) {
  return ads::AdsService::IsAwake() ? ads::AdsService::Instance().GetAdmobImmersive(index) : nullptr;
}
void SendAnalytics(const char* name) {
  if (auto* analytics = Analytics()) analytics->SendLogString(name);
}
// Shows slot `index` inside the place, centred and unrotated, as both places want it.
void ShowIn(ads::PlaceAdsData& place, int index) {
  // Uses the service without asking whether it is awake; both callers have done that before they
  // get here. The place may lack its own object, and then no parent transform is passed.
  ads::AdsService::Instance().ShowImmersive2DLocal(
      &place, index, ads::ImmersiveAdType::DisplayCanvas, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f),
      place.PlaceAds ? &place.PlaceAds->GetTransform() : nullptr, glm::vec2(0.5f), glm::vec2(0.5f),
      glm::vec2(0.5f), glm::vec3(0.0f));
}
// Animation 3 of the win screen's ad, then 4.
void PlayWinAdEnding(ads::admob::AdmobImmersive& slot) {
  // The second animation is started from the first one's callback, so the two follow each other.
  // The slot is looked up again there, because the reference passed in may no longer hold by then.
  slot.StartAnimation(3, 0.0f, [] {
    engine::Log::Error("Next step");
    if (ads::admob::AdmobImmersive* live = Slot(kWinAd)) live->StartAnimation(4, 0.0f, nullptr);
  });
}

}  // namespace

namespace {
constexpr const char* kNotSetUp = "CookieGame: the main mode could not be set up";
// A cookie far bigger than any authored one still starts: its first touch builds the rest.
constexpr int kMostFramesForPieces = 60;
}  // namespace

void CookieGame::StartGame() {
  StartRoutine(InitialControllers());
}

// Wires the scene in stages, with a frame between them. The order matters: upgrades before the
// level that asks for their values, tools and skins before the cookie wakes, screens after the
// controllers they call. A stage that ends the routine early leaves _isInitial false, so the
// loading's question whether it may go on keeps getting no for an answer.
engine::Routine CookieGame::InitialControllers() {
  carving::LevelController* level = _levelController.Get();
  carving::InputsController* inputs = _inputsController.Get();
  carving::PoolManager* pool = _poolManager.Get();
  carving::UpgradeController* upgrades = _upgradeController.Get();
  if (!level || !inputs || !pool || !upgrades) {
    engine::Log::Error("CookieGame: the scene lacks its level, input, pool or upgrade controller");
    engine::Log::Error(kNotSetUp);
    co_return;
  }
  auto& data = Data();
  // Taken once, at the start of the visit. A win later changes the card counter, but what opens
  // this visit was settled here.
  _cardBonusDue = data.CanCardBonus();
  // Must be false before the loading starts, since its continue check reads this flag. Left true,
  // it would let the bar fill over a scene that isn't wired yet.
  _isInitial = false;
  // The start action runs as the loading begins; the bar then stands at its stop point until the
  // steps below have wired the scene, and the end action runs once it is full.
  FakeLoadingRequest loading{.fakeTimeValue = _fakeTimeValue,
                             .startSliderValue = _startSliderValue,
                             .onStartLoadingAction = [this] { OnStartLoading(); },
                             .onEndLoadingAction = [this] { OnEndLoading(); },
                             .isCanContinueLoad = [this] { return _isInitial; },
                             .timeStop = _fakeTimeStopValue};
  if (core::FakeLoadingController* fake = _fakeLoadingController.Get()) {
    fake->StartMenu(std::move(loading), base::StateGameEnum::Menu);
  } else {
    // A scene built without a loading goes on at once, the end action after the wiring.
    OnStartLoading();
  }
  // The loading bar stands until the wiring is done, so each heavy step gets a frame of its own:
  // all in one, this was the longest frame of a level's start. This frame already starts the
  // scene's screens. The scene's controllers live as long as the scene, and so does this routine.
  co_await engine::NextFrame{};
  // The pointers are read from their handles again after a wait, as an object may have gone in the
  // meantime. The pool is left out here because this stage doesn't use it.
  level = _levelController.Get();
  inputs = _inputsController.Get();
  upgrades = _upgradeController.Get();
  if (!level || !inputs || !upgrades) co_return;

  auto levelConfig = engine::Resources::Load<carving::LevelConfig>(_levelConfig);
  // Without a level list there is nothing to play, so this ends the setup. The other lists loaded
  // below log an error when missing, and the setup goes on.
  if (!levelConfig) {
    engine::Log::Error("Level list missing: " + _levelConfig);
    engine::Log::Error(kNotSetUp);
    co_return;
  }
  // Needs just the configuration, not the level object, so it can have a frame to itself before
  // InitStaged builds on it.
  carving::LevelController::PrepareLevel(*levelConfig);
  co_await engine::NextFrame{};
  level = _levelController.Get();
  inputs = _inputsController.Get();
  pool = _poolManager.Get();
  upgrades = _upgradeController.Get();
  if (!level || !inputs || !pool || !upgrades) co_return;
  // The callbacks below copy this handle rather than the raw pointer. When the level is gone, Get
  // returns null and the callback does nothing.
  engine::Handle<carving::LevelController> levelHandle(level);
  auto upgradeConfig = engine::Resources::Load<carving::UpgradeConfig>(_upgradeConfig);
  if (!upgradeConfig) engine::Log::Error("Upgrade list missing: " + _upgradeConfig);
  // A missing upgrade list becomes an empty one, so the controller is still initialized and its
  // three actions are still connected.
  upgrades->Init(
      upgradeConfig.value_or(carving::UpgradeConfig{}),
      {.onRecalculateChangeErrorAction =
           [levelHandle] {
             if (carving::LevelController* l = levelHandle.Get()) l->CalculateChangeError();
           },
       .onRecalculateAddMoneyAction =
           [levelHandle] {
             if (carving::LevelController* l = levelHandle.Get()) l->CalculateAddMoney();
           },
       .onShowMessageAction = [](const std::string& text) { ui::ToastMessage::ShowCustom(text); }});

  engine::Handle<carving::PoolManager> poolHandle(pool);
  engine::Handle<carving::UpgradeController> upgradeHandle(upgrades);
  engine::Handle<carving::CookieSkinsController> skinsHandle(_cookieSkinsController);
  // The level reaches the skins, the pool and the upgrades just through these functions. The
  // upgrades are initialized above, so a value the level asks for from now on comes from a
  // controller that has its list. The end of the level comes back through the first action, into
  // EndGame.
  level->InitStaged(*levelConfig, {.onEndGameAction = [this](bool win) { EndGame(win); },
                                   .onSetSkinMaterialAction =
                                       [skinsHandle](const std::string& path) {
                                         if (carving::CookieSkinsController* s = skinsHandle.Get())
                                           s->InitSkin(path);
                                       },
                                   .onUpdateCookieSkinMaterialAction =
                                       [skinsHandle](engine::Material* material) {
                                         if (carving::CookieSkinsController* s = skinsHandle.Get())
                                           s->UpdateCookieSkinMaterial(material);
                                       },
                                   .onDestroyPoolAction = carving::PoolManager::DestroyActionOf(poolHandle),
                                   .onSpawnPoolFunc = carving::PoolManager::SpawnFuncOf(poolHandle),
                                   .onGetValueUpgradeFunc =
                                       [upgradeHandle](profile::TypeUpgradeEnum type) {
                                         carving::UpgradeController* u = upgradeHandle.Get();
                                         // Without an upgrade controller the level is told 0, the
                                         // same as no upgrade value at all.
                                         return u ? u->GetValue(type) : 0.0f;
                                       }});
  engine::Handle<carving::InputsController> inputHandle(inputs);
  level->InitActions(
      [inputHandle] {
        if (carving::InputsController* i = inputHandle.Get()) i->EnableInput();
        // A fresh tutorial cookie: the hint says what to do again.
        if (ui::ScreenGame* game = Screen<ui::ScreenGame>()) game->SetTutorTwoText("tutorial_hint");
      },
      [inputHandle] {
        if (carving::InputsController* i = inputHandle.Get()) i->ResetTool(true);
      });
  co_await engine::NextFrame{};
  level = _levelController.Get();
  inputs = _inputsController.Get();
  if (!level || !inputs) co_return;
  // The tool and the skins before the cookie wakes: it takes its skin as it is wired.
  if (carving::ToolController* tools = _toolController.Get()) {
    if (auto toolConfig = engine::Resources::Load<carving::ToolInformationConfig>(_toolsConfig)) {
      // The runtime configuration may be absent. Unlocking everything then counts as off, because
      // the test below needs both the configuration and its flag.
      const auto& runtime = GameManager::Instance().RuntimeConfig();
      engine::Handle<carving::InputsController> input(inputs);
      tools->Init(*toolConfig,
                  [input](const std::string& needle) {
                    if (carving::InputsController* live = input.Get()) live->SetNewTool(needle);
                  },
                  {.unlockAll = runtime && runtime->UnlockAll});
    } else {
      engine::Log::Error("Tool catalogue missing: " + _toolsConfig);
    }
  }

  // Before FinishStagedLevel, which wakes the cookie: the skins must be loaded by then. The card
  // bonus is set up in the same call, after the skins and the tools it asks about.
  InitialScenery();
  level->FinishStagedLevel();
  co_await engine::NextFrame{};
  // Its file written at once, the sign-in of a run's first start goes to a light frame.
  GameManager::Instance().SingInStart();
  // The cookie's pieces go into the physics world about a hundred a step; play starts once all are in.
  for (int frame = 0; frame < kMostFramesForPieces && engine::Physics::PendingBuildCount() > 0; ++frame)
    co_await engine::NextFrame{};
  // Their search tree is rebuilt here, with the light step below, not in a frame of its own.
  engine::Physics::SyncTransforms();
  // Read again because the loop above may have waited many frames. From here on the level is used
  // without a further check, also by InitialScreens.
  level = _levelController.Get();
  inputs = _inputsController.Get();
  pool = _poolManager.Get();
  if (!level || !inputs || !pool) co_return;

  carving::VisualController* visuals = _visualController.Get();
  if (visuals) {
    if (auto visualsConfig = engine::Resources::Load<carving::VisualsConfig>(_visualsConfig))
      visuals->Init(*visualsConfig, level->GetLevelData().TypeVisual());
    else
      engine::Log::Error("Location list missing: " + _visualsConfig);
    // Connected even when the location list failed to load. The first action redraws the strip on
    // the game screen; the second presents a location that has been reached and gives this class
    // the function to run once it was shown.
    visuals->InitActions(
        [this](bool need, const carving::LocationUnlockData* cur, const carving::LocationUnlockData* next) {
          UpdatedInformationLocation(need, cur, next);
        },
        [this](std::function<void()> unlock, const carving::LocationUnlockData& next) {
          UnlockLocations(std::move(unlock), next);
        });
  }

  co_await engine::NextFrame{};
  InitialScreens();
  co_await engine::NextFrame{};
  MainMenuWiring::InitialScreens(*this);

  // The strip is filled after the screens are set up, since it is drawn on one of them. Without a
  // location controller it is drawn once with no pictures and a goal of 0.
  visuals = _visualController.Get();
  if (visuals)
    visuals->UpdateInformationLocation();
  else
    UpdatedInformationLocation(false, nullptr, nullptr);
  _isEndGame = false;
  // Opens the gate for the loading bar, whose end action may start play at once. It comes after
  // the wiring for that reason, and nothing below waits, so the last two lines still run in the
  // same step.
  _isInitial = true;
  if (ads::ImmersiveAdsCanvas* canvas = AdsCanvas()) canvas->InitialAction(nullptr);
  // With no loading controller nobody else would call the end action. This pairs with the direct
  // call of OnStartLoading near the top of the routine.
  if (!_fakeLoadingController) OnEndLoading();
}

// Sets up the skins, then the card bonus. Each is optional: a controller the scene lacks is passed
// over, and a list that can't be loaded logs an error without stopping the rest.
void CookieGame::InitialScenery() {
  const auto& runtime = GameManager::Instance().RuntimeConfig();
  engine::Handle<carving::LevelController> levelHandle(_levelController);
  if (carving::CookieSkinsController* skins = _cookieSkinsController.Get()) {
    if (auto config = engine::Resources::Load<carving::CookieSkinsConfig>(_cookieSkinsConfig))
      skins->Init(*config,
                  [levelHandle] {
                    // A skin change goes from the skins controller back to the level, which puts
                    // it on the cookie.
                    if (carving::LevelController* l = levelHandle.Get()) l->SetSkinCookie();
                  },
                  {.unlockAll = runtime && runtime->UnlockAll});
    else
      engine::Log::Error("Skin list missing: " + _cookieSkinsConfig);
  }
  if (carving::CardBonusController* cards = _cardBonusController.Get()) {
    if (auto config = engine::Resources::Load<carving::CardBonusConfig>(_cardBonusConfig))
      cards->Init(*config);
    else
      engine::Log::Error("Card prizes missing: " + _cardBonusConfig);
    engine::Handle<carving::CookieSkinsController> skinsHandle(_cookieSkinsController);
    engine::Handle<carving::ToolController> toolsHandle(_toolController);
    // The card bonus asks these two questions to learn whether a skin or a tool is left to win. A
    // missing controller answers that all are open, as nothing could be unlocked through it.
    cards->InitAction(
        [skinsHandle] {
          carving::CookieSkinsController* s = skinsHandle.Get();
          return !s || s->IsAllSkinOpen();
        },
        [toolsHandle] {
          carving::ToolController* t = toolsHandle.Get();
          return !t || t->IsAllToolOpen();
        });
  }
}

// Connects the card bonus screen to three controllers that it doesn't know itself. It does nothing
// unless both the screen and the card controller exist, the same two that ShowCardBonus asks for
// before it shows the screen.
void CookieGame::InitialCardBonusScreen() {
  auto* screen = Screen<carving::ScreenCardBonus>();
  carving::CardBonusController* cards = _cardBonusController.Get();
  if (!screen || !cards) return;
  engine::Handle<carving::CardBonusController> cardsHandle(cards);
  engine::Handle<carving::CookieSkinsController> skinsHandle(_cookieSkinsController);
  engine::Handle<carving::ToolController> toolsHandle(_toolController);
  screen->InitAction({.onShowAction =
                          [] {
                            // The top bar's buttons are off while the cards are open. The hide
                            // action below brings back its settings button.
                            if (ui::ScreenTop* top = Screen<ui::ScreenTop>()) top->DisableButton();
                          },
                      .onHideAction =
                          [this] {
                            if (ui::ScreenTop* top = Screen<ui::ScreenTop>()) top->EnableSetting();
                            engine::Sound::StopAllMusic();
                            // The menu comes next; while the scene has none, the level starts.
                            if (HasMenu())
                              MainMenuWiring::ShowMenu(*this);
                            else
                              Play();
                          },
                      .onResetCounterAction =
                          [cardsHandle] {
                            if (carving::CardBonusController* c = cardsHandle.Get()) c->ResetCounter();
                          },
                      .onUnlockSkinAction =
                          [skinsHandle](profile::TypeCookieSkinEnum skin) {
                            if (carving::CookieSkinsController* s = skinsHandle.Get()) s->UnlockSkin(skin);
                          },
                      .onUnlockToolAction =
                          [toolsHandle](profile::TypeToolEnum tool) {
                            if (carving::ToolController* t = toolsHandle.Get()) t->UnlockTool(tool);
                          },
                      .onGetSkinIconFunc =
                          [skinsHandle](profile::TypeCookieSkinEnum skin) {
                            carving::CookieSkinsController* s = skinsHandle.Get();
                            // Without its controller the screen gets an empty icon name. The
                            // reward functions below answer with a default-made reward in the same
                            // case.
                            return s ? s->GetSkinIcon(skin) : std::string();
                          },
                      .onGetToolIconFunc =
                          [toolsHandle](profile::TypeToolEnum tool) {
                            carving::ToolController* t = toolsHandle.Get();
                            return t ? t->GetToolIcon(tool) : std::string();
                          },
                      .onGetRewardFunc =
                          [cardsHandle] {
                            carving::CardBonusController* c = cardsHandle.Get();
                            return c ? c->GetReward() : carving::CardBonusInfo();
                          },
                      .onGetRewardForTypeFunc =
                          [cardsHandle](carving::TypeCardBonusEnum last) {
                            carving::CardBonusController* c = cardsHandle.Get();
                            return c ? c->GetReward(last) : carving::CardBonusInfo();
                          },
                      .onGenerateIdUnlockSkinFunc =
                          [skinsHandle] {
                            carving::CookieSkinsController* s = skinsHandle.Get();
                            // A value must be returned even without a controller, so the default
                            // skin stands in here, as the first tool does below.
                            return s ? s->GenerateIdUnlockSkin() : profile::TypeCookieSkinEnum::Default;
                          },
                      .onGenerateIdUnlockToolFunc =
                          [toolsHandle] {
                            carving::ToolController* t = toolsHandle.Get();
                            return t ? t->GenerateIdUnlockTool() : profile::TypeToolEnum::Tool1;
                          }});
}

// Tells the caller whether the card bonus has taken over the opening. On true the visit goes on
// from the screen's hide action; on false nothing was shown, and the caller must open the menu or
// start play itself.
bool CookieGame::ShowCardBonus() {
  auto* screen = Screen<carving::ScreenCardBonus>();
  if (!_cardBonusDue || !screen || !_cardBonusController) return false;
  ShowScreen(screen);
  return true;
}

// Connects the top bar, the card bonus and the game screen to the controllers. The level
// controller must exist, because the coin and the tutorial actions are set on it directly. A
// screen the scene lacks is left out.
void CookieGame::InitialScreens() {
  InitialCardBonusScreen();
  carving::LevelController* level = _levelController.Get();
  engine::Handle<carving::LevelController> levelHandle(level);
  engine::Handle<carving::PoolManager> poolHandle(_poolManager.Get());

  ui::ScreenTop* top = Screen<ui::ScreenTop>();
  if (top) {
    top->Init({.onShowSettingAction = [] { MainMenuWiring::ShowSettings(); },
               .onDestroyPoolAction = carving::PoolManager::DestroyActionOf(poolHandle),
               .onSpawnPoolFunc = [poolHandle](const std::string& name, const glm::vec3& position,
                                               const glm::quat& rotation, int type) -> engine::GameObject* {
                 carving::PoolManager* p = poolHandle.Get();
                 if (!p) return nullptr;
                 // The screen passes the pool type as a plain number, so it is cast back here. The
                 // result may be null, and the caller gets that null.
                 engine::GameObject* coin =
                     p->InstantiateFromPool(name, position, rotation, static_cast<carving::PoolType>(type));
                 // The coin's own timer hands it back should its flight never end.
                 if (coin)
                   if (auto* fly = coin->GetComponent<carving::EffectFly>())
                     fly->Init([poolHandle](engine::GameObject& object) {
                       if (carving::PoolManager* live = poolHandle.Get()) live->DestroyFromPool(object);
                     });
                 return coin;
               }});
    engine::Handle<ui::ScreenTop> topHandle(top);
    // Joins the level to the top bar: the level reports a screen point, and the bar plays its coin
    // animation from there. The level itself knows nothing of the screen.
    level->OnPlayCoinAction = [topHandle](const glm::vec2& screen) {
      if (ui::ScreenTop* t = topHandle.Get()) t->PlayAnimation(screen);
    };
  }

  if (ui::ScreenGame* game = Screen<ui::ScreenGame>()) {
    game->InitAction({.onBackAction =
                          [this] {
                            // Back goes to the menu; while the scene has none, or in the tutorial
                            // (which has no way home and would only start again), it offers to
                            // quit instead, as the back key does everywhere else.
                            if (!HasMenu() || Data().LastLevel() == 0) {
                              if (ui::GUIController* screens = ui::GUIController::Current())
                                screens->ShowScreen<ui::ScreenMessageExit>();
                              return;
                            }
                            // OnEndLoading reads this flag on the next visit: false opens the card
                            // bonus or the menu, true goes straight into play. It has to be set
                            // before Leave starts the load.
                            GameManager::Instance().SetNeedSkipMenu(false);
                            HideAllImmersiveAds();
                            Leave();
                          },
                      .onRestartAction =
                          [this] {
                            // This restart returns by way of the menu, since the flag is false.
                            // The one on the fail screen sets it to true and so goes back into
                            // play at once.
                            GameManager::Instance().SetNeedSkipMenu(false);
                            HideAllImmersiveAds();
                            OnRestartLevel();
                          },
                      .onSkipLevelAction =
                          [this] {
                            // The ads are hidden first, because skipping may leave the scene at
                            // once or put a location screen up.
                            HideAllImmersiveAds();
                            SkipLevel();
                          },
                      .onChangeProgressListenerAction =
                          [levelHandle](base::IProgressListener* listener, bool isAdd) {
                            if (carving::LevelController* l = levelHandle.Get())
                              l->OnChangeProgressListener(listener, isAdd);
                          }});
    // The label counts levels played, not the list's places: past the list's end it wraps to an
    // earlier cookie but the number goes on ("Level 43", not "Level 2").
    game->Init(Data().LastLevel() + 1);
    // EndGame sets this flag after a loss; a win or a skip clears it. So the button shows on a new
    // try of a level that was just lost.
    game->ShowSkipButton(GameManager::Instance().IsFailedLastLevel());
    engine::Handle<ui::ScreenGame> gameHandle(game);
    const std::string failClip = _failTutorAudioClip;
    // Runs on a mistake in the tutorial. The clip's name is copied into the action, and an empty
    // name means no sound, while the screen still shows the error and changes its hint.
    level->InitUIActions([gameHandle, failClip] {
      if (!failClip.empty()) engine::Sound::PlayEffect(failClip);
      if (ui::ScreenGame* g = gameHandle.Get()) {
        g->ShowError();
        g->SetTutorTwoText("tutorial_fail");
      }
    });
  }
}

void CookieGame::OnStartLoading() {
  auto& manager = GameManager::Instance();
  // With no level passed yet the menu is skipped, whatever the flag said before, and the loading
  // ends in the tutorial. For later levels the flag keeps the value the last visit gave it.
  if (Data().LastLevel() == 0) manager.SetNeedSkipMenu(true);
  manager.SetStateGame(base::StateGameEnum::Menu);
  // Signing in waits for a lighter frame of the wiring: this one starts the scene's screens.
  if (ads::AdsService::IsAwake())
    ads::AdsService::Instance().RequestImmersive(kPlayAd, ads::ImmersiveAdType::DisplayCanvas, nullptr);
}

// Chooses how the visit opens. The skip flag comes first, so a card bonus that is due isn't shown
// when play starts at once. Then the card bonus, then the menu, and play when neither exists.
void CookieGame::OnEndLoading() {
  if (GameManager::Instance().NeedSkipMenu()) {
    _opening = Opening::Play;
    Play();
  } else {
    _opening = _cardBonusDue ? Opening::CardBonus : Opening::Menu;
    // The card bonus opens the visit when due and leads on to the menu; without a menu in the
    // scene nothing else could start the level: play, after the card bonus when it opens the visit.
    if (!ShowCardBonus()) {
      if (HasMenu())
        MainMenuWiring::ShowMenu(*this);
      else
        Play();
    }
  }
  // Comes after the choice above and in every case, so the top bar is shown over play, the card
  // bonus and the menu alike.
  ShowScreen(Screen<ui::ScreenTop>());
}

void CookieGame::Play() {
  // More than one path ends here, among them the end of the loading and the closing of the card
  // bonus. A second call would set up the input again and log the same level start twice.
  if (_isLeaving || _isPlaying) return;
  _isPlaying = true;
  GameManager::Instance().SetStateGame(base::StateGameEnum::Game);
  MainMenuWiring::HideMenu();
  ui::ScreenGame* game = Screen<ui::ScreenGame>();
  ShowScreen(game);
  // Input is set up here and not during the wiring, so the cookie can't be carved behind the menu
  // or the card bonus.
  if (carving::InputsController* inputs = _inputsController.Get()) inputs->Init(false);
  // Counts the levels passed, so the one being played is one higher: 0 is the tutorial, logged as
  // level 1. In the tutorial the home button isn't turned on.
  const int lastLevel = Data().LastLevel();
  if (lastLevel != 0)
    if (ui::ScreenTop* top = Screen<ui::ScreenTop>())
      top->EnableHome([this] {
        GameManager::Instance().SetNeedSkipMenu(false);
        HideAllImmersiveAds();
        OnRestartLevel();
      });
  // The level knows whether it is the tutorial, and the screen shows or hides its second hint by
  // that answer.
  if (game)
    if (carving::LevelController* level = _levelController.Get()) game->ShowTutorStepTwo(level->IsTutor());
  if (auto* analytics = Analytics()) analytics->SendLogStartLevel(lastLevel + 1);
  ShowImmersiveAdsMainScreen();
}

void CookieGame::EndGame(bool isWin) {
  // A level can end once. The flag also tells OnHideSettings not to give the input back while the
  // end is being shown.
  if (_isEndGame || _isLeaving) return;
  _isEndGame = true;
  carving::InputsController* inputs = _inputsController.Get();
  if (inputs) inputs->DisableInput();
  auto& data = Data();
  auto& manager = GameManager::Instance();
  if (isWin) {
    // The progress of the skin and the counter of the location are moved on now, before the delay.
    // ShowUnlockLocation and ShowUnlockSkin read them afterwards.
    if (carving::CookieSkinsController* skins = _cookieSkinsController.Get())
      skins->AddPercentUnlockCookieSkin();
    data.ChangeCardCounter(-1, false);  // saved with the level below
    if (carving::VisualController* visuals = _visualController.Get()) visuals->UpdateCounterUnlockLocation();
    // Before LevelUp, while the saved number still belongs to the level that was played.
    if (carving::LevelController* level = _levelController.Get()) level->WinLevel();
    // From here on LastLevel is the level just won. With 4 passed before, level 5 was played, and
    // the log below sends 5 without adding one; the losing branch has no LevelUp and so adds one
    // itself.
    data.LevelUp();
    manager.SetIsFailedLastLevel(false);
    CheckAchievementsWinGame();
    HideImmersiveAdsWinScreen();
    // Owned by this object: a scene left during the delay (the back key) takes the call with it.
    util::Invoker::InvokeDelayed(
        *this, [this] { ShowUnlockLocation(); }, kWinDelay);
    if (auto* analytics = Analytics()) analytics->SendLogEndLevel(data.LastLevel());
    // The win goes to disk now, card counter and level in one file, by the background writer:
    // written here, its fsyncs made this the longest frame of the level.
    data.SaveSoon();
  } else {
    // The lost level isn't counted, so the saved number stays and the same level comes back on the
    // next visit.
    if (inputs) inputs->ResetTool(false);
    // Offered the skip button on the next try of this level.
    manager.SetIsFailedLastLevel(true);
    util::Invoker::InvokeDelayed(
        *this, [this] { Fail(); }, kFailDelay);
    if (auto* analytics = Analytics()) analytics->SendLogFailLevel(data.LastLevel() + 1);
  }
  // For a win and a loss alike. It keeps the top bar from being used during the delay before the
  // next screen.
  if (ui::ScreenTop* top = Screen<ui::ScreenTop>()) top->DisableButton();
}

// Must run after LevelUp, since it takes LastLevel for the level just passed. The game manager's
// count is raised by one separately from that number.
void CookieGame::CheckAchievementsWinGame() {
  auto& manager = GameManager::Instance();
  manager.SetCountCompleteLevel(manager.CountCompleteLevel() + 1);
  // From one to five statistics by the level just passed (1, 5, 10, 30, all 41).
  services::AchievementsController::Instance().CountCompletedLevel(Data().LastLevel());
}

// First step after a win. When a location is due, the check itself starts presenting it through
// the unlock action, and the chain comes back in AfterUnlockLocation. Otherwise the skin is next.
void CookieGame::ShowUnlockLocation() {
  if (_isLeaving) return;
  carving::VisualController* visuals = _visualController.Get();
  if (visuals && visuals->CheckCanUnlockLocation()) {
    HideImmersiveAdsWinScreen();
    return;
  }
  ShowUnlockSkin();
}

// Presents a location on behalf of the location controller. The function passed in must run in
// both cases: the screen takes it over, or without a screen it is called right here and the chain
// goes on at once.
void CookieGame::UnlockLocations(std::function<void()> onShowedAction,
                                 const carving::LocationUnlockData& locationUnlockData) {
  if (_isLeaving) return;
  auto* screen = Screen<ui::ScreenUnlockWallpaper>();
  if (!screen) {
    if (onShowedAction) onShowedAction();
    AfterUnlockLocation();
    return;
  }
  engine::Handle<ui::ScreenUnlockWallpaper> screenHandle(screen);
  screen->Init(ui::Pictures::Sprite(locationUnlockData._locationSprite), std::move(onShowedAction),
               [this, screenHandle] {
                 HideScreen(screenHandle.Get());
                 AfterUnlockLocation();
               });
  ShowScreen(screen);
}

void CookieGame::AfterUnlockLocation() {
  // Regression: a location presented on the way to the next level (after the win screen, or after
  // a skip) went on down the win chain, and the win screen came a second time with a second bonus.
  // From there the chain is over: on to the next level.
  if (_unlockFromNextLevel)
    Leave();
  else
    ShowUnlockSkin();
}

// Second step after a win. Without the screen, the controller or a skin to work towards, it goes
// straight to the win screen.
void CookieGame::ShowUnlockSkin() {
  if (_isLeaving) return;
  auto* screen = Screen<carving::ScreenUnlockCookieSkins>();
  carving::CookieSkinsController* skins = _cookieSkinsController.Get();
  const carving::CookieSkinInfo* target = skins ? skins->GetDataUnlockCookieSkin() : nullptr;
  if (!screen || !target) {
    Win();
    return;
  }
  engine::Handle<carving::CookieSkinsController> skinsHandle(skins);
  // Gets the progress before and after this win, which EndGame has already added. All three ways
  // out of the screen lead to Win; they differ in what happens to the skin first.
  screen->Init({.unlockSkinCookie = target,
                .percentUnlockObjectOld = skins->GetLastPercentUnlockingSkin(),
                .percentUnlockObject = skins->GetPercentUnlockingSkin(),
                .onNextAction = [this] { Win(); },
                .onUnlockSkinAction =
                    [this, skinsHandle] {
                      // Unlocked before Win is called, so the skin is already the player's when
                      // the next screen opens.
                      if (carving::CookieSkinsController* s = skinsHandle.Get()) s->UnlockSkin();
                      Win();
                    },
                .onSkipUnlockSkinAction =
                    [this, skinsHandle] {
                      // Declining drops the skin that was offered, then goes on as the other
                      // buttons do.
                      if (carving::CookieSkinsController* s = skinsHandle.Get()) s->ResetIdUnlockSkin();
                      Win();
                    },
                .isFreeUnlockSkin = false});
  ShowScreen(screen);
  HideImmersiveAdsWinScreen();
}

// Redraws the strip that shows how far the next location is. Both locations may be null: that side
// then has no picture, and a missing next one makes the goal 0.
void CookieGame::UpdatedInformationLocation(bool needUnlockLocation,
                                            const carving::LocationUnlockData* curLoc,
                                            const carving::LocationUnlockData* nextLoc) {
  ui::ScreenGame* game = Screen<ui::ScreenGame>();
  if (!game) return;
  // The strip is small: a location's round icon reads there where its tall picture would not.
  const auto picture = [](const carving::LocationUnlockData* location) {
    if (!location) return std::shared_ptr<engine::Sprite>();
    // The tall picture is used when a location has no round icon of its own.
    return ui::Pictures::Sprite(location->_wallpaperUnlockIcon.empty() ? location->_locationSprite
                                                                       : location->_wallpaperUnlockIcon);
  };
  game->SetWallpaperInformation(needUnlockLocation, picture(curLoc), picture(nextLoc),
                                Data().PlayerData().LocationData.CountToUnlock,
                                nextLoc ? nextLoc->_countToUnlock : 0);
}

// Last step after a win. If the scene has no win screen, the ads are hidden and the next level is
// loaded right away.
void CookieGame::Win() {
  if (_isLeaving) return;
  HideScreen(Screen<ui::ScreenGame>());
  ui::ScreenWin* win = Screen<ui::ScreenWin>();
  if (!win) {
    HideAllImmersiveAds();
    OnLoadNextLevel();
    return;
  }
  carving::LevelController* level = _levelController.Get();
  // LevelUp has already run, so the title takes LastLevel as it is: after level 5 it says 5. Fail
  // has no such step before it and adds one. Without a level controller the reward is 0.
  win->Init({.titleText = FormatLevel(_keyTitleWin, Data().LastLevel()),
             .onShowAction = [this] { ShowAnimImmersiveAdsWinScreen(); },
             .onNextAction =
                 [this] {
                   GameManager::Instance().SetNeedSkipMenu(false);
                   OnLoadNextLevel();
                   HideAllImmersiveAds();
                 },
             .reward = level ? level->LevelReward : 0});
  // Before the screen is shown: both this call and the screen's show action may set the ad's
  // OnShowAction, and the later one stays. In the other order the plain version would replace the
  // one that plays the closing animations.
  ShowImmersiveAdsWinScreen();
  ShowScreen(win);
}

// Runs after the delay that follows a loss. Without a fail screen the visit just starts again;
// with one, the player chooses between a new try and a skip.
void CookieGame::Fail() {
  if (_isLeaving) return;
  if (ads::AdsService::IsAwake()) ads::AdsService::Instance().HideImmersive(kPlayAd, false);
  HideScreen(Screen<ui::ScreenGame>());
  ui::ScreenFail* fail = Screen<ui::ScreenFail>();
  if (!fail) {
    OnRestartLevel();
    return;
  }
  fail->Init(Data().LastLevel() + 1, {.onRestartAction =
                                          [this] {
                                            // Set before the scene is left, so the next visit goes
                                            // straight into the same level without the menu.
                                            GameManager::Instance().SetNeedSkipMenu(true);
                                            OnRestartLevel();
                                            if (auto* analytics = Analytics())
                                              analytics->SendLogRestartLevel(Data().LastLevel() + 1);
                                          },
                                      .onSkipLevelAction = [this] { SkipLevel(); }});
  ShowScreen(fail);
}

void CookieGame::SkipLevel() {
  // Once per visit: a second skip, from a second video success, passed a second level.
  if (_isLeaving) return;
  auto& data = Data();
  // Counts the level as passed without its win: no skin progress, no location counter and no
  // WinLevel. The log below then sends the number of the level that was skipped.
  data.LevelUp();
  GameManager::Instance().SetIsFailedLastLevel(false);
  OnLoadNextLevel();
  if (auto* analytics = Analytics()) analytics->SendLogSkipLevel(data.LastLevel());
}

void CookieGame::OnLoadNextLevel() {
  if (_isLeaving) return;
  // A location reached without its screen seen yet (a skip, say) is presented first; the chain
  // goes on from there.
  _unlockFromNextLevel = true;
  // The flag above must be set by now. The check may lead into UnlockLocations, and without a
  // wallpaper screen that reaches AfterUnlockLocation at once, which reads the flag to choose
  // between leaving and the win chain.
  if (carving::VisualController* visuals = _visualController.Get())
    if (visuals->CheckCanUnlockLocation()) return;
  Leave();
}

// Changes no level number, so what comes back depends on what was saved before. Whether the menu
// shows first is up to the skip flag the caller has set.
void CookieGame::OnRestartLevel() {
  Leave();
}

// The other way out, next to Leave. It sets the leaving flag itself, so a delayed win or fail
// screen can't open and no second load starts while the creator mode is loading.
void CookieGame::OnLoadCreateMode() {
  if (_isLeaving) return;
  GameManager::Instance().SetNeedSkipMenu(false);
  _isLeaving = true;
  GameManager::Instance().LoadCreatorCookieMode();
  if (auto* analytics = Analytics()) analytics->SendLogOpenModeCreateCookie();
}

bool CookieGame::HasMenu() const {
  // Without a menu screen every visit plays at once.
  return MainMenuWiring::HasMenu();
}

// Starts the load once, however many buttons or delayed calls ask for it. The flag stays set for
// the rest of the visit, and the steps of the end chain return early when they see it.
void CookieGame::Leave() {
  if (_isLeaving) return;
  _isLeaving = true;
  GameManager::Instance().LoadMenu();
}

// Stops the carving while the settings are open. OnHideSettings decides whether the input comes
// back.
void CookieGame::OnShowSettings() {
  if (carving::InputsController* inputs = _inputsController.Get()) inputs->DisableInput();
}

void CookieGame::OnHideSettings() {
  // Only a level in play takes input back: after its end, or before play, the same input would
  // carve a cookie that already paid.
  if (!_isPlaying || _isEndGame || _isLeaving) return;
  if (carving::InputsController* inputs = _inputsController.Get()) inputs->EnableInput();
}

// The in-game display ads: slot 0 on the play screen, slot 1 on the win screen, each shown in its
// place of the display-ad canvas; an ad network without display ads (or a scene without the
// canvas) leaves every step out.

void CookieGame::ShowImmersiveAdsMainScreen() {
  if (!ads::AdsService::IsAwake() || !ads::AdsService::Instance().SupportImmersiveController()) return;
  auto& service = ads::AdsService::Instance();
  // A retry that is still waiting is dropped first, so repeated calls leave at most one of them
  // running.
  if (_waitImmersiveCoroutine.Valid()) StopRoutine(_waitImmersiveCoroutine);
  // The ad controller may start later than play does. In that case a retry is set up, and it comes
  // back here a second later, again and again while the controller isn't ready.
  if (!service.CheckImmersiveController()) {
    engine::Log::Info("ZAVADIRA: ImmersiveController is not initial");
    _waitImmersiveCoroutine = StartRoutine(RetryImmersiveAdsMainScreen());
    return;
  }
  if (!AdsCanvas()) return;
  // The win screen's ad is asked for while the level is being played, which gives it that time to
  // load.
  service.RequestImmersive(kWinAd, ads::ImmersiveAdType::DisplayCanvas, nullptr);
  ads::PlaceAdsData* place = Place(ads::ImmersiveAdsCanvas::kPlayScreenPlace);
  if (!place) return;
  place->ResetAnimation();
  if (ads::admob::AdmobImmersive* slot = Slot(kPlayAd)) {
    // Set before ShowIn below, so a show event that comes at once finds its action. The action
    // captures nothing and looks the place up when it runs.
    slot->OnShowAction = [] {
      if (ads::PlaceAdsData* p = Place(ads::ImmersiveAdsCanvas::kPlayScreenPlace))
        p->ShowAnimationObject(true, false, false);
      SendAnalytics("Immersive_Show_Play_Screen");
    };
    slot->OnClickAction = [] { SendAnalytics("Immersive_Click_Play_Screen"); };
  }
  ShowIn(*place, kPlayAd);
}

engine::Routine CookieGame::RetryImmersiveAdsMainScreen() {
  // Real time, so the retry comes even while the game clock stands still.
  co_await engine::WaitForSecondsRealtime{1.0f};
  // Cleared before the call, because that call stops a routine this handle names. Left as it was,
  // this routine would try to stop itself.
  _waitImmersiveCoroutine = {};
  ShowImmersiveAdsMainScreen();
}

// Takes down the ad of the play screen, not of the win screen: its animation objects are turned
// off first, then slot 0 is hidden. The steps of the win chain call it more than once, so it must
// stand repetition.
void CookieGame::HideImmersiveAdsWinScreen() {
  if (!ads::AdsService::IsAwake()) return;
  ads::PlaceAdsData* place = Place(ads::ImmersiveAdsCanvas::kPlayScreenPlace);
  if (!place) return;
  place->ShowAnimationObject(false, false, false);
  ads::AdsService::Instance().HideImmersive(kPlayAd, false);
  if (ads::admob::AdmobImmersive* slot = Slot(kWinAd))
    slot->OnShowAction = [] {
      if (ads::PlaceAdsData* p = Place(ads::ImmersiveAdsCanvas::kPlayScreenPlace))
        p->ShowAnimationObject(true, false, false);
    };
}

void CookieGame::ShowImmersiveAdsWinScreen() {
  if (!ads::AdsService::IsAwake()) return;
  ads::ImmersiveAdsCanvas* canvas = AdsCanvas();
  ads::PlaceAdsData* place = Place(ads::ImmersiveAdsCanvas::kWinScreenPlace);
  if (!canvas || !place) return;
  place->ResetAnimation();
  // Replaces the empty action from the wiring with one that adds 10 to the player's money. It
  // captures nothing, so it doesn't depend on this object.
  canvas->InitialAction([] { Data().AddMoney(10); });
  // One body for two moments: it runs at once for an ad already on view, or later from the slot's
  // show event.
  const auto showing = [] {
    if (ads::PlaceAdsData* p = Place(ads::ImmersiveAdsCanvas::kWinScreenPlace))
      p->ShowAnimationObject(true, false, false);
    if (ads::admob::AdmobImmersive* slot = Slot(kWinAd)) slot->StartAnimation(2, 0.0f, nullptr);
    SendAnalytics("Immersive_Show_Final_Screen");
  };
  ads::admob::AdmobImmersive* slot = Slot(kWinAd);
  if (!slot) return;
  slot->OnClickAction = [] { SendAnalytics("Immersive_Click_Final_Screen"); };
  // For an ad already loaded and visible the show event has passed, so waiting for another could
  // leave the animation out.
  if (slot->isImmersiveStartLoaded && slot->isImmersiveVisible)
    showing();
  else
    slot->OnShowAction = showing;
  ShowIn(*place, kWinAd);
}

// Runs when the win screen is shown. An ad already on view goes straight to its closing
// animations. Otherwise they are tied to the show event, in place of the action
// ShowImmersiveAdsWinScreen set.
void CookieGame::ShowAnimImmersiveAdsWinScreen() {
  ads::admob::AdmobImmersive* slot = Slot(kWinAd);
  if (!slot) return;
  if (slot->isImmersiveStartLoaded && slot->isImmersiveVisible) {
    PlayWinAdEnding(*slot);
    return;
  }
  // The slot belongs to the ad service and may call back when this scene is gone. The handle then
  // gives null, and the delayed part is left out.
  engine::Handle<CookieGame> self(this);
  slot->OnShowAction = [self] {
    if (ads::PlaceAdsData* p = Place(ads::ImmersiveAdsCanvas::kWinScreenPlace))
      p->ShowAnimationObject(true, false, false);
    ads::admob::AdmobImmersive* live = Slot(kWinAd);
    if (!live) return;
    // Animation 2 starts at once and the ending 0.1 s later, so the full order is 2, 3, 4. The
    // slot is looked up again after the delay.
    live->StartAnimation(2, 0.0f, nullptr);
    if (CookieGame* game = self.Get())
      util::Invoker::InvokeDelayed(
          *game,
          [] {
            if (ads::admob::AdmobImmersive* again = Slot(kWinAd)) PlayWinAdEnding(*again);
          },
          0.1f);
    SendAnalytics("Immersive_Show_Final_Screen");
  };
  slot->OnClickAction = [] { SendAnalytics("Immersive_Click_Final_Screen"); };
}

// Takes all slots down in one call, whichever screen showed them. The buttons that leave the level
// use it, and without a running service it does nothing.
void CookieGame::HideAllImmersiveAds() {
  if (ads::AdsService::IsAwake()) ads::AdsService::Instance().HideAllImmersive(false);
}

}  // namespace hc::core
