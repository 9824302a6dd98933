#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/profile/DataManager.h"
#include "tests/game/profile/DataManagerFixture.h"
#include "tests/game/ui/screens/ScreensFixture.h"

namespace hc::ui::testing {
namespace {

float Scale() {
  return engine::Engine::Current().Clock().timeScale;
}

TEST_F(ScreensTest, QuitPopupPausesOnceOpenAndNoGivesTheClockBack) {
  QuitPrefab();
  Start();
  Back();
  auto& quit = Get<ScreenMessageExit>();
  EXPECT_TRUE(quit.IsShowed());
  Seconds(0.3);
  EXPECT_TRUE(quit.IsPausing());
  EXPECT_EQ(Scale(), 0.0f);
  ASSERT_TRUE(quit.noButton->Press());
  EXPECT_FALSE(quit.IsShowed());
  EXPECT_EQ(Scale(), 1.0f);
  Seconds(0.3);
  EXPECT_FALSE(Active(quit)) << "its close effect runs on real time";
  EXPECT_FALSE(engine::Application::IsQuitRequested());
}

// Back while the popup is the topmost screen closes it; close does what no does.
TEST_F(ScreensTest, BackAndCloseCloseTheQuitPopup) {
  QuitPrefab();
  Start();
  auto& quit = Get<ScreenMessageExit>();
  for (const std::string way : {"back", "close"}) {
    SCOPED_TRACE(way);
    Back();
    Seconds(0.3);
    ASSERT_TRUE(quit.IsShowed());
    ASSERT_EQ(Scale(), 0.0f);
    if (way == "back")
      Back();
    else
      quit.closeButton->Press();
    EXPECT_FALSE(quit.IsShowed());
    EXPECT_EQ(Scale(), 1.0f);
    Seconds(0.3);
  }
}

// Regression: opening the popup twice asked for two pauses and gave one back, so the game stayed
// frozen after it closed.
TEST_F(ScreensTest, QuitPopupOpenedTwiceStillGivesTheClockBack) {
  QuitPrefab();
  Start();
  auto& quit = Get<ScreenMessageExit>();
  controller->ShowScreen(quit);
  Seconds(0.3);
  controller->ShowScreen(quit);
  Seconds(0.3);
  EXPECT_EQ(engine::Engine::Current().TimeScales().Count(), 1);
  quit.ClosePopup();
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(ScreensTest, QuitPopupTornDownOpenGivesTheClockBack) {
  QuitPrefab();
  Start();
  Back();
  Seconds(0.3);
  engine::GameObject::Destroy(&Get<ScreenMessageExit>().GetGameObject());
  Frames(1);
  EXPECT_EQ(Scale(), 1.0f);
}

class QuitPathTest : public ScreensFixtureOn<profile::DataManagerTest> {};

// Yes leaves through the application-quit path, and that path writes the change that was still
// waiting for its deferred save (which the paused clock would never have reached).
TEST_F(QuitPathTest, YesQuitsAndThePendingSaveIsWritten) {
  QuitPrefab();
  auto& dm = Started();
  dm.SetIdLevel(7);
  ASSERT_TRUE(dm.IsDataDirty());
  Back();
  ASSERT_TRUE(Get<ScreenMessageExit>().IsShowed());
  Seconds(3.0);  // paused: the deferred save does not run
  ASSERT_TRUE(dm.IsDataDirty());
  EXPECT_TRUE(engine::UiSystem::Click("Yes"));
  Frames(1);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  engine().Quit();  // what the runner does once the frame ends
  EXPECT_FALSE(dm.IsDataDirty());
  EXPECT_EQ(OnDisk().PlayerData.IdLastLevel, 7);
}

}  // namespace
}  // namespace hc::ui::testing
