// The sticker scene headless, from the boot: the menu shows the target, Play starts the clock,
// the clock stands while the game is out of state Game, and a lost level offers a free retry.
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/modes/sticker/ScreenFailStickerMode.h"
#include "game/modes/sticker/ScreenMenuStickerMode.h"
#include "game/modes/sticker/StickerLevelController.h"
#include "game/modes/sticker/StickerModeGame.h"
#include "game/profile/DataManager.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc;

// Drives the whole application without a window. Time passes only when a test runs frames, so
// waits are counted in simulated seconds and not in real ones.
class StickerModeFlow : public hc::testing::EngineTest {
 protected:
  StickerModeFlow() {
    engine::LaunchOptions options;
    options.headless = true;
    app::AddEngineSystems(engine(), options);
    app::RegisterContent(engine());
  }
  // Steps the engine by fixed frames of 1/60 s and asks the condition after each one, so at least
  // one frame runs even if it already holds. Returns false when the time is used up. A condition
  // that is never true turns it into a plain wait: 2.0 seconds is about 120 frames.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      engine().RunFrame(1.0 / 60.0);
      if (done()) return true;
    }
    return false;
  }
  std::string Scene() { return engine().Scenes().ActiveScene().Name(); }
  // False both when no screen of the type exists and when it exists but is hidden, so it can be
  // polled while a scene is still loading.
  template <class T>
  bool Shown() {
    auto* screen = engine::FindObjectOfType<T>();
    return screen && screen->IsShowed();
  }
  // Boots into the main mode, then asks for the sticker mode as the menu door does.
  modes::sticker::StickerModeGame* EnterStickerMode() {
    engine().Scenes().LoadScene("boot");
    engine().LoadPendingSceneNow();
    // The boot goes on to the main scene by itself; the test only lets frames pass until it is
    // there.
    if (!RunUntil([this] { return Scene() == "game_universal"; }, 15)) return nullptr;
    // The sticker is chosen before the mode is loaded, because the level takes its target from the
    // profile.
    profile::DataManager::Instance().SetCurrentUnlockingSticker(3);
    core::GameManager::Instance().LoadStickerMode();
    // Waits for the menu rather than the scene's name, so the mode's objects are in place when the
    // game is looked up.
    if (!RunUntil([this] { return Shown<modes::sticker::ScreenMenuStickerMode>(); }, 15)) return nullptr;
    return engine::FindObjectOfType<modes::sticker::StickerModeGame>();
  }
};

TEST_F(StickerModeFlow, MenuShowsTheTargetAndPlayStartsAClockThatStandsOutsideTheGame) {
  auto* game = EnterStickerMode();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(Scene(), "game_sticker_mode");
  auto* level = engine::FindObjectOfType<modes::sticker::StickerLevelController>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->CurrentTypeCookieSticker(), 3);
  // The sticker index counts from zero and the picture names from one, so index 3 belongs to
  // "sticker_4".
  EXPECT_EQ(level->GetUnlockSticker(), "stickers/sticker_4");
  ASSERT_NE(level->CurrentCookieModel(), nullptr);
  // Read from the level instead of written as a number, so a change to the time limit does not
  // break the test.
  const float limit = level->TimeLimit();
  EXPECT_FLOAT_EQ(level->GetTimer(), limit);

  auto* menu = engine::FindObjectOfType<modes::sticker::ScreenMenuStickerMode>();
  ASSERT_NE(menu->_playButton.Get(), nullptr);
  menu->_playButton->onClick.Invoke();
  RunUntil([] { return false; }, 2.0);
  EXPECT_EQ(core::GameManager::Instance().CurrentStateGame(), base::StateGameEnum::Game);
  // The tolerance of 0.1 s equals six frames, enough for the frame in which the clock starts and
  // for rounding over some 120 steps.
  EXPECT_NEAR(level->GetTimer(), limit - 2.0f, 0.1f);

  // The settings are open: state Menu, and the clock stands.
  core::GameManager::Instance().SetStateGame(base::StateGameEnum::Menu);
  // Taken after the change of state, with no frame in between, so any later difference could only
  // come from the clock running on.
  const float paused = level->GetTimer();
  RunUntil([] { return false; }, 5.0);
  EXPECT_FLOAT_EQ(level->GetTimer(), paused);
  EXPECT_FALSE(game->IsEndGame());
}

TEST_F(StickerModeFlow, RunningOutOfTimeLosesAndOffersTheSameStickerAgain) {
  auto* game = EnterStickerMode();
  ASSERT_NE(game, nullptr);
  auto* level = engine::FindObjectOfType<modes::sticker::StickerLevelController>();
  // Starts the level directly instead of through the menu button, which the test above already
  // covers.
  game->Play();
  // Nothing touches the cookie, so only the clock can end the level. The two seconds on top of the
  // limit leave room for the last frames.
  ASSERT_TRUE(RunUntil([&] { return game->IsEndGame(); }, level->TimeLimit() + 2.0));
  EXPECT_FALSE(profile::DataManager::Instance().CheckIsUnlockSticker(3));
  ASSERT_TRUE(RunUntil([this] { return Shown<modes::sticker::ScreenFailStickerMode>(); }, 5));
  auto* fail = engine::FindObjectOfType<modes::sticker::ScreenFailStickerMode>();
  fail->_restartButton->onClick.Invoke();
  ASSERT_TRUE(RunUntil([this] { return Shown<modes::sticker::ScreenMenuStickerMode>(); }, 15));
  EXPECT_EQ(Scene(), "game_sticker_mode");
  // The controller is looked up again, since the pointer found before the restart may belong to
  // objects that the reload has destroyed. Index 3 shows that a loss does not move on to another
  // sticker.
  EXPECT_EQ(engine::FindObjectOfType<modes::sticker::StickerLevelController>()->CurrentTypeCookieSticker(),
            3);
}

}  // namespace
