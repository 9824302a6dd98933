/*
 * Checks how the screen's size and the split settings divide the view between the player's and the
 * bot's cameras. The controller asks the fixture for the size through a lambda, so a test turns
 * the screen by assigning `screen` and then calling Initial() or running a frame. Viewports are
 * fractions of the screen, and a split covers it whole: heights of 0.7 and 0.3 in portrait, two
 * widths of 0.5 in landscape.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/carving/locations/SplitController.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

using engine::ViewportRect;

class SplitControllerTest : public testing::EngineTest {
 protected:
  SplitControllerTest() {
    player = &engine::GameObject::Create("PlayerCamera").AddComponent<engine::Camera>();
    bot = &engine::GameObject::Create("BotCamera").AddComponent<engine::Camera>();
    split = &engine::GameObject::Create("Split").AddComponent<SplitController>();
    split->_playerCamera.Reset(player);
    split->_botCamera.Reset(bot);
    // Reads the fixture's field at the moment of the call, so a later assignment to `screen`
    // reaches the controller without setting this again.
    split->_screenSize = [this] { return screen; };
  }
  bool BotOn() const { return bot->GetGameObject().ActiveSelf(); }

  engine::Camera* player = nullptr;
  engine::Camera* bot = nullptr;
  SplitController* split = nullptr;
  glm::ivec2 screen{540, 960};
};

TEST_F(SplitControllerTest, TheSplitFollowsTheScreensShape) {
  struct Case {
    glm::ivec2 screen;
    bool splitPortrait;
    OrientationType orientation;
    ViewportRect player, bot;
    bool botOn;
  };
  const Case cases[] = {
      {{540, 960}, true, OrientationType::Portrait, {0, 0, 1, 0.7f}, {0, 0.7f, 1, 0.3f}, true},
      {{1280, 720}, true, OrientationType::Landscape, {0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}, true},
      {{1280, 720}, false, OrientationType::Landscape, {0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}, true},
      {{540, 960}, false, OrientationType::Unknown, {0, 0, 1, 1}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    screen = c.screen;
    split->_isSplitPortrait = c.splitPortrait;
    // The rows share one bot camera. Switching it on first means that the row expecting it off
    // shows Initial() turning it off.
    bot->GetGameObject().SetActive(true);
    split->Initial();
    EXPECT_EQ(split->CurrentOrientation(), c.orientation);
    EXPECT_EQ(player->Rect(), c.player);
    EXPECT_EQ(BotOn(), c.botOn);
    if (c.botOn) {
      EXPECT_EQ(bot->Rect(), c.bot);
    }
  }
}

TEST_F(SplitControllerTest, TurningTheScreenSwitchesTheSplitOnTheNextFrame) {
  split->Initial();
  ASSERT_EQ(split->CurrentOrientation(), OrientationType::Portrait);
  screen = {1280, 720};
  // Initial() is not called a second time: the frame's update has to notice the new size by
  // itself.
  Frames(1);
  EXPECT_EQ(split->CurrentOrientation(), OrientationType::Landscape);
  EXPECT_EQ(player->Rect(), (ViewportRect{0, 0, 0.5f, 1}));
  EXPECT_EQ(bot->Rect(), (ViewportRect{0.5f, 0, 0.5f, 1}));
  screen = {540, 960};
  Frames(1);
  EXPECT_EQ(player->Rect(), (ViewportRect{0, 0, 1, 0.7f}));
  EXPECT_EQ(bot->Rect(), (ViewportRect{0, 0.7f, 1, 0.3f}));
}

TEST_F(SplitControllerTest, AForcedOrientationIgnoresTheScreen) {
  split->_isForceOrientation = true;
  split->_orientation = OrientationType::Landscape;
  split->Initial();
  Frames(1);
  EXPECT_EQ(split->CurrentOrientation(), OrientationType::Landscape);
  EXPECT_EQ(player->Rect(), (ViewportRect{0, 0, 0.5f, 1}));
}

TEST_F(SplitControllerTest, NothingChangesBeforeTheSplitIsChosen) {
  screen = {1280, 720};
  // Without Initial() the frames must leave the full view alone, although 1280 by 720 would
  // otherwise be halved.
  Frames(2);
  EXPECT_EQ(player->Rect(), (ViewportRect{0, 0, 1, 1}));
  EXPECT_TRUE(BotOn());
}

}  // namespace
}  // namespace hc::carving
