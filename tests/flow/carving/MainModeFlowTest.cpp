// The main mode end to end, headless: the real scenes, templates and systems, driven only through
// pointer input by the built-in carver.
#include "app/GameApp.h"
#include "app/autoplay/AutoCarver.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/LaunchOptions.h"
#include "game/carving/CookieModel.h"
#include "game/carving/level/LevelController.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/core/GameManager.h"
#include "game/profile/DataManager.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class MainModeFlow : public hc::testing::EngineTest {
 protected:
  MainModeFlow() {
    engine::LaunchOptions options;
    options.headless = true;
    options.autoplay = 100;  // keeps carving for the whole test
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
    logs.SetLowest(engine::LogLevel::Warning);  // per-hit logs would swamp the capture
  }

  // Runs until `done` or the simulated minutes run out.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  // The scene's game has started: its level built the cookie.
  static bool LevelStarted() {
    auto* level = engine::FindObjectOfType<carving::LevelController>();
    return level && level->CurrentCookieModel();
  }
};

TEST_F(MainModeFlow, CarvingLevelOneWinsPaysAndAdvances) {
  engine().Scenes().LoadScene("game_universal");
  engine().LoadPendingSceneNow();
  ASSERT_TRUE(RunUntil(
      [] { return profile::DataManager::IsAwake() && engine::FindObjectOfType<carving::CookieModel>(); }, 5));
  // Skip the tutorial: level 1 is the first real level, reached through "loading" as a player's
  // next level is.
  profile::DataManager::Instance().SetIdLevel(1);
  const auto moneyBefore = profile::DataManager::Instance().Money();
  core::GameManager::Instance().LoadMenu();
  ASSERT_TRUE(RunUntil(
      [] {
        auto* level = engine::FindObjectOfType<carving::LevelController>();
        return level && level->CurrentCookieModel() && level->CurrentIndexLevel() == 1;
      },
      5));
  auto* level = engine::FindObjectOfType<carving::LevelController>();
  EXPECT_FALSE(level->IsTutor());
  EXPECT_EQ(level->GetLevelData()._cookieModel, "cookies/triangle");

  ASSERT_TRUE(RunUntil([] { return profile::DataManager::Instance().LastLevel() == 2; }, 240))
      << "the carver should win level 1";
  const int reward = engine::FindObjectOfType<carving::LevelController>()->LevelReward;
  EXPECT_GT(reward, 0);
  EXPECT_EQ(profile::DataManager::Instance().Money(), moneyBefore + reward)
      << "every paid piece reached the profile at once";
  // The win screen's next button, pressed by the carver once it has faded in, goes back through
  // "loading" to the next level.
  ASSERT_TRUE(RunUntil([this] { return engine().Scenes().ActiveScene().Name() == "loading"; }, 8));
  ASSERT_TRUE(RunUntil(
      [] {
        auto* next = engine::FindObjectOfType<carving::LevelController>();
        return next && next->CurrentIndexLevel() == 2;
      },
      5));
}

// The unlock-all switch of the console config reaches the tools when the main scene starts.
TEST_F(MainModeFlow, UnlockAllOwnsEveryToolOfTheCatalogue) {
  auto catalogue = engine::Resources::Load<carving::ToolInformationConfig>("tools/ToolInformationConfig");
  ASSERT_TRUE(catalogue);
  std::vector<carving::ToolInfo> tools = catalogue->ToolInfos;
  tools.insert(tools.end(), catalogue->SpecialToolInfos.begin(), catalogue->SpecialToolInfos.end());
  ASSERT_GT(tools.size(), 1u);
  engine().Scenes().LoadScene("game_universal");
  engine().LoadPendingSceneNow();
  ASSERT_TRUE(RunUntil([] { return LevelStarted(); }, 5));
  auto& data = profile::DataManager::Instance();
  int locked = 0;
  for (const carving::ToolInfo& tool : tools) locked += data.CheckLockTool(tool.ToolType()) ? 1 : 0;
  ASSERT_GT(locked, 0) << "a new profile owns only its first tool";

  core::RuntimeConsoleConfig config;
  config.UnlockAll = true;
  core::GameManager::Instance().Init(base::StateGameEnum::Menu, "", 0.0f, config);
  core::GameManager::Instance().LoadMenu();
  ASSERT_TRUE(RunUntil([this] { return engine().Scenes().ActiveScene().Name() == "loading"; }, 3));
  ASSERT_TRUE(RunUntil([] { return LevelStarted(); }, 5));
  for (const carving::ToolInfo& tool : tools)
    EXPECT_FALSE(data.CheckLockTool(tool.ToolType())) << "Tool" << static_cast<int>(tool.ToolType()) + 1;
}

}  // namespace
