// The split screen's cameras follow the screen's shape: each stands where its shape wants it on
// the frame the shape changes, and the screen without a split keeps the tall one's framing.
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/carving/locations/SplitController.h"
#include "game/modes/battle/SplitCameraFraming.h"
#include "tests/support/EngineTest.h"

namespace hc::modes::battle {
namespace {

using carving::OrientationType;

// Puts the split controller and the framing on one object and the camera on another, with a fake
// screen size in place of the window's.
class SplitCameraFramingTest : public hc::testing::EngineTest {
 protected:
  SplitCameraFramingTest() {
    engine::GameObject& view = engine::GameObject::Create("View");
    camera = &view.AddComponent<engine::Camera>();
    engine::GameObject& controllers = engine::GameObject::Create("Controllers");
    split = &controllers.AddComponent<carving::SplitController>();
    split->_botCamera.Reset(camera);
    // Reads the member on each call, so a test turns the screen just by assigning size.
    split->_screenSize = [this] { return size; };
    framing = &controllers.AddComponent<SplitCameraFraming>();
    framing->_splitController.Reset(split);
    framing->_camera.Reset(camera);
    // The two framings differ in position, look point and field of view, so taking the wrong one
    // fails the check.
    framing->_portrait = {
        .position = {-1.0f, 6.0f, -4.0f}, .look = {-1.0f, 0.0f, 0.8f}, .fieldOfView = 52.0f};
    framing->_landscape = {.position = {0.0f, 7.4f, -4.6f}, .look = {0.0f, 0.0f, 0.7f}, .fieldOfView = 56.0f};
  }
  void ExpectAt(const SplitCameraFraming::Frame& frame) {
    const engine::Transform& t = camera->GetGameObject().GetTransform();
    EXPECT_LT(glm::distance(t.Position(), frame.position), 1e-4f);
    // A dot product above 0.9999 allows the view direction to be off by less than one degree.
    EXPECT_GT(glm::dot(t.Forward(), glm::normalize(frame.look - frame.position)), 0.9999f);
    EXPECT_EQ(camera->fieldOfView, frame.fieldOfView);
  }

  glm::ivec2 size{540, 960};
  engine::Camera* camera = nullptr;
  carving::SplitController* split = nullptr;
  SplitCameraFraming* framing = nullptr;
};

TEST_F(SplitCameraFramingTest, TheCameraTakesItsShapesFrameOnTheFrameTheShapeTurns) {
  struct Case {
    glm::ivec2 size;
    bool splitPortrait;
    OrientationType orientation;
    bool landscapeFrame;
  };
  // Each shape differs from the one before it, so every case needs a real change; the last follows
  // a landscape one to show the camera returning to the tall framing.
  const Case cases[] = {{{1000, 560}, true, OrientationType::Landscape, true},
                        {{540, 960}, true, OrientationType::Portrait, false},
                        {{1280, 720}, true, OrientationType::Landscape, true},
                        // No split on a tall screen: the tall framing, not the wide one it had.
                        {{450, 1000}, false, OrientationType::Unknown, false}};
  split->Initial();
  Frames(1);
  // Settles on the tall framing first, so the first wide case starts from a known place.
  ExpectAt(framing->_portrait);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.x);
    size = c.size;
    split->_isSplitPortrait = c.splitPortrait;
    // A single frame, so a camera that arrived late or glided over would fail.
    Frames(1);
    EXPECT_EQ(framing->Applied(), c.orientation);
    ExpectAt(c.landscapeFrame ? framing->_landscape : framing->_portrait);
  }
}

TEST_F(SplitCameraFramingTest, WithoutItsCameraOrSplitNothingBreaks) {
  // Without a camera the shape is still followed and recorded as applied.
  framing->_camera.Reset(nullptr);
  split->Initial();
  Frames(1);
  EXPECT_EQ(framing->Applied(), OrientationType::Portrait);
  framing->_splitController.Reset(nullptr);
  // The screen turns wide, but with no split controller the last applied shape stays.
  size = {1000, 560};
  Frames(1);
  EXPECT_EQ(framing->Applied(), OrientationType::Portrait) << "nothing to follow";
}

}  // namespace
}  // namespace hc::modes::battle
