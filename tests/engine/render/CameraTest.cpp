/*
 * Tests the camera's mapping between world, viewport and screen space, together with picking rays,
 * visibility tests, camera selection and the letterboxed game area. The fixture adds a headless
 * render system and sets a 540 by 960 window before a camera is made, because pixel rectangles and
 * aspect ratios derive from that size. Viewport coordinates run from 0 to 1 across the camera's
 * own rectangle, screen coordinates are pixels from the bottom left, and z carries the distance
 * ahead of the camera. Several tests follow a point along this path and back again.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

class CameraTest : public hc::testing::EngineTest {
 protected:
  // 540 by 960 is exactly 9:16, so the letterbox adds no bars and the game area equals the window.
  CameraTest() { engine().AddSystem<RenderSystem>(true).SetWindowSize(540, 960); }
  Camera& MakeCamera(const glm::vec3& position, const glm::vec3& target, bool ortho = false,
                     ViewportRect rect = {}) {
    GameObject& go = GameObject::Create("Cam");
    go.GetTransform().SetPosition(position);
    // The position must be set first, since the direction to the target is taken from where the
    // camera stands.
    go.GetTransform().LookAt(target);
    Camera& c = go.AddComponent<Camera>();
    c.orthographic = ortho;
    c.SetRect(rect);
    return c;
  }
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps, const char* what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST_F(CameraTest, LooksAlongPlusZAndCentresWhatIsAhead) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 10});
  ExpectNear(cam.WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10.0f}, 1e-4f, "straight ahead");
  const glm::vec3 right = cam.WorldToViewportPoint({1, 0, 10});
  const glm::vec3 up = cam.WorldToViewportPoint({0, 1, 10});
  EXPECT_GT(right.x, 0.5f) << "+X is to the right on screen";
  EXPECT_GT(up.y, 0.5f) << "+Y is up on screen (origin bottom left)";
  // The sign of z is what tells a caller that a point is behind the camera; x and y alone may look
  // like an ordinary position on screen.
  EXPECT_LT(cam.WorldToViewportPoint({0, 0, -5}).z, 0.0f) << "behind the camera reads negative";
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
  struct Case {
    bool ortho;
    ViewportRect rect;
    glm::vec3 world;
  };
  const Case cases[] = {
      {false, {0, 0, 1, 1}, {1.5f, -2.0f, 12.0f}},
      {false, {0, 0.5f, 1, 0.5f}, {-3.0f, 1.0f, 20.0f}},
      {false, {0.25f, 0, 0.5f, 0.3f}, {0.2f, 0.3f, 4.0f}},
      {true, {0, 0, 1, 1}, {2.0f, 3.0f, 7.0f}},
      {true, {0.5f, 0.5f, 0.5f, 0.5f}, {-1.0f, -4.0f, 30.0f}},
  };
  for (const Case& c : cases) {
    // The camera is raised and tilted downward, so depth along the view differs from world z and a
    // mix-up of the two would show.
    Camera& cam = MakeCamera({0, 2, -5}, {0, 0, 5}, c.ortho, c.rect);
    const glm::vec3 screen = cam.WorldToScreenPoint(c.world);
    // The way back needs the z from the first conversion: without a depth, a pixel stands for a
    // whole ray and not for one point.
    ExpectNear(cam.ScreenToWorldPoint(screen), c.world, 2e-3f, c.ortho ? "ortho" : "perspective");
  }
}

TEST_F(CameraTest, PixelRectFollowsSplitViewportsOfTheScreen) {
  Camera& bottom = MakeCamera({0, 0, 0}, {0, 0, 1}, false, {0, 0, 1, 0.68f});
  Camera& top = MakeCamera({0, 0, 0}, {0, 0, 1}, false, {0, 0.68f, 1, 0.32f});
  // 0.68 * 960 = 652.8, which becomes 653 rows. The top camera starts at row 653 and takes the
  // remaining 960 - 653 = 307.
  EXPECT_EQ(bottom.GetPixelRect(), (PixelRect{0, 0, 540, 653}));
  EXPECT_EQ(top.GetPixelRect(), (PixelRect{0, 653, 540, 307}));
  // Adjacent viewports share their edge: no pixel row belongs to both or to neither.
  EXPECT_EQ(bottom.GetPixelRect().y + bottom.PixelHeight(), top.GetPixelRect().y);
  // The aspect ratio comes from the rounded pixel size and not from the fractions of the
  // rectangle.
  EXPECT_NEAR(bottom.Aspect(), 540.0f / 653.0f, 1e-5f);
}

TEST_F(CameraTest, RaysThroughViewportCornersHitWhatProjectsThere) {
  // Two cameras splitting the screen; a ray through each corner pixel of each viewport must pass
  // through a world point that projects back onto that same pixel.
  Camera& bottom = MakeCamera({0, 8, -8}, {0, 0, 0}, false, {0, 0, 1, 0.68f});
  // The target is shifted slightly along Z so that the camera does not look exactly along the
  // vertical axis, where a vertical up direction leaves the sideways axis undefined.
  Camera& top = MakeCamera({0, 20, 0}, {0, 0, 0.01f}, true, {0, 0.68f, 1, 0.32f});
  for (Camera* cam : {&bottom, &top}) {
    const PixelRect r = cam->GetPixelRect();
    // The four outer corners and the centre of the camera's own pixel rectangle.
    const glm::vec2 corners[] = {{r.x, r.y},
                                 {r.x + r.width, r.y},
                                 {r.x, r.y + r.height},
                                 {r.x + r.width, r.y + r.height},
                                 {r.x + r.width * 0.5f, r.y + r.height * 0.5f}};
    for (const glm::vec2& corner : corners) {
      const Ray ray = cam->ScreenPointToRay(corner);
      EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-4f);
      // A point along the ray projects to the same pixel whatever its distance, so 10 units is a
      // free choice as long as the point lies in front.
      const glm::vec3 hit = ray.GetPoint(10.0f);
      const glm::vec3 back = cam->WorldToScreenPoint(hit);
      EXPECT_NEAR(back.x, corner.x, 0.05f) << (cam->orthographic ? "ortho" : "persp");
      EXPECT_NEAR(back.y, corner.y, 0.05f) << (cam->orthographic ? "ortho" : "persp");
      EXPECT_GT(back.z, 0.0f) << "rays go forward";
    }
  }
  // The screen point at the seam belongs to the top viewport's bottom edge and the bottom
  // viewport's top edge: both rays start where each camera puts that pixel.
  EXPECT_NEAR(bottom.ScreenToViewportPoint({270, 653, 0}).y, 1.0f, 1e-5f);
  // Row 653 is the shared edge: (653 - 0) / 653 = 1 in the bottom camera and (653 - 653) / 307 = 0
  // in the top one.
  EXPECT_NEAR(top.ScreenToViewportPoint({270, 653, 0}).y, 0.0f, 1e-5f);
}

TEST_F(CameraTest, OrthographicRaysAreParallelAndPerspectiveRaysMeetAtTheEye) {
  Camera& ortho = MakeCamera({0, 10, 0}, {0, 0, 0.001f}, true);
  const Ray a = ortho.ViewportPointToRay({0.1f, 0.1f}), b = ortho.ViewportPointToRay({0.9f, 0.8f});
  // Both directions have length 1, so a dot product of 1 means they are parallel; the origins must
  // differ instead, or the two rays would be the same.
  EXPECT_NEAR(glm::dot(a.direction, b.direction), 1.0f, 1e-5f);
  EXPECT_GT(glm::distance(a.origin, b.origin), 1.0f);
  Camera& persp = MakeCamera({1, 2, 3}, {1, 2, 10});
  const Ray c = persp.ViewportPointToRay({0.0f, 0.0f}), d = persp.ViewportPointToRay({1.0f, 1.0f});
  // Back-projecting each ray's start by the near distance along it lands near the eye.
  EXPECT_LT(glm::distance(c.origin, glm::vec3(1, 2, 3)), 1.0f);
  // A dot product below 0.99 means that the rays through opposite corners spread by more than
  // about 8 degrees.
  EXPECT_LT(glm::dot(c.direction, d.direction), 0.99f);
}

TEST_F(CameraTest, FrustumTestsPointsAndBoxes) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
  // These planes decide two of the points below: 0.2 falls short of the near plane and 150 lies
  // past the far one.
  cam.nearClipPlane = 0.5f;
  cam.farClipPlane = 100.0f;
  struct PointCase {
    glm::vec3 p;
    bool inside;
    const char* what;
  };
  // With a vertical view of 60 degrees the half height at distance 10 is 10 * tan(30) = 5.77, so y
  // = 4 is inside and y = 7 outside.
  const PointCase points[] = {
      {{0, 0, 10}, true, "ahead"},
      {{0, 0, -10}, false, "behind"},
      {{0, 0, 0.2f}, false, "before near"},
      {{0, 0, 150}, false, "beyond far"},
      {{100, 0, 10}, false, "far right"},
      {{0, 4, 10}, true, "inside top"},
      {{0, 7, 10}, false, "above the 60 degree view"},
  };
  for (const PointCase& c : points) EXPECT_EQ(cam.IsVisible(c.p), c.inside) << c.what;
  struct BoxCase {
    glm::vec3 min, max;
    bool visible;
    const char* what;
  };
  // The half width at z = 6 is about 6 * 0.577 * 540 / 960 = 1.95, so a box starting at x = 1 is
  // partly in view and one starting at 40 is not. The last box has no corner inside the view and
  // must still count as visible, so testing corners alone would not do.
  const BoxCase boxes[] = {
      {{-1, -1, 5}, {1, 1, 6}, true, "fully inside"},
      {{1, -1, 5}, {50, 1, 6}, true, "straddles the right plane"},
      {{-1, -1, -20}, {1, 1, -10}, false, "behind"},
      {{40, -1, 5}, {50, 1, 6}, false, "right of the view"},
      {{-1000, -1000, -1000}, {1000, 1000, 1000}, true, "encloses the camera"},
  };
  for (const BoxCase& c : boxes) EXPECT_EQ(cam.IsVisible(c.min, c.max), c.visible) << c.what;
}

TEST_F(CameraTest, NonsenseSettingsStayFinite) {
  struct Case {
    float fov, nearPlane, farPlane;
    ViewportRect rect;
  };
  // Covers angles of 0 and 300 degrees, NaN, negative planes, equal near and far planes, an empty
  // rectangle and one far larger than the screen. Left as they are, several of these would lead to
  // a division by zero in the projection.
  const Case cases[] = {
      {0.0f, 0.3f, 100.0f, {0, 0, 1, 1}},        {NAN, NAN, NAN, {0, 0, 1, 1}},
      {300.0f, -1.0f, -5.0f, {0, 0, 1, 1}},      {60.0f, 10.0f, 10.0f, {0, 0, 1, 1}},
      {60.0f, 0.3f, 100.0f, {0.5f, 0.5f, 0, 0}}, {60.0f, 0.3f, 100.0f, {-2, -2, 10, 10}},
  };
  for (const Case& c : cases) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    // The angle and the planes are assigned directly, without a call that could correct them, so
    // the conversions below must cope with the raw values.
    cam.fieldOfView = c.fov;
    cam.nearClipPlane = c.nearPlane;
    cam.farClipPlane = c.farPlane;
    cam.SetRect(c.rect);
    const glm::vec3 s = cam.WorldToScreenPoint({0.3f, 0.2f, 5.0f});
    const Ray ray = cam.ScreenPointToRay({10, 10});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
    EXPECT_TRUE(std::isfinite(ray.direction.x) && std::isfinite(ray.origin.z));
    const ViewportRect r = cam.Rect();
    // Whatever was passed in, the rectangle read back must lie within the unit square.
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1.0f && r.y + r.height <= 1.0f);
  }
}

TEST_F(CameraTest, TargetTextureSetsThePixelSpace) {
  Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1}, false, {0, 0, 0.5f, 1});
  // The texture replaces the window as the pixel space: half of 256 is 128, and with a height of
  // 128 the view is square.
  cam.targetTexture = std::make_shared<RenderTexture>(256, 128);
  EXPECT_EQ(cam.GetPixelRect(), (PixelRect{0, 0, 128, 128}));
  EXPECT_FLOAT_EQ(cam.Aspect(), 1.0f);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndCamerasSortByDepth) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& a = MakeCamera({0, 0, 0}, {0, 0, 1});
  Camera& b = MakeCamera({0, 0, 0}, {0, 0, 1});
  // With no tagged camera, the first one made serves as the main camera.
  EXPECT_EQ(Camera::Main(), &a);
  b.GetGameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &b);
  a.depth = 5;
  b.depth = -1;
  // The list is sorted by ascending depth, so b at -1 comes before a at 5 although it was created
  // later.
  auto order = RenderSystem::Get()->Cameras();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], &b);
  b.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), &a) << "a disabled camera leaves the registry";
  // The other camera is still inactive, so once this one is gone at the end of the frame no
  // candidate is left.
  GameObject::Destroy(&a.GetGameObject());
  Frames(1);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, LetterboxKeepsThePortraitShape) {
  struct Case {
    int w, h;
    PixelRect expected;
  };
  // A window that is too wide gets bars at the sides: 960 * 9 / 16 = 540, offset (1080 - 540) / 2
  // = 270. One that is too tall gets them above and below: 540 * 16 / 9 = 960, offset 120. For
  // 1920 x 1080 the width 607.5 becomes 608, offset 656. Sizes of zero or less end up as one
  // pixel.
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},
      {1080, 960, {270, 0, 540, 960}},
      {540, 1200, {0, 120, 540, 960}},
      {1920, 1080, {656, 0, 608, 1080}},
      {1, 1, {0, 0, 1, 1}},
      {0, -5, {0, 0, 1, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RenderSystem::Letterbox(c.w, c.h, 9, 16), c.expected) << c.w << "x" << c.h;
  RenderSystem& rs = *RenderSystem::Get();
  rs.SetWindowSize(1080, 960);
  EXPECT_EQ(Application::ScreenWidth(), 540) << "screen pixels are the game viewport's";
  EXPECT_EQ(Application::ScreenHeight(), 960);
}

}  // namespace
