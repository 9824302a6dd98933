#pragma once
// The main scene as the game runs it, headless: the real scenes, templates, screens and
// controllers, an ad network whose videos end when the test says, and helpers that play a level
// the way the needle does (hitting pieces) and press screen buttons through the interface.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdsService.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/tools/InputsController.h"
#include "game/core/CookieGame.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"
#include "game/profile/TypeCookieSkinEnum.h"
#include "game/profile/TypeVisualEnum.h"
#include "game/ui/screens/GUIController.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class MainGameFlow : public EngineTest {
 protected:
  MainGameFlow() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
    logs.SetLowest(engine::LogLevel::Warning);  // per-hit logs would swamp the capture
    ads->ready.insert(AdFormat::RewardedVideo);
    ads->ServeEveryFrame();
  }

  // Runs until `done` or the simulated seconds run out.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }

  // What a visit shows; also for helpers outside the fixture.
 public:
  template <class T>
  static T* Screen() {
    ui::GUIController* screens = ui::GUIController::Current();
    return screens ? screens->FoundScreen<T>() : nullptr;
  }

 protected:
  static core::CookieGame* Game() { return engine::FindObjectOfType<core::CookieGame>(); }
  static carving::LevelController* Level() { return engine::FindObjectOfType<carving::LevelController>(); }
  static carving::InputsController* Inputs() { return engine::FindObjectOfType<carving::InputsController>(); }
  static profile::DataManager& Data() { return profile::DataManager::Instance(); }
  static core::GameManager& Manager() { return core::GameManager::Instance(); }
  template <class T>
  static bool Shown() {
    T* screen = Screen<T>();
    return screen && screen->IsShowed() && screen->GetGameObject().ActiveInHierarchy();
  }
  static bool Playing() {
    carving::InputsController* inputs = Inputs();
    core::CookieGame* game = Game();
    return game && game->IsInitial() && inputs && inputs->IsInit() && inputs->IsEnableInput() &&
           Manager().CurrentStateGame() == base::StateGameEnum::Game;
  }
  std::string Active() { return engine().Scenes().ActiveScene().Name(); }

  // Opens the main scene on a fresh profile, then goes through "loading" to the visit with the
  // profile as `prepare` leaves it, and plays until the level takes input.
  // The player owns every cookie skin and every place, so a win goes straight to the win screen:
  // the screens of a new skin and a new place between the two have tests of their own.
  // `ownEverything`: every skin and place is the player's already, so no unlock screen comes
  // between levels unless a test wants one.
  template <class F>
  void Visit(F prepare, bool ownEverything = true) {
    engine().Scenes().LoadScene("game_universal");
    engine().LoadPendingSceneNow();
    ASSERT_TRUE(RunUntil([] { return profile::DataManager::IsAwake() && Game() && Game()->IsInitial(); }, 5));
    if (ownEverything) OwnEverySkinAndPlace(Data());
    prepare(Data());
    // As a new run of the game with that profile would start: the tutorial's skip of the menu
    // from the fresh profile above is not carried over.
    Manager().SetNeedSkipMenu(false);
    NextVisit();
  }
  void Visit(int lastLevel) {
    Visit([lastLevel](profile::DataManager& data) { data.SetIdLevel(lastLevel); });
  }
  // Reloads through "loading" and waits for play.
  void NextVisit() {
    Manager().LoadMenu();
    WaitForTheNextVisit();
  }
  static void OwnEverySkinAndPlace(profile::DataManager& data) {
    for (int skin = 0; skin <= static_cast<int>(profile::TypeCookieSkinEnum::SkinCookie8); ++skin)
      data.UnlockCookieSkin(static_cast<profile::TypeCookieSkinEnum>(skin));
    for (int place = 2; place <= static_cast<int>(profile::TypeVisualEnum::Visual10); ++place)
      data.UnlockLocation(static_cast<profile::TypeVisualEnum>(place));
    data.SetCurrentLocation(profile::TypeVisualEnum::Visual1);
  }
  // Waits for play, taking one free card on the way when the visit opens with the card bonus.
  void WaitForTheNextVisit() {
    ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 5)) << "no reload";
    ASSERT_TRUE(RunUntil(
        [this] {
          PassTheScreensBetweenLevels();
          return Active() == "game_universal" && Playing();
        },
        15))
        << "no play";
  }
  // A player on the way to the next level: admires a new place, goes on from a skin's progress
  // (or gives a full one up), takes one free card and declines the video card, takes the day's
  // reward and plays from the menu.
  static bool PassTheScreensBetweenLevels() {
    static const std::pair<const char*, const char*> kOnward[] = {
        {"ScreenUnlockWallpaper", "continueButton"},
        {"ScreenUnlockCookieSkins", "nextButton"},
        {"ScreenUnlockCookieSkins", "skipButton"},
        {"ScreenCardBonus", "card1"},
        {"ScreenCardBonus", "nextButton"},
        {"ScreenCardBonus", "endButton"},
        // A visit that opens with the menu: a holiday's announcement in its season, the day's
        // reward, then play.
        {"ScreenMessageHalloweenMode", "closeButton"},
        {"ScreenMessageChristmasMode", "closeButton"},
        {"ScreenDailyRewards", "claimButton"},
        {"ScreenMenu", "playButton"}};
    for (const auto& [screen, field] : kOnward)
      if (PressNow(screen, field)) return true;
    return false;
  }

  // Breaks plate pieces (or figure pieces) as the needle would, until the level has ended.
  void Hit(bool figure) {
    carving::CookieModel* cookie = Level()->CurrentCookieModel();
    ASSERT_TRUE(cookie);
    for (carving::CookiePart* part : std::vector<carving::CookiePart*>(cookie->PartsObject())) {
      if (Game()->IsEndGame() || part->IsEnterPart() != figure || part->IsBroken()) continue;
      part->GetDamage(part->GetTransform(), part->GetTransform().Position());
    }
  }
  void Win() {
    Hit(false);
    ASSERT_TRUE(Game()->IsEndGame()) << "breaking the whole plate wins";
  }
  void Lose() {
    Hit(true);
    ASSERT_TRUE(Game()->IsEndGame()) << "breaking the figure loses";
  }

  // Presses a screen's button through the interface, once it is shown and faded in, within
  // `seconds`. False when it never became pressable.
  bool Click(const std::string& screenName, const std::string& field, double seconds = 5.0) {
    return RunUntil([&] { return TryClick(screenName, field); }, seconds);
  }
  static bool TryClick(const std::string& screenName, const std::string& field) {
    if (PressNow(screenName, field)) return true;
    PassTheScreensBetweenLevels();
    return false;
  }
  static bool PressNow(const std::string& screenName, const std::string& field) {
    ui::GUIController* screens = ui::GUIController::Current();
    ui::GUIScreen* screen = screens ? screens->FoundScreenByName(screenName) : nullptr;
    if (!screen || !screen->IsShowed() || screen->IsEffectRunning()) return false;
    for (const ui::ScreenButton& entry : screen->Buttons()) {
      if (entry.name != field || !entry.button) continue;
      engine::GameObject& object = entry.button->GetGameObject();
      if (!object.ActiveInHierarchy() || !entry.button->IsInteractable() ||
          engine::CanvasGroup::EffectOn(object).alpha < 0.99f)
        return false;
      engine::EventSystem* events = engine::EventSystem::Current();
      return events && events->ClickObject(object, engine::Application::ScreenWidth(),
                                           engine::Application::ScreenHeight());
    }
    return false;
  }

  // Made before the scene's ad service, which takes its network at creation.
  std::unique_ptr<FakeAdNetwork> ads = std::make_unique<FakeAdNetwork>();
};

}  // namespace hc::testing
