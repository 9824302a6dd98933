// The game's start and its scene switches headless, with the real scenes: the boot bar, "loading",
// and the main scene behind its loading screen until the level is played.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/LaunchOptions.h"
#include "game/ads/AdsService.h"
#include "game/ads/offline/OfflineAdNetwork.h"
#include "game/ads/offline/OfflineAdsMode.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/tools/InputsController.h"
#include "game/core/BootstrapperFakeLoading.h"
#include "game/core/CookieGame.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenFakeLoading.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class LoadingFlow : public hc::testing::EngineTest {
 protected:
  LoadingFlow() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
    engine().Scenes().sceneLoaded.Connect(
        [this](engine::Scene& scene, engine::LoadSceneMode) { scenes.push_back(scene.Name()); });
  }
  void Start(const std::string& scene) {
    engine().Scenes().LoadScene(scene);
    engine().LoadPendingSceneNow();
  }
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  std::string Active() { return engine().Scenes().ActiveScene().Name(); }
  static core::ScreenFakeLoading* LoadingScreen() {
    return engine::FindObjectOfType<core::ScreenFakeLoading>();  // only while it is up
  }
  static bool Playing() {
    auto* inputs = engine::FindObjectOfType<carving::InputsController>();
    return inputs && inputs->IsInit() && inputs->IsEnableInput() &&
           core::GameManager::Instance().CurrentStateGame() == base::StateGameEnum::Game;
  }
  // Follows the main scene from its load to play; how long its loading screen stood, in game time.
  double LoadingUntilPlay() {
    EXPECT_TRUE(RunUntil([] { return LoadingScreen() != nullptr; }, 2.0)) << "no loading screen came up";
    const double from = engine::Time::TimeSinceStart();
    core::ScreenFakeLoading* screen = LoadingScreen();
    if (!screen) return -1.0;
    EXPECT_TRUE(screen->IsShowed());
    EXPECT_TRUE(screen->IsLoading());
    EXPECT_EQ(core::GameManager::Instance().CurrentStateGame(), base::StateGameEnum::Menu);
    // The wiring takes frames of its own, and the cookie's pieces join the physics world a hundred
    // or so a step: all of it behind the standing loading screen.
    EXPECT_TRUE(RunUntil([] { return engine::FindObjectOfType<core::CookieGame>()->IsInitial(); }, 0.5));
    EXPECT_EQ(LoadingScreen(), screen) << "the scene is wired behind the loading screen";
    EXPECT_TRUE(screen->IsLoading());
    auto* level = engine::FindObjectOfType<carving::LevelController>();
    EXPECT_TRUE(level && level->CurrentCookieModel()) << "the scene is wired behind the loading screen";
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(RunUntil([] { return Playing(); }, 12.0)) << "the level never started";
    const double stood = engine::Time::TimeSinceStart() - from;
    EXPECT_TRUE(RunUntil([] { return LoadingScreen() == nullptr; }, 0.5)) << "the loading screen stayed up";
    return stood;
  }

  std::vector<std::string> scenes;
};

TEST_F(LoadingFlow, TheGameStartsWithTheBootBarThenLoadingThenTheMainSceneBehindItsLoadingScreen) {
  ASSERT_EQ(engine().Scenes().NameOf(0), "boot") << "the boot scene is the first of the build";
  Start(engine().Scenes().NameOf(0));
  ASSERT_TRUE(
      RunUntil([] { return engine::FindObjectOfType<core::BootstrapperFakeLoading>() != nullptr; }, 0.5));
  auto* bar = engine::FindObjectOfType<core::BootstrapperFakeLoading>();
  ASSERT_TRUE(RunUntil([bar] { return bar->VisualLoad() > 0.3f; }, 2.0)) << "the boot bar fills";
  ASSERT_TRUE(RunUntil([this] { return Active() == "game_universal"; }, 4.0));
  EXPECT_EQ(scenes, (std::vector<std::string>{"boot", "loading", "game_universal"}));
  // The first loading of a run waits for the start interstitial: 6 x 1.5 s.
  EXPECT_NEAR(LoadingUntilPlay(), 9.0, 0.2);

  // The next level goes through "loading" again, this time for 1.5 s.
  core::GameManager::Instance().LoadMenu();
  ASSERT_TRUE(RunUntil([this] { return Active() == "loading"; }, 1.0));
  ASSERT_TRUE(RunUntil([this] { return Active() == "game_universal"; }, 2.0));
  EXPECT_NEAR(LoadingUntilPlay(), 1.5, 0.2);
}

// --scene starts straight at a game scene; it plays behind its own loading screen all the same.
TEST_F(LoadingFlow, StartingAtTheMainSceneShowsItsLoadingScreenToo) {
  Start("game_universal");
  EXPECT_NEAR(LoadingUntilPlay(), 9.0, 0.2);
  EXPECT_EQ(scenes, std::vector<std::string>{"game_universal"});
}

// An ad network that never comes up (offline, no consent: --ads off) holds the boot only for its
// limit.
TEST_F(LoadingFlow, WithANetworkThatNeverStartsTheGameStillStarts) {
  using ads::offline::OfflineAdNetwork;
  OfflineAdNetwork::SetMode(ads::offline::OfflineAdsMode::Off);
  struct Back {
    ~Back() { OfflineAdNetwork::SetMode(ads::offline::OfflineAdsMode::Offline); }
  } back;
  Start("boot");
  ASSERT_TRUE(RunUntil([this] { return Active() == "game_universal"; }, 8.0)) << "the boot never went on";
  EXPECT_TRUE(ads::AdsService::Instance().InitialProcess()) << "the network was asked to start and still is";
  EXPECT_FALSE(ads::AdsService::Instance().IsInitialized());
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                            "ADS: the ad network is not ready after 4 s; the game starts without it"));
  EXPECT_NEAR(LoadingUntilPlay(), 9.0, 0.2);
}

}  // namespace
