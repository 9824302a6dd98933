// The game's scenes against its table of modes, headless: which mode scenes exist, and where a
// start from a saved mode ends up.
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "app/GameApp.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchOptions.h"
#include "game/carving/level/LevelController.h"
#include "game/core/GameManager.h"
#include "game/core/GameModes.h"
#include "game/modes/battle/LevelController.h"
#include "game/modes/creator/CreatorCookieModeGame.h"
#include "game/profile/DataManager.h"
#include "game/util/Base64.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

class GameModeScenes : public hc::testing::EngineTest {
 protected:
  GameModeScenes() { Launch(); }

  void Launch() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
  }
  // Runs frames until `done` or the simulated seconds run out.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  bool MainLevelPlays() {
    if (engine().Scenes().ActiveScene().Name() != "game_universal") return false;
    auto* level = engine::FindObjectOfType<carving::LevelController>();
    return level && level->CurrentCookieModel();
  }
  bool ScenePlays(const std::string& scene) {
    if (scene == "game_universal") return MainLevelPlays();
    if (engine().Scenes().ActiveScene().Name() != scene) return false;
    if (auto* creator = engine::FindObjectOfType<modes::creator::CreatorCookieModeGame>())
      return creator->IsInitial();
    auto* race = engine::FindObjectOfType<modes::battle::LevelController>();
    return race && race->CurrentCookieModel() && race->BotCookieModel();
  }
};

// A mode's own scene exists exactly when the mode is built; scenes shared with a built mode exist
// either way.
TEST_F(GameModeScenes, TheSceneListHoldsTheScenesOfTheBuiltModes) {
  for (const core::GameModeInfo& mode : core::GameModes::All()) {
    SCOPED_TRACE(mode.name);
    bool shared = false;
    for (const core::GameModeInfo& other : core::GameModes::All())
      shared = shared || (other.built && std::string(other.sceneName) == mode.sceneName);
    EXPECT_EQ(engine().Scenes().IsRegistered(mode.sceneName), mode.built || shared);
  }
  EXPECT_TRUE(engine().Scenes().IsRegistered(core::GameModes::Main().sceneName));
}

struct SavedCase {
  const char* name;
  int saved;
  const char* scene;  // where the next start goes
};

void PrintTo(const SavedCase& c, std::ostream* os) {
  *os << c.name;
}

class SavedModeStart : public GameModeScenes, public ::testing::WithParamInterface<SavedCase> {};

// A profile saved while a mode was chosen, read by the next start: a built mode starts its own
// scene, a mode not built yet a main-mode level instead of a missing scene.
TEST_P(SavedModeStart, TheNextStartPlaysTheSavedModeOrTheMainMode) {
  engine().Scenes().LoadScene("boot");
  engine().LoadPendingSceneNow();
  ASSERT_TRUE(RunUntil([this] { return MainLevelPlays(); }, 10));
  profile::DataManager::Instance().SetGameMode(static_cast<base::TypeGameEnum>(GetParam().saved));
  engine().Quit();
  std::ifstream file(dataDir() / "MainProfile.json");
  const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_NE(util::Base64::Decode(stored).value_or("").find("\"CurrentModeGame\":" +
                                                           std::to_string(GetParam().saved)),
            std::string::npos)
      << "the chosen mode reached the save file";
  Restart();
  Launch();
  engine().Scenes().LoadScene("boot");
  engine().LoadPendingSceneNow();
  ASSERT_TRUE(RunUntil([this] { return ScenePlays(GetParam().scene); }, 10));
  EXPECT_EQ(profile::DataManager::Instance().CurrentModeGame(), base::TypeGameEnum::Default);
  EXPECT_EQ(core::GameManager::Instance().CurrentTypeGame(), base::TypeGameEnum::Default);
}

INSTANTIATE_TEST_SUITE_P(Modes, SavedModeStart,
                         ::testing::Values(SavedCase{"Default", 0, "game_universal"},
                                           SavedCase{"Halloween", 1, "game_universal"},
                                           SavedCase{"Christmas", 2, "game_universal"},
                                           SavedCase{"Creator", 3, "game_creator_cookie_mode"},
                                           SavedCase{"Battle", 4, "game_battle_mode"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
