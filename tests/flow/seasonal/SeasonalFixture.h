#pragma once
// The real game headless, from the main scene into a holiday mode as its door enters it, with the
// game's calendar set to a day of the test's choosing (an ordinary summer day unless it says).
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/platform/LaunchOptions.h"
#include "game/ads/offline/OfflineAdNetwork.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/core/CookieGame.h"
#include "game/core/GameManager.h"
#include "game/modes/seasonal/LevelController.h"
#include "game/modes/seasonal/SeasonalModeGame.h"
#include "game/modes/seasonal/SeasonalTwin.h"
#include "game/profile/DataManager.h"
#include "game/ui/screens/GUIController.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class SeasonalFixture : public EngineTest {
 protected:
  SeasonalFixture() {
    SetDate(7, 1);
    // No house ad fills: an interstitial at a menu would stop the game's clock until closed.
    ads::offline::OfflineAdNetwork::SetMode(ads::offline::OfflineAdsMode::Unfilled);
    Launch();
  }
  // A new run of the game on the same data directory.
  void Relaunch() {
    Restart();
    Launch();
  }
  ~SeasonalFixture() override {
    engine::WallClock::SetSource(nullptr);
    ads::offline::OfflineAdNetwork::SetMode(ads::offline::OfflineAdsMode::Offline);
  }

  // The game's calendar at local noon of `day`/`month` 2030.
  static void SetDate(int month, int day) {
    std::tm tm{};
    tm.tm_year = 2030 - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    const std::time_t at = std::mktime(&tm);
    engine::WallClock::SetSource([at] { return at; });
  }

  void Launch() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
    logs.SetLowest(engine::LogLevel::Warning);
  }

  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  void RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
  }
  std::string Scene() { return engine().Scenes().ActiveScene().Name(); }
  static ui::GUIScreen* ScreenNamed(const std::string& name) {
    ui::GUIController* screens = ui::GUIController::Current();
    return screens ? screens->FoundScreenByName(name) : nullptr;
  }
  static bool Shown(const std::string& name) {
    ui::GUIScreen* screen = ScreenNamed(name);
    return screen && screen->IsShowed();
  }
  static modes::seasonal::SeasonalModeGame* Game() {
    return engine::FindObjectOfType<modes::seasonal::SeasonalModeGame>();
  }
  static modes::seasonal::LevelController* Level() {
    return engine::FindObjectOfType<modes::seasonal::LevelController>();
  }

  // The main scene, up with its managers and its menu.
  bool BootMainMode() {
    engine().Scenes().LoadScene("game_universal");
    engine().LoadPendingSceneNow();
    return RunUntil(
        [] {
          auto* game = engine::FindObjectOfType<core::CookieGame>();
          return profile::DataManager::IsAwake() && game && game->IsInitial();
        },
        10);
  }
  // The main mode's player goes `lastLevel` levels far (no tutorial in the way).
  bool BootMainMode(int lastLevel) {
    if (!BootMainMode()) return false;
    profile::DataManager::Instance().SetIdLevel(lastLevel);
    return true;
  }
  // Enters the holiday as its door does and waits for the mode's menu.
  modes::seasonal::SeasonalModeGame* Enter(const modes::seasonal::SeasonalTwin& twin,
                                           const std::string& menu) {
    twin.load();
    if (!RunUntil([&] { return Shown(menu); }, 15)) return nullptr;
    return Game();
  }
  // Breaks the cookie's pieces of one kind, one by one as a needle would, until the level ends.
  static void Break(bool inner) {
    auto* cookie = engine::FindObjectOfType<carving::CookieModel>();
    ASSERT_NE(cookie, nullptr);
    auto* game = Game();
    for (carving::CookiePart* part : cookie->PartsObject()) {
      if (game->IsEndGame()) return;
      if (part->IsEnterPart() == inner && !part->IsBroken())
        cookie->GetDamage(part->GetTransform(), part->GetTransform().Position());
    }
  }
};

}  // namespace hc::testing
