/*
 * Builds each registered tool model from its template and checks its structure, size and surface
 * direction. The fixture registers the templates first, since instantiating by name depends on
 * that. One test walks the object tree for the needle, its body and its collider, then uses
 * Measure to turn the vertices of all renderers into one world-space extent. The other works on
 * raw mesh data and compares triangle winding with the stored normals. Both destroy a model and
 * run a frame before building the next.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "app/templates/ToolTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/carving/NeedleTool.h"
#include "tests/support/EngineTest.h"

namespace hc::app {
namespace {

using engine::GameObject;

class ToolTemplatesTest : public testing::EngineTest {
 protected:
  ToolTemplatesTest() { RegisterToolTemplates(); }
};

struct ModelExtent {
  // Starts inside out, with min above max, so the first vertex measured replaces both.
  glm::vec3 min{1e9f}, max{-1e9f};
  // World position of the vertex with the smallest y, which is the visible point of the tool. It
  // stays at zero if there are no vertices.
  glm::vec3 lowest{0.0f};
};

// Works in world space, so scaled or rotated parts count at their real size. The limits the test
// applies to the result therefore assume that the model stands at the origin.
ModelExtent Measure(const std::vector<engine::MeshRenderer*>& renderers) {
  ModelExtent e;
  for (auto* r : renderers) {
    const glm::mat4 m = r->GetTransform().LocalToWorldMatrix();
    for (const glm::vec3& p : r->GetMesh()->positions) {
      const glm::vec3 w = glm::vec3(m * glm::vec4(p, 1.0f));
      // Must run before min is updated: afterwards w.y could no longer be below e.min.y and lowest
      // would stay at zero. With equal heights the first vertex is kept.
      if (w.y < e.min.y) e.lowest = w;
      e.min = glm::min(e.min, w);
      e.max = glm::max(e.max, w);
    }
  }
  return e;
}

TEST_F(ToolTemplatesTest, EveryModelHasItsTipAtTheColliderAndRisesAboveIt) {
  // Holds one colour list per model. Equal lists collapse into one entry, which is how the size
  // check at the end finds two models that look alike.
  std::set<std::vector<float>> looks;
  for (int n = 1; n <= kToolModelCount; ++n) {
    SCOPED_TRACE(ToolTemplateName(n));
    GameObject* root = engine::Templates::Instantiate(ToolTemplateName(n));
    ASSERT_NE(root, nullptr);
    // Exactly one needle is required, because the body, the collider and the visible parts are all
    // looked up from needles[0].
    auto needles = root->GetComponentsInChildren<carving::NeedleTool>(true);
    ASSERT_EQ(needles.size(), 1u);
    GameObject& tip = needles[0]->GetGameObject();
    EXPECT_NE(&tip, root);  // the tip is tweened on its own, under the template's root
    EXPECT_EQ(tip.GetTransform().LocalPosition(), glm::vec3(0.0f));
    auto* body = tip.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsKinematic());
    auto* sphere = tip.GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->IsTrigger());
    EXPECT_NEAR(sphere->Radius(), 0.06f, 0.01f);
    EXPECT_EQ(sphere->Center(), glm::vec3(0.0f));
    // Nothing else may collide: the pointer ray and the cookie only meet the tip.
    EXPECT_EQ(root->GetComponentsInChildren<engine::Collider>(true).size(), 1u);

    // Searched from the tip and then counted again from the root. Equal counts mean that no
    // visible part hangs outside the tip, where it would stay behind when the tip moves.
    auto renderers = tip.GetComponentsInChildren<engine::MeshRenderer>(true);
    EXPECT_EQ(renderers.size(), root->GetComponentsInChildren<engine::MeshRenderer>(true).size())
        << "every visible part rides the tip";
    ASSERT_GE(renderers.size(), 3u);
    std::vector<float> look;
    for (auto* r : renderers) {
      ASSERT_TRUE(r->GetMesh());
      EXPECT_TRUE(r->GetMesh()->IsValid());
      EXPECT_GT(r->GetMesh()->TriangleCount(), 0);
      ASSERT_TRUE(r->SharedMaterial());
      const glm::vec4 c = r->SharedMaterial()->Color();
      // Appends red, green and blue per renderer in the order found, so three parts give nine
      // numbers. Alpha and shape are left out: two models with the same colours in the same order
      // count as equal.
      look.insert(look.end(), {c.r, c.g, c.b});
    }
    looks.insert(look);

    const ModelExtent e = Measure(renderers);
    EXPECT_NEAR(e.min.y, 0.0f, 0.02f) << "the visible point touches the cookie";
    // Drops the height and measures the sideways distance from the origin, where the collider is
    // centred. The limit of 0.09 lies a little beyond the collider radius of about 0.06.
    EXPECT_LT(glm::length(glm::vec2(e.lowest.x, e.lowest.z)), 0.09f)
        << "the visible point is over the collider";
    EXPECT_GT(e.max.y, 0.8f);
    EXPECT_LT(e.max.y, 1.6f);
    GameObject::Destroy(root);
    Frames(1);
  }
  EXPECT_EQ(looks.size(), static_cast<size_t>(kToolModelCount)) << "two models look the same";
}

TEST_F(ToolTemplatesTest, LatheSurfacesFaceOutward) {
  // A flipped winding would draw the model inside out; the face normal of every triangle must agree
  // with its vertex normals.
  for (int n = 1; n <= kToolModelCount; ++n) {
    SCOPED_TRACE(ToolTemplateName(n));
    GameObject* root = engine::Templates::Instantiate(ToolTemplateName(n));
    ASSERT_NE(root, nullptr);
    for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      const engine::Mesh& mesh = *r->GetMesh();
      // The mesh name alone selects what is checked, so the code that builds these surfaces and
      // this line must keep the same spelling.
      if (mesh.name != "Lathe") continue;
      int wrong = 0;
      // Writing the bound as i + 2 < size avoids subtracting from an unsigned size, so an empty
      // index list simply ends the loop.
      for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 &a = mesh.positions[mesh.indices[i]], &b = mesh.positions[mesh.indices[i + 1]],
                        &c = mesh.positions[mesh.indices[i + 2]];
        // The sum is not normalised, because only the sign of the dot product below matters.
        const glm::vec3 n3 = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] +
                             mesh.normals[mesh.indices[i + 2]];
        // For a = (0,0,0), b = (1,0,0), c = (0,1,0) the cross product is (0,0,1); with normals
        // along +z the dot product is 3 and the triangle passes, while swapping b and c gives -3.
        // A triangle collapsed to a line gives 0 and is not counted as wrong.
        if (glm::dot(glm::cross(b - a, c - a), n3) < 0.0f) ++wrong;
      }
      EXPECT_EQ(wrong, 0) << r->GetGameObject().Name();
    }
    GameObject::Destroy(root);
    Frames(1);
  }
}

}  // namespace
}  // namespace hc::app
