#pragma once
// The mini-games' real scene, headless, with a chosen mini-game: its worlds, characters, screens
// and orchestrator as the game builds them, driven by simulated pointer and key input on the
// manual clock.
#include <string>

#include <glm/vec2.hpp>

#include "app/GameApp.h"
#include "app/scenes/MiniGamesScene.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LaunchOptions.h"
#include "game/core/GameManager.h"
#include "game/modes/minigames/MiniGames.h"
#include "game/modes/minigames/ScreenMiniGameFail.h"
#include "game/modes/minigames/ScreenMiniGameWin.h"
#include "game/profile/DataManager.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/ScreenMessageExit.h"
#include "tests/support/EngineTest.h"

namespace hc::flow {

inline constexpr const char* kTestScene = "minigames_under_test";

class MiniGamesScene : public hc::testing::EngineTest {
 protected:
  MiniGamesScene() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
  }

  // Loads the scene playing `type` with `bots` runners in red light, green light.
  void Load(profile::TypeMiniGameEnum type, int bots = 4) {
    engine().Scenes().Register(kTestScene, [type, bots](engine::Scene&) {
      app::BuildMiniGamesSceneWith(static_cast<int>(type), bots);
    });
    // A later load starts the scene's game the way the game's own scene switches do.
    if (core::GameManager::IsAwake()) core::GameManager::Instance().RestoreMenu();
    engine().Scenes().LoadScene(kTestScene);
    engine().LoadPendingSceneNow();
    ASSERT_TRUE(RunUntil(
        [] {
          return modes::minigames::MiniGames::IsAwake() &&
                 modes::minigames::MiniGames::Instance().CurrentMiniGame();
        },
        2.0))
        << "the scene's orchestrator started its mini-game";
  }
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      engine().RunFrame(1.0 / 60.0);
    }
    return done();
  }
  template <class T>
  static T* Find() {
    return engine::FindObjectOfType<T>();
  }
  template <class T>
  static T* Screen() {
    auto* screens = ui::GUIController::Current();
    return screens ? screens->FoundScreen<T>() : nullptr;
  }
  template <class T>
  static bool Shown() {
    T* screen = Screen<T>();
    return screen && screen->IsShowed();
  }
  static bool Playing() {
    return core::GameManager::Instance().CurrentStateGame() == base::StateGameEnum::Game;
  }
  static glm::vec2 ScreenCentre() {
    return {engine::Application::ScreenWidth() * 0.5f, engine::Application::ScreenHeight() * 0.5f};
  }
  // One finger tap: down on one frame, up on the next.
  void Tap(glm::vec2 at) {
    auto* input = engine::InputSystem::Current();
    input->Inject(engine::InputEvent::Down(at));
    input->Inject(engine::InputEvent::Up(at));
    engine().RunFrames(2);
  }
  void Press(glm::vec2 at) { engine::InputSystem::Current()->Inject(engine::InputEvent::Down(at)); }
  void MoveTo(glm::vec2 at) { engine::InputSystem::Current()->Inject(engine::InputEvent::Move(at)); }
  void Release(glm::vec2 at) { engine::InputSystem::Current()->Inject(engine::InputEvent::Up(at)); }
  profile::DataManager& Data() { return profile::DataManager::Instance(); }
};

}  // namespace hc::flow
