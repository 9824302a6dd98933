/*
 * Checks how far a camera may move along its view direction before a set of points leaves a given
 * part of the viewport. DiscRim supplies points that enclose a flat disc, and MaxApproach turns
 * them, a pose and an area into a signed distance. The tests move the camera by that answer and
 * project the points again, so the result is judged by what the camera shows and not by repeating
 * the formula.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/carving/camera/ViewFit.h"
#include "tests/support/EngineTest.h"

namespace hc::carving {
namespace {

class ViewFitTest : public hc::testing::EngineTest {
 protected:
  ViewFitTest() {
    engine::GameObject& object = engine::GameObject::Create("Camera");
    object.GetTransform().SetPosition({0.0f, 7.6f, -5.2f});
    object.GetTransform().LookAt({0.0f, 0.0f, 0.55f});
    camera = &object.AddComponent<engine::Camera>();
    camera->fieldOfView = 58.0f;
  }
  glm::vec3 Forward() const { return camera->GetTransform().Forward(); }
  // How far past the area's nearest edge the worst point shows (negative: all inside).
  float WorstExcess(const std::vector<glm::vec3>& points, const engine::ViewportRect& a) const {
    float worst = -std::numeric_limits<float>::infinity();
    for (const glm::vec3& p : points) {
      const glm::vec3 v = camera->WorldToViewportPoint(p);
      // Each term is the distance past one edge, negative inside. With x 0.3 and width 0.4, a
      // point at 0.75 is 0.05 past the right edge at 0.7.
      worst = std::max({worst, a.x - v.x, v.x - (a.x + a.width), a.y - v.y, v.y - (a.y + a.height)});
    }
    return worst;
  }
  engine::Camera* camera = nullptr;
};

TEST_F(ViewFitTest, MovingByTheAnswerPutsTheOutermostPointOnTheAreaEdge) {
  const std::vector<glm::vec3> rim = DiscRim({0.0f, 0.0f, 0.0f}, 2.5f, 0.1f);
  // Each area holds the viewport's centre at (0.5, 0.5), which MaxApproach requires. The last is
  // so flat that the camera has to back away, giving a negative distance.
  const engine::ViewportRect areas[] = {{0.0f, 0.0f, 1.0f, 1.0f},
                                        {0.02f, 0.03f, 0.96f, 0.75f},
                                        {0.3f, 0.2f, 0.4f, 0.5f},
                                        {0.1f, 0.45f, 0.5f, 0.1f}};
  for (const engine::ViewportRect& area : areas) {
    SCOPED_TRACE(area.y);
    engine::Transform& t = camera->GetTransform();
    // The previous area moved the camera, so it goes back to the start first.
    t.SetPosition({0.0f, 7.6f, -5.2f});
    const float room = MaxApproach(*camera, t.Position(), t.Rotation(), rim, area);
    ASSERT_TRUE(std::isfinite(room));
    t.SetPosition(t.Position() + Forward() * room);
    EXPECT_NEAR(WorstExcess(rim, area), 0.0f, 1e-4f);
    t.SetPosition(t.Position() + Forward() * 0.01f);
    EXPECT_GT(WorstExcess(rim, area), 0.0f) << "any closer and a point leaves the area";
  }
}

TEST_F(ViewFitTest, CasesWithoutALimit) {
  const std::vector<glm::vec3> rim = DiscRim({0.0f, 0.0f, 0.0f}, 2.5f, 0.1f);
  const engine::Transform& t = camera->GetTransform();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const engine::ViewportRect full{0.0f, 0.0f, 1.0f, 1.0f};
  EXPECT_EQ(MaxApproach(*camera, t.Position(), t.Rotation(), {}, full),
            std::numeric_limits<float>::infinity());
  // Points with a NaN or infinite coordinate are skipped, which leaves the same result as an empty
  // list.
  const std::vector<glm::vec3> broken = {{nan, 0.0f, 0.0f},
                                         {0.0f, std::numeric_limits<float>::infinity(), 0.0f}};
  EXPECT_EQ(MaxApproach(*camera, t.Position(), t.Rotation(), broken, full),
            std::numeric_limits<float>::infinity());
  // Moving an orthographic camera along its view direction does not change where points appear, so
  // nothing limits it.
  camera->orthographic = true;
  EXPECT_EQ(MaxApproach(*camera, t.Position(), t.Rotation(), rim, full),
            std::numeric_limits<float>::infinity());
}

TEST_F(ViewFitTest, AnAreaWithoutTheCentreAllowsNoTravel) {
  const std::vector<glm::vec3> rim = DiscRim({0.0f, 0.0f, 0.0f}, 2.5f, 0.1f);
  const engine::Transform& t = camera->GetTransform();
  // The first area starts right of the centre, the second has the centre on its top edge, which
  // does not count as inside, and the third is empty.
  const engine::ViewportRect areas[] = {
      {0.6f, 0.0f, 0.4f, 1.0f}, {0.0f, 0.0f, 1.0f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.0f}};
  for (const engine::ViewportRect& area : areas) {
    // Cleared for each area, so that an earlier warning cannot satisfy the check.
    logs.Clear();
    EXPECT_EQ(MaxApproach(*camera, t.Position(), t.Rotation(), rim, area), 0.0f);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                              "MaxApproach: the area must hold the viewport's centre; no travel allowed"));
  }
}

TEST_F(ViewFitTest, APointBehindTheCameraAsksItToBackOffPastIt) {
  const engine::Transform& t = camera->GetTransform();
  const glm::vec3 behind = t.Position() - Forward() * 2.0f;
  const float room = MaxApproach(*camera, t.Position(), t.Rotation(), std::vector<glm::vec3>{behind},
                                 {0.0f, 0.0f, 1.0f, 1.0f});
  // Backing off 2 only brings the camera level with the point; it must also clear the near plane.
  // The small term allows for float rounding.
  EXPECT_LE(room, -2.0f - camera->nearClipPlane + 1e-4f);
}

TEST_F(ViewFitTest, DiscRimHoldsTheWholeDisc) {
  const glm::vec3 centre{1.0f, 0.5f, -2.0f};
  // Twelve corners with a bottom and a top point each make 24, stored in pairs with the bottom one
  // first.
  const std::vector<glm::vec3> rim = DiscRim(centre, 2.0f, 0.2f, 12);
  ASSERT_EQ(rim.size(), 24u);
  // Every edge of the bottom polygon lies at the radius or beyond, never inside the circle.
  for (size_t i = 0; i < rim.size(); i += 2) {
    const glm::vec3 a = rim[i] - centre, b = rim[(i + 2) % rim.size()] - centre;
    EXPECT_NEAR(a.y, 0.0f, 1e-6f);
    EXPECT_NEAR(rim[i + 1].y - rim[i].y, 0.2f, 1e-6f);
    // A side's midpoint is its nearest point to the centre, so testing it covers the whole side.
    // For a regular polygon of 12 sides the corners must therefore lie at 2 / cos(15 degrees),
    // about 2.07, or farther.
    const glm::vec3 mid = (a + b) * 0.5f;
    EXPECT_GE(glm::length(mid), 2.0f - 1e-4f);
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(DiscRim(centre, 2.0f, 0.2f, 2).empty());
  EXPECT_TRUE(DiscRim(centre, 0.0f, 0.2f).empty());
  EXPECT_TRUE(DiscRim(centre, nan, 0.2f).empty());
  EXPECT_TRUE(DiscRim({nan, 0.0f, 0.0f}, 2.0f, 0.2f).empty());
  // A NaN height does not empty the result: 8 corners still give 16 points, unlike a bad centre or
  // radius.
  EXPECT_EQ(DiscRim(centre, 2.0f, nan, 8).size(), 16u);
}

}  // namespace
}  // namespace hc::carving
