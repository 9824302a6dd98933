/*
 * Runs the sticker scene from loading to the result. StartGame loads the configurations, sets up
 * tools, level and screens, and then lets the loading screen finish into the menu. Play starts
 * input and the clock, and the level later reports back to EndGame, which records the result and
 * shows the win or fail screen after a delay. From there the player leaves for the main mode or
 * reloads the scene. Scene parts such as tools, pool, level and inputs are tested before use, so
 * the flow goes on without them.
 */
#include "game/modes/sticker/StickerModeGame.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/carving/pool/PoolManager.h"
#include "game/carving/tools/InputsController.h"
#include "game/carving/tools/ToolController.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/core/FakeLoadingController.h"
#include "game/core/GameManager.h"
#include "game/modes/sticker/ScreenBookSticker.h"
#include "game/modes/sticker/ScreenFailStickerMode.h"
#include "game/modes/sticker/ScreenGameStickerMode.h"
#include "game/modes/sticker/ScreenMenuStickerMode.h"
#include "game/modes/sticker/ScreenWinStickerMode.h"
#include "game/modes/sticker/StickerLevelController.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/ui/screens/GUIController.h"
#include "game/util/Invoker.h"

namespace hc::modes::sticker {
namespace {

using ui::Screen;

}  // namespace

void StickerModeGame::StartGame() {
  // isCanContinueLoad reads this flag, so it must be false before the loading request is handed
  // over; otherwise loading could finish before the scene is ready.
  _isInitial = false;
  core::FakeLoadingRequest request{
      .fakeTimeValue = _fakeTimeValue,
      .startSliderValue = _startSliderValue,
      .onStartLoadingAction =
          [] {
            core::GameManager::Instance().SetStateGame(base::StateGameEnum::Menu);
            core::GameManager::Instance().SingInStart();
          },
      .onEndLoadingAction = [this] { OnEndLoading(); },
      .isCanContinueLoad = [this] { return _isInitial; },
      .timeStop = _fakeTimeStopValue};
  if (fakeLoading) fakeLoading->StartMenu(std::move(request), base::StateGameEnum::Menu);

  // The configurations are copied into members because the level keeps pointers to them. If a load
  // fails, the member keeps its current contents.
  if (auto config = engine::Resources::Load<StickerConfig>(StickerConfig::kResource))
    _stickerConfig = *config;
  if (auto config = engine::Resources::Load<StickerLevelConfig>(StickerLevelConfig::kResource))
    _levelConfig = *config;
  if (tools && inputs)
    if (auto toolConfig =
            engine::Resources::Load<carving::ToolInformationConfig>("tools/ToolInformationConfig")) {
      const auto& runtime = core::GameManager::Instance().RuntimeConfig();
      tools->Init(*toolConfig, [this](const std::string& needle) { inputs->SetNewTool(needle); },
                  {.unlockAll = runtime && runtime->UnlockAll});
    }
  if (level) {
    StickerLevelController::Callbacks callbacks{.onEndGameAction = [this](bool win) { EndGame(win); }};
    if (pool) {
      // The lambdas use the pool on each call, so it must live as long as the level can spawn or
      // return objects. Without a pool both callbacks stay empty.
      callbacks.onDestroyPoolAction = [this](engine::GameObject& object) { pool->DestroyFromPool(object); };
      callbacks.onSpawnPoolFunc = [this](const std::string& name, const glm::vec3& position,
                                         const glm::quat& rotation, int type) {
        return pool->InstantiateFromPool(name, position, rotation, static_cast<carving::PoolType>(type));
      };
    }
    // The upgrades are not in this build's sticker scene: neither adds help nor money.
    callbacks.onGetValueUpgradeFunc = [](profile::TypeUpgradeEnum) { return 0.0f; };
    level->Init(_levelConfig, _stickerConfig, std::move(callbacks));
  }
  // The screens read the time limit and the picture from the level, so they are set up only after
  // its Init. Before that GetUnlockSticker returns an empty string.
  InitialScreens();
  _isEndGame = false;
  // Set last, because it allows the loading screen to end and OnEndLoading to show the menu.
  _isInitial = true;
  // With no loading screen nobody else would call this, so the menu is opened directly.
  if (!fakeLoading) OnEndLoading();
}

void StickerModeGame::InitialScreens() {
  if (auto* menu = Screen<ScreenMenuStickerMode>()) {
    menu->Init(level ? level->TimeLimit() : 0.0f, level ? level->GetUnlockSticker() : std::string{});
    menu->InitAction([this] { Play(); }, [this] { OnLoadMainMode(); }, [this] { ShowBook(); });
  }
  if (auto* book = Screen<ScreenBookSticker>())
    book->InitAction(nullptr, nullptr, [book] {
      // The controller is looked up when the book closes, not when the action is stored.
      if (ui::GUIController* screens = ui::GUIController::Current()) screens->HideScreen(*book);
    });
  if (auto* game = Screen<ScreenGameStickerMode>()) {
    // The game screen gets functions for joining and leaving the level's progress and clock
    // listeners, so it needs no pointer to the level itself.
    game->InitAction([this] { OnLoadMainMode(); },
                     [this](carving::IProgressListener* l, bool add) {
                       if (level) level->OnChangeProgressListener(l, add);
                     },
                     [this](ITimeLevelListener* l, bool add) {
                       if (level) level->OnChangeTimeLevelListener(l, add);
                     });
    game->Init(level ? level->TimeLimit() : 0.0f);
  }
}

void StickerModeGame::ShowBook() {
  ui::GUIController* screens = ui::GUIController::Current();
  auto* book = screens ? screens->FoundScreen<ScreenBookSticker>() : nullptr;
  if (!book) return;
  // Filled again on every opening, with ownership asked from the profile, so a newly won sticker
  // shows as owned.
  book->Init(_stickerConfig._stickerInformationDataset,
             [](int sticker) { return profile::DataManager::Instance().CheckIsUnlockSticker(sticker); });
  screens->ShowScreen(*book);
}

void StickerModeGame::OnEndLoading() {
  if (ui::GUIController* screens = ui::GUIController::Current())
    if (auto* menu = screens->FoundScreen<ScreenMenuStickerMode>()) screens->ShowScreen(*menu);
  // The handle is kept so that EndGame can stop the track; without a clip nothing is played.
  if (!_mainMusicAudioClip.empty()) _music = engine::Sound::PlayMusic(_mainMusicAudioClip, true, 1.0f, false);
}

void StickerModeGame::Play() {
  // The level passes the game state to its clock on every update, so the state changes to Game
  // before the clock starts.
  core::GameManager::Instance().SetStateGame(base::StateGameEnum::Game);
  if (ui::GUIController* screens = ui::GUIController::Current()) {
    if (auto* menu = screens->FoundScreen<ScreenMenuStickerMode>()) screens->HideScreen(*menu);
    if (auto* game = screens->FoundScreen<ScreenGameStickerMode>()) screens->ShowScreen(*game);
  }
  if (inputs) inputs->Init(false);
  // The cookie was already built in StartGame; only now does time begin to count against the
  // player.
  if (level) level->StartTimer();
  if (services::FirebaseAnalytics::IsAwake() && level)
    services::FirebaseAnalytics::Instance().SendLogStartLevel(level->CurrentTypeCookieSticker());
}

void StickerModeGame::EndGame(bool isWin) {
  // A time-out after a win, or a loss in the same stroke, changes nothing.
  if (_isEndGame) return;
  // Set before anything else so that an end reported during the steps below is ignored too. Only
  // StartGame clears it.
  _isEndGame = true;
  if (inputs) inputs->DisableInput();
  if (level) level->StopTimer();
  if (_music >= 0) engine::Sound::Stop(_music);
  // A negative handle means no music is playing, so the stopped one is not used again.
  _music = -1;
  auto& data = profile::DataManager::Instance();
  // The level's own copy comes first, since it is the sticker the player was shown.
  const int sticker = level ? level->CurrentTypeCookieSticker() : data.GetCurrentUnlockingSticker();
  if (isWin) {
    if (level) level->WinLevel();
    // The sticker is granted before the delay, so it does not depend on the win screen ever
    // appearing.
    data.UnlockSticker(sticker);
    // This closes the door: StickerController reads the flag in its Init and keeps the mode shut
    // until the period ends. A loss leaves it untouched, so the same target can be tried again.
    data.SetIsCompleteUnlocking(true);
    // The win screen follows after 0.7 s, leaving the effects from WinLevel in view meanwhile; a
    // loss waits 1.5 s.
    util::Invoker::InvokeDelayed([this] { Win(); }, 0.7f);
  } else {
    if (inputs) inputs->ResetTool(false);
    util::Invoker::InvokeDelayed([this] { Fail(); }, 1.5f);
  }
  if (services::FirebaseAnalytics::IsAwake()) {
    auto& analytics = services::FirebaseAnalytics::Instance();
    isWin ? analytics.SendLogEndLevel(sticker) : analytics.SendLogFailLevel(sticker);
  }
}

void StickerModeGame::Win() {
  ui::GUIController* screens = ui::GUIController::Current();
  auto* win = screens ? screens->FoundScreen<ScreenWinStickerMode>() : nullptr;
  if (!win) {
    // With no win screen to offer a way out, the scene is left at once, and the sticker is already
    // granted.
    OnLoadMainMode();
    return;
  }
  if (auto* game = screens->FoundScreen<ScreenGameStickerMode>()) screens->HideScreen(*game);
  // The screen's only action leaves for the main mode; after a win there is no restart.
  win->Init(level ? level->GetUnlockSticker() : std::string{}, [this] { OnLoadMainMode(); });
  screens->ShowScreen(*win);
}

void StickerModeGame::Fail() {
  ui::GUIController* screens = ui::GUIController::Current();
  auto* fail = screens ? screens->FoundScreen<ScreenFailStickerMode>() : nullptr;
  if (!fail) {
    // A missing fail screen leads to another try, unlike a missing win screen, which leads to the
    // main mode.
    OnRestart();
    return;
  }
  if (auto* game = screens->FoundScreen<ScreenGameStickerMode>()) screens->HideScreen(*game);
  fail->Init(
      level ? level->GetUnlockSticker() : std::string{}, [this] { OnRestart(); },
      [this] { OnLoadMainMode(); });
  screens->ShowScreen(*fail);
}

void StickerModeGame::OnRestart() {
  // A retry reloads the whole scene rather than resetting the level in place, so cookie, clock and
  // _isEndGame all start again through StartGame.
  core::GameManager::Instance().LoadStickerMode();
}

void StickerModeGame::OnLoadMainMode() {
  auto& game = core::GameManager::Instance();
  // Cleared before LoadMenu, as StickerController does before loading this scene, so that no
  // earlier skip request is still set.
  game.SetNeedSkipMenu(false);
  game.LoadMenu();
}

}  // namespace hc::modes::sticker
