/*
 * Drives the zooming camera frame by frame at 60 frames a second and checks its pose at rest,
 * while zooming, on the way home and during a shake. A driver component feeds it the carving flag
 * each frame, and the zoom amount grows toward 1 while the position follows along the view axis.
 * Resetting hands the camera to a tween that blocks the zoom until it is home. Screen tests then
 * check that a cookie's rim stays visible, with the rest pose and the reach fitted to the screen's
 * shape.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/tween/Tweens.h"
#include "game/carving/camera/DynamicCamera.h"
#include "game/carving/camera/ViewFit.h"
#include "tests/game/carving/camera/CameraTestScene.h"

namespace hc::carving::testing {
namespace {

// At namespace scope these constants can be used in the captureless lambdas below, which must
// convert to plain function pointers.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using DynamicCameraTest = CameraTestScene;

TEST_F(DynamicCameraTest, HoldingForASecondZoomsMostOfTheWayAlongTheViewDirection) {
  MakeZoom();
  EXPECT_EQ(zoom->OriginalPosition(), kPlaced);
  EXPECT_FLOAT_EQ(zoom->ZoomReach(), 0.7f);
  driver->carving = true;
  Frames(60);
  // Each frame closes 3.5/60 of what is left.
  EXPECT_NEAR(zoom->Zoom(), 1.0f - std::pow(1.0f - 3.5f / 60.0f, 60.0f), 1e-4f);
  // The formula leaves (1 - 0.0583)^60, about 0.027, so the zoom stands near 0.973.
  EXPECT_NEAR(zoom->Zoom(), 0.97f, 0.005f);
  const glm::vec3 moved = Position() - kPlaced;
  EXPECT_GT(Travel(), 0.3f);
  // The position is smoothed and trails the zoom amount, so after one second it is on its way but
  // short of the full 0.7.
  EXPECT_LT(Travel(), 0.7f);
  // The cross product with the unit view direction has the length of the sideways offset, so zero
  // means no drift off the axis.
  EXPECT_NEAR(glm::length(glm::cross(moved, Forward())), 0.0f, 1e-4f) << "the glide stays on the view axis";
  EXPECT_EQ(zoom->TargetPosition(), kPlaced + Forward() * 0.7f);
}

TEST_F(DynamicCameraTest, ReleasingKeepsTheZoomForTheDelayThenGlidesBack) {
  MakeZoom();
  driver->carving = true;
  Frames(60);
  driver->carving = false;
  Frames(1);
  const float held = zoom->Zoom();
  Frames(28);  // 29 frames of 1/60 s: still inside the half-second delay
  EXPECT_FLOAT_EQ(zoom->Zoom(), held);
  // Now 32 frames, or 0.533 s, have passed since the release, which is just beyond the 0.5 s
  // delay.
  Frames(3);
  EXPECT_LT(zoom->Zoom(), held);
  Frames(240);
  EXPECT_LT(zoom->Zoom(), 1e-6f);
  EXPECT_NEAR(glm::distance(Position(), kPlaced), 0.0f, 1e-4f);
}

TEST_F(DynamicCameraTest, ResetGlidesHomeInItsShareOfTheReturnTimeAndIgnoresZoomMeanwhile) {
  struct Case {
    int heldFrames;  // carving this long before the reset
    int settleFrames;
  };
  // Ten seconds of carving reach the full distance, 12 frames cover part of it, and 0 frames leave
  // the camera at home, where the glide has no way to go but still begins blocked.
  const Case cases[] = {{600, 0}, {12, 0}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heldFrames);
    MakeZoom();
    driver->carving = true;
    Frames(c.heldFrames);
    // Measured before the reset, while the camera is still out. The return time shrinks with the
    // distance: 0.35 out of a reach of 0.7 would take half a second.
    const float expected = glm::distance(Position(), kPlaced) / 0.7f;  // seconds, _resetZoomTime = 1
    zoom->ResetZoom();
    EXPECT_TRUE(zoom->IsBlocked());
    // The zoom state is cleared at once, not at the end of the glide, so nothing left over can
    // pull the camera out again when the block ends.
    EXPECT_EQ(zoom->Zoom(), 0.0f);
    EXPECT_EQ(zoom->TimerDelay(), 0.0f);
    EXPECT_EQ(zoom->Velocity(), glm::vec3(0.0f));
    // Carving on during the glide changes nothing.
    int frames = 0;
    // The cap ends the loop if the block is never lifted; the time check below then fails.
    while (zoom->IsBlocked() && frames < 200) {
      Frames(1);
      ++frames;
      EXPECT_EQ(zoom->Zoom(), 0.0f);
    }
    // The glide can end only on a frame, hence the tolerance of one and a half frames.
    EXPECT_NEAR(frames / 60.0f, expected, 1.5f / 60.0f);
    EXPECT_EQ(Position(), kPlaced);
    // Each pass builds a new camera and driver. The driver holds a raw pointer to the zoom, so
    // both go together, and the extra frame lets the destruction take effect.
    engine::GameObject::Destroy(&zoom->GetGameObject());
    engine::GameObject::Destroy(&driver->GetGameObject());
    Frames(1);
  }
}

TEST_F(DynamicCameraTest, FullZoomTakesTheWholeReturnTime) {
  MakeZoom();
  driver->carving = true;
  // Twenty seconds are enough for the smoothed position to settle at the full reach.
  Frames(1200);
  ASSERT_NEAR(Travel(), 0.7f, 1e-4f);
  zoom->ResetZoom();
  driver->carving = true;
  // The full 0.7 takes the whole second, which is 60 frames: still blocked after 59, free after
  // one more.
  Frames(59);
  EXPECT_TRUE(zoom->IsBlocked());
  Frames(1);
  EXPECT_FALSE(zoom->IsBlocked());
  EXPECT_EQ(Position(), kPlaced);
  Frames(1);
  EXPECT_GT(zoom->Zoom(), 0.0f) << "zooming resumes once home";
}

// Each unusable setting must keep the camera finite, let it go home and leave the zoom free.
TEST_F(DynamicCameraTest, UnusableSettingsNeverPoisonThePositionOrBlockTheZoom) {
  struct Case {
    const char* name;
    void (*configure)(DynamicCamera&);
  };
  const Case cases[] = {
      {"zero zoom distance", [](DynamicCamera& z) { z._zoomDistance = 0.0f; }},
      {"NaN zoom distance", [](DynamicCamera& z) { z._zoomDistance = kNaN; }},
      {"infinite zoom distance", [](DynamicCamera& z) { z._zoomDistance = kInf; }},
      {"zero smoothing time", [](DynamicCamera& z) { z._smoothTime = 0.0f; }},
      {"NaN smoothing time", [](DynamicCamera& z) { z._smoothTime = kNaN; }},
      {"NaN zoom speed", [](DynamicCamera& z) { z._zoomSpeed = kNaN; }},
      {"infinite zoom speed", [](DynamicCamera& z) { z._zoomSpeed = kInf; }},
      {"NaN unzoom speed", [](DynamicCamera& z) { z._unzoomSpeed = kNaN; }},
      {"NaN delay", [](DynamicCamera& z) { z._delayReset = kNaN; }},
      {"NaN return time", [](DynamicCamera& z) { z._resetZoomTime = kNaN; }},
      {"negative return time", [](DynamicCamera& z) { z._resetZoomTime = -1.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The setting is changed before the camera's first frame, so its start-up has to cope with the
    // bad value as well.
    MakeZoom(c.configure);
    driver->carving = true;
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      ASSERT_TRUE(Finite(Position()));
    }
    driver->carving = false;
    Frames(5);
    zoom->ResetZoom();
    for (int i = 0; i < 90; ++i) {
      Frames(1);
      ASSERT_TRUE(Finite(Position()));
      // The velocity carries over from frame to frame, so a NaN there would spoil later positions
      // even if this one were still finite.
      ASSERT_TRUE(Finite(zoom->Velocity()));
    }
    EXPECT_FALSE(zoom->IsBlocked());
    EXPECT_TRUE(std::isfinite(zoom->Zoom()));
    // Compared with the camera's own rest position and not with the placed one, since the test
    // asks only for a return home.
    EXPECT_NEAR(glm::distance(Position(), zoom->OriginalPosition()), 0.0f, 1e-4f);
    engine::GameObject::Destroy(&zoom->GetGameObject());
    engine::GameObject::Destroy(&driver->GetGameObject());
    Frames(1);
  }
}

// Regression: the return trip's time is the distance left over the full zoom's length, which is
// zero when the zoom has no reach (none configured, or no room on a narrow screen). The division
// gave an infinite or NaN time, which the tweens take as "at once": the camera jumped home.
TEST_F(DynamicCameraTest, ResetWithoutReachGlidesAMovedCameraHomeInsteadOfJumping) {
  MakeZoom([](DynamicCamera& z) { z._zoomDistance = 0.0f; });
  // Without reach the zoom itself cannot move the camera, so the test displaces it by hand before
  // the reset.
  zoom->GetTransform().SetPosition(kPlaced + glm::vec3(0.0f, 0.0f, 0.3f));
  zoom->ResetZoom();
  // Half a second in, the glide must still be running, and by frame 61 it is over: with no reach
  // to divide by, the camera takes the full return time of one second.
  Frames(30);
  EXPECT_TRUE(zoom->IsBlocked());
  Frames(31);
  EXPECT_FALSE(zoom->IsBlocked());
  EXPECT_EQ(Position(), kPlaced);
}

TEST_F(DynamicCameraTest, AGlideKilledFromOutsideDoesNotFreezeTheZoom) {
  MakeZoom();
  driver->carving = true;
  Frames(60);
  zoom->ResetZoom();
  // The glide is stopped halfway by someone else, so the block must not depend on the glide
  // reaching its end. The driver is still carving, and two frames later the zoom is growing again.
  engine::Tweens::KillTarget(&zoom->GetTransform());
  Frames(2);
  EXPECT_FALSE(zoom->IsBlocked());
  EXPECT_GT(zoom->Zoom(), 0.0f);
}

// A shake settles exactly on the pose it found, and a shake started while another still swings
// first settles that one: started from mid-swing, it used to settle on the tilt it began from.
TEST_F(DynamicCameraTest, ShakesReturnExactlyToTheRestPose) {
  // The second shake starts at different points of the first, from its first frames to a late one,
  // so an error in the pose it settles on cannot hide behind a lucky moment. Frame numbers start
  // at 0, so -1 never matches.
  const int restartAfter[] = {-1, 1, 20, 45, 89};  // frames into the first shake; -1: no second one
  for (int restart : restartAfter) {
    SCOPED_TRACE(restart);
    MakeZoom();
    // With the driver silent, no zoom updates run during the shake.
    driver->driving = false;
    const glm::quat rest = Rotation();
    zoom->ShakeCamera();
    EXPECT_TRUE(engine::Tweens::IsTweening(DynamicCamera::kShakeTweenId));
    float largest = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
      if (frame == restart) zoom->ShakeCamera();
      Frames(1);
      // The inverse of the rest pose times the current one leaves the rotation between them, whose
      // angle is the size of the swing.
      largest = std::max(largest, glm::degrees(glm::angle(glm::inverse(rest) * Rotation())));
    }
    EXPECT_GT(largest, 0.3f) << "it shook";
    EXPECT_FALSE(zoom->IsShaking());
    const glm::quat end = Rotation();
    // The components are compared exactly, because even a tiny leftover would add up over many
    // shakes.
    EXPECT_EQ(end.w, rest.w);
    EXPECT_EQ(end.x, rest.x);
    EXPECT_EQ(end.y, rest.y);
    EXPECT_EQ(end.z, rest.z);
    engine::GameObject::Destroy(&zoom->GetGameObject());
    engine::GameObject::Destroy(&driver->GetGameObject());
    Frames(1);
  }
}

TEST_F(DynamicCameraTest, ShakeWithUnusableSettingsLeavesTheCameraAtRest) {
  struct Case {
    const char* name;
    void (*configure)(DynamicCamera&);
  };
  const Case cases[] = {
      {"NaN strength",
       [](DynamicCamera& z) {
         z._directionShake = {kNaN, 1.0f, kInf};
       }},
      {"NaN duration", [](DynamicCamera& z) { z._timeShake = kNaN; }},
      {"negative duration", [](DynamicCamera& z) { z._timeShake = -2.0f; }},
      {"no vibrato", [](DynamicCamera& z) { z._forceShake = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeZoom(c.configure);
    const glm::quat rest = Rotation();
    zoom->ShakeCamera();
    // Two seconds of frames, each checked, since a NaN in mid-shake could be gone by the time the
    // final pose is compared.
    for (int frame = 0; frame < 120; ++frame) {
      Frames(1);
      const glm::quat q = Rotation();
      ASSERT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    }
    EXPECT_EQ(Rotation(), rest);
    engine::GameObject::Destroy(&zoom->GetGameObject());
    engine::GameObject::Destroy(&driver->GetGameObject());
    Frames(1);
  }
}

// Every rim point inside the area (viewport fractions), with a hair of rounding.
::testing::AssertionResult AllInside(const engine::Camera& camera, const std::vector<glm::vec3>& points,
                                     const engine::ViewportRect& area) {
  // A ten-thousandth of the viewport is about a tenth of a pixel on a screen 1000 pixels wide.
  constexpr float kSlack = 1e-4f;
  for (const glm::vec3& p : points) {
    const glm::vec3 v = camera.WorldToViewportPoint(p);
    // Depth is tested first, because a point behind the camera can still project to coordinates
    // that look inside.
    if (v.z <= 0.0f || v.x < area.x - kSlack || v.x > area.x + area.width + kSlack || v.y < area.y - kSlack ||
        v.y > area.y + area.height + kSlack)
      return ::testing::AssertionFailure() << "point (" << p.x << ", " << p.y << ", " << p.z << ") shows at ("
                                           << v.x << ", " << v.y << ", " << v.z << ")";
  }
  return ::testing::AssertionSuccess();
}

TEST_F(DynamicCameraTest, TheCookieStaysInViewAtRestAndAtFullZoomOnEveryScreen) {
  struct Case {
    int width, height;
    bool backsOff;   // the placed pose already clips the cookie
    bool fullReach;  // room for the whole configured zoom
  };
  // The narrower the screen, the less the camera sees sideways. The ratios fall from 0.9 through
  // 0.5625 and 0.45 to 0.3, and with them first the full zoom is lost and then the placed pose
  // itself.
  const Case cases[] = {
      {1080, 1200, false, true},  // a wide screen has room to spare
      {540, 960, false, false},   // the reference phone: some zoom, not all of it
      {450, 1000, true, false},   // narrow: the camera backs off and does not zoom
      {300, 1000, true, false},
  };
  // Reaches from 0.02 to 0.98 across and from 0.03 to 0.78 upward. The lambda below cannot capture
  // it, so the same numbers are repeated there and must be changed together.
  const engine::ViewportRect area{0.02f, 0.03f, 0.96f, 0.75f};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // The screen has to be set before the camera is made, because the fit is worked out from it at
    // the start.
    SetScreen(c.width, c.height);
    MakeZoom([](DynamicCamera& z) {
      z._keepInView = DiscRim({0.0f, 0.0f, 0.0f}, 2.5f, 0.1f);
      z._keepInViewArea = {0.02f, 0.03f, 0.96f, 0.75f};
      z._zoomDistance = 1.5f;
    });
    EXPECT_EQ(zoom->OriginalPosition() != kPlaced, c.backsOff);
    if (c.backsOff) {
      // A negative dot product means the camera moved backward, away from the cookie.
      EXPECT_LT(glm::dot(zoom->OriginalPosition() - kPlaced, Forward()), 0.0f);
    }
    if (c.fullReach) {
      EXPECT_FLOAT_EQ(zoom->ZoomReach(), 1.5f);
    } else {
      EXPECT_LT(zoom->ZoomReach(), 1.5f);
    }
    EXPECT_GE(zoom->ZoomReach(), 0.0f);
    EXPECT_TRUE(AllInside(*camera, zoom->_keepInView, area)) << "at rest";
    driver->carving = true;
    Frames(1200);
    // The reach already accounts for the screen, so carving to the end must arrive there and still
    // keep the rim inside the area.
    EXPECT_NEAR(Travel(), zoom->ZoomReach(), 1e-3f);
    EXPECT_TRUE(AllInside(*camera, zoom->_keepInView, area)) << "at full zoom";
    engine::GameObject::Destroy(&zoom->GetGameObject());
    engine::GameObject::Destroy(&driver->GetGameObject());
    Frames(1);
  }
}

TEST_F(DynamicCameraTest, AResizeFitsAgainAndLandsInTheNewFit) {
  SetScreen(540, 960);
  MakeZoom([](DynamicCamera& z) { z._keepInView = DiscRim({0.0f, 0.0f, 0.0f}, 2.5f, 0.1f); });
  driver->carving = true;
  Frames(120);
  const glm::vec3 before = zoom->OriginalPosition();
  // The ratio drops from 0.5625 to 0.4 while the camera is zoomed in. One frame later the rest
  // position must be new and the rim already visible, so the camera may not drift slowly into the
  // new fit.
  SetScreen(400, 1000);
  Frames(1);
  EXPECT_NE(zoom->OriginalPosition(), before);
  EXPECT_TRUE(AllInside(*camera, zoom->_keepInView, {0.0f, 0.0f, 1.0f, 1.0f}));
  // Carving goes on for ten more seconds, so the zoom must also respect the reach of the new fit
  // and not that of the old one.
  Frames(600);
  EXPECT_TRUE(AllInside(*camera, zoom->_keepInView, {0.0f, 0.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace hc::carving::testing
