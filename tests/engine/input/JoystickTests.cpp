/*
 * Drives a Joystick first by direct PointerDown, Drag and PointerUp calls, then through the
 * InputSystem. An axis is the drag offset from the press point divided by the handle range, with
 * the pair limited to length 1. The ups counter records release callbacks, which come only from a
 * release that ends a drag.
 */
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

class JoystickTest : public hc::testing::EngineTest {
 protected:
  JoystickTest()
      : input(engine().AddSystem<InputSystem>()),
        stick(GameObject::Create("stick").AddComponent<Joystick>()) {
    stick.SetZone({200, 200}, 150);
    stick.SetHandleRange(100);
    stick.SetPointerUpAction([this] { ++ups; });
  }
  InputSystem& input;
  Joystick& stick;
  int ups = 0;
};

struct DragCase {
  glm::vec2 to;
  float horizontal, vertical;
};

TEST_F(JoystickTest, AxesFollowTheDragClampedToTheCircle) {
  // With a range of 100, a drag of (50, 0) gives 0.5. (200, 200) gives (2, 2), which is longer
  // than 1 and is scaled back to 0.7071 on each axis, keeping its direction. (-70, 30) has length
  // 0.76 and stays as it is.
  const DragCase cases[] = {
      {{250, 200}, 0.5f, 0.0f},  {{200, 100}, 0.0f, -1.0f},
      {{500, 200}, 1.0f, 0.0f},  {{400, 400}, 0.70710677f, 0.70710677f},
      {{130, 230}, -0.7f, 0.3f},
  };
  for (const DragCase& c : cases) {
    ASSERT_TRUE(stick.PointerDown({200, 200}));
    stick.Drag(c.to);
    EXPECT_NEAR(stick.GetAxis("Horizontal"), c.horizontal, 1e-5f) << c.to.x << "," << c.to.y;
    EXPECT_NEAR(stick.GetAxis("Vertical"), c.vertical, 1e-5f) << c.to.x << "," << c.to.y;
    EXPECT_LE(glm::length(glm::vec2(stick.Horizontal(), stick.Vertical())), 1.0f + 1e-6f);
    stick.PointerUp();
  }
  EXPECT_EQ(ups, 5);
  // An axis name the stick does not know reads as zero.
  EXPECT_EQ(stick.GetAxis("Jump"), 0.0f);
}

TEST_F(JoystickTest, PressOutsideTheZoneDoesNothing) {
  EXPECT_FALSE(stick.PointerDown({400, 400}));
  // The refused press started no drag, so this call must leave the axes alone.
  stick.Drag({500, 500});
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  stick.PointerUp();
  EXPECT_EQ(ups, 0) << "no drag, no release callback";
}

TEST_F(JoystickTest, ReleaseAndResetZeroTheAxes) {
  stick.PointerDown({200, 200});
  stick.Drag({260, 160});
  stick.PointerUp();
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  EXPECT_EQ(stick.Vertical(), 0.0f);
  stick.PointerDown({200, 200});
  stick.Drag({260, 160});
  stick.Reset();
  EXPECT_FALSE(stick.Dragging());
  EXPECT_EQ(stick.Vertical(), 0.0f);
  EXPECT_EQ(ups, 1) << "Reset does not call back";
}

TEST_F(JoystickTest, ReadsThePointerItselfWhenAsked) {
  stick.SetReadsPointer(true);
  input.Inject(InputEvent::Down({210, 190}));
  Frames(1);
  // The offset counts from the press at (210, 190), not from the zone centre: 50 / 100 = 0.5,
  // where the centre would give 0.6.
  input.Inject(InputEvent::Move({260, 190}));
  Frames(1);
  EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-5f);
  input.Inject(InputEvent::Up({260, 190}));
  Frames(1);
  EXPECT_EQ(stick.Horizontal(), 0.0f);
  EXPECT_EQ(ups, 1);
}

}  // namespace
