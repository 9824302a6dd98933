/*
 * Checks how draw items are grouped into instanced batches and how mesh renderers join and leave
 * the render system's list. The batcher tests need no engine: they build items by hand, pass them
 * in with the origin as the viewpoint and inspect the returned batches. The renderer tests run on
 * a fixture that adds a headless render system to the engine before a renderer is created, because
 * renderers register with that system as they become enabled.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBatcher.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace hc::engine;

// With the viewpoint at the origin, z is also the item's distance. It lands in the last column of
// the matrix, which is why tests read it back as model[3].z. The item holds raw pointers, so the
// test must keep the shared pointers to mesh and material alive.
DrawItem At(Mesh* mesh, Material* material, float z) {
  return {mesh, material, glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, z)), glm::vec4(1.0f)};
}

TEST(RenderBatcher, ThousandsOfPiecesSharingMeshAndMaterialAreOneBatch) {
  auto hex = MeshBuilder::HexagonalPrism();
  auto sugar = Material::Create(ShaderKind::LitTextured);
  std::vector<DrawItem> items;
  for (int i = 0; i < 2000; ++i) {
    items.push_back(At(hex.get(), sugar.get(), static_cast<float>(i)));
    // Tints cycle through seven values to show that tint does not split a batch. Item 3 gets 3 /
    // 7, which is looked up again below at instance 3.
    items.back().tint = glm::vec4(static_cast<float>(i % 7) / 7.0f);
  }
  const auto batches = RenderBatcher::Build(items, {0, 0, 0});
  ASSERT_EQ(batches.size(), 1u);
  ASSERT_EQ(batches[0].instances.size(), 2000u);
  EXPECT_EQ(batches[0].instances[3].tint, glm::vec4(3.0f / 7.0f)) << "tints ride along per instance";
}

TEST(RenderBatcher, GroupsByMaterialAndMeshPair) {
  auto box = MeshBuilder::Box(), ball = MeshBuilder::Sphere();
  auto red = Material::Create(ShaderKind::LitTextured), blue = Material::Create(ShaderKind::UnlitTextured);
  // Seven items, of which five are usable. Box with red appears twice and the other three pairs
  // once, which makes 4 batches holding 2 + 1 + 1 + 1 = 5 instances.
  std::vector<DrawItem> items = {At(box.get(), red.get(), 1),   At(ball.get(), red.get(), 2),
                                 At(box.get(), blue.get(), 3),  At(box.get(), red.get(), 4),
                                 At(ball.get(), blue.get(), 5), At(nullptr, red.get(), 6),
                                 At(box.get(), nullptr, 7)};
  const auto batches = RenderBatcher::Build(items, {0, 0, 0});
  ASSERT_EQ(batches.size(), 4u) << "items without mesh or material are skipped";
  int total = 0;
  for (const auto& b : batches) total += static_cast<int>(b.instances.size());
  EXPECT_EQ(total, 5);
  // Box with red comes first in the input and is expected as the first batch.
  EXPECT_EQ(batches[0].mesh, box.get());
  EXPECT_EQ(batches[0].material, red.get());
  EXPECT_EQ(batches[0].instances.size(), 2u);
}

TEST(RenderBatcher, OpaqueFirstThenTransparentFarToNear) {
  auto quad = MeshBuilder::Plane();
  auto glass = Material::Create(ShaderKind::Transparent), smoke = Material::Create(ShaderKind::Transparent);
  auto wall = Material::Create(ShaderKind::LitTextured), late = Material::Create(ShaderKind::LitTextured);
  // The raised queue has to outweigh distance: this item is the nearest of all at z = 1, yet it
  // must follow the wall at 5.
  late->SetRenderQueue(10);
  // Smoke at 20 lies beyond the farthest glass item at 9, so its batch goes before the glass one,
  // although glass comes first in the input.
  std::vector<DrawItem> items = {At(quad.get(), glass.get(), 2), At(quad.get(), late.get(), 1),
                                 At(quad.get(), glass.get(), 9), At(quad.get(), smoke.get(), 20),
                                 At(quad.get(), wall.get(), 5),  At(quad.get(), glass.get(), 4)};
  const auto batches = RenderBatcher::Build(items, {0, 0, 0});
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0].material, wall.get());
  EXPECT_EQ(batches[1].material, late.get()) << "a higher queue draws later";
  EXPECT_EQ(batches[2].material, smoke.get()) << "the farther transparent batch first";
  EXPECT_EQ(batches[3].material, glass.get());
  const auto& glassInstances = batches[3].instances;
  ASSERT_EQ(glassInstances.size(), 3u);
  // Inside a transparent batch the instances are sorted too: the input order 2, 9, 4 becomes 9, 4,
  // 2. Blending mixes with what is already drawn, so far surfaces have to come first.
  EXPECT_FLOAT_EQ(glassInstances[0].model[3].z, 9.0f);
  EXPECT_FLOAT_EQ(glassInstances[1].model[3].z, 4.0f);
  EXPECT_FLOAT_EQ(glassInstances[2].model[3].z, 2.0f);
}

class RendererRegistry : public hc::testing::EngineTest {
 protected:
  // The base class is constructed before this initialiser runs, so engine() is ready to take the
  // system. The flag asks for the headless mode that the first test confirms.
  RendererRegistry() : render(engine().AddSystem<RenderSystem>(true)) {}
  RenderSystem& render;
};

TEST_F(RendererRegistry, RenderersRegisterWhileEnabled) {
  GameObject& go = GameObject::Create("Piece");
  auto& r = go.AddComponent<MeshRenderer>();
  EXPECT_EQ(render.Renderers().size(), 1u);
  r.SetEnabled(false);
  EXPECT_TRUE(render.Renderers().empty());
  // The component is enabled again before the object is switched off, so the empty list that
  // follows is due to the object's state alone.
  r.SetEnabled(true);
  go.SetActive(false);
  EXPECT_TRUE(render.Renderers().empty());
  go.SetActive(true);
  ASSERT_EQ(render.Renderers().size(), 1u);
  GameObject::Destroy(&go);
  // Destruction takes effect at the end of a frame, so one has to run before the list is checked.
  Frames(1);
  EXPECT_TRUE(render.Renderers().empty()) << "a destroyed renderer never dangles in the registry";
  EXPECT_TRUE(render.IsHeadless());
  EXPECT_EQ(render.LastFrameStats().drawCalls, 0) << "the null renderer draws nothing";
}

TEST_F(RendererRegistry, OwnMaterialLeavesTheSharedOneAlone) {
  auto shared = Material::Create(ShaderKind::LitTextured, {1, 0, 0, 1});
  auto& a = GameObject::Create("A").AddComponent<MeshRenderer>();
  auto& b = GameObject::Create("B").AddComponent<MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // Asking for the renderer's own material replaces the shared one with a private copy on first
  // use, so the colour change reaches that copy and leaves the other renderer's material
  // untouched.
  a.GetMaterial()->SetColor({0, 1, 0, 1});
  EXPECT_EQ(shared->Color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(b.SharedMaterial(), shared);
  EXPECT_NE(a.SharedMaterial(), shared);
  // Later calls must return the same copy; a fresh one on each call would lose earlier changes.
  EXPECT_EQ(a.GetMaterial(), a.SharedMaterial()) << "the copy is made once";
}

TEST_F(RendererRegistry, WorldBoundsFollowTheTransform) {
  GameObject& go = GameObject::Create("Box");
  go.GetTransform().SetPosition({10, 0, 0});
  // The unit box becomes 2 long on X, and the quarter turn about Y swings that length onto Z. What
  // remains on X is 1 wide, hence 10 - 0.5 to 10 + 0.5.
  go.GetTransform().SetLocalScale({2, 1, 1});
  go.GetTransform().SetEulerAngles({0, 90, 0});
  auto& r = go.AddComponent<MeshRenderer>();
  r.SetMesh(MeshBuilder::Box({1, 1, 1}));
  const Bounds b = r.WorldBounds();
  EXPECT_NEAR(b.min.x, 9.5f, 1e-4f);
  EXPECT_NEAR(b.max.x, 10.5f, 1e-4f);
  EXPECT_NEAR(b.max.z - b.min.z, 2.0f, 1e-4f) << "the scaled X axis now lies along Z";
}

}  // namespace
