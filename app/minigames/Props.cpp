/*
 * Builds low-poly scenery by hanging scaled copies of a few unit meshes under a parent transform.
 * Nearly all of it passes through Shape, which makes one child object and colours it through its
 * renderer, so the meshes and the paint, grass, sand and plank materials can be shared. Those are
 * made on first use and kept for the life of the program. Trees, pines, clouds and flags get a
 * holder object of their own, while fences and bunting put their pieces straight under the parent,
 * so their end points are in the parent's local space.
 */
#include "app/minigames/Props.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace hc::app::minigames::props {
namespace {

using namespace hc::engine;
using glm::vec3;
using glm::vec4;

// A soft mottled picture: the noise of a few sine waves, bright around 1 so the tint stays true.
std::shared_ptr<Texture> Mottle(int seed, float contrast, float blades) {
  // The picture is laid out over one full turn (0 to 2 pi) in x and y, and every sine takes a
  // whole-number multiple of it. Opposite edges therefore meet without a seam when the texture
  // repeats; a fractional multiplier would show a line at each tile border.
  constexpr int n = 128;
  std::vector<std::uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float fx = static_cast<float>(x) / n * 6.2831853f, fy = static_cast<float>(y) / n * 6.2831853f;
      const float s = static_cast<float>(seed);
      float v = std::sin(fx * 2.0f + s) * std::cos(fy * 3.0f - s) * 0.5f +
                std::sin((fx + fy) * 5.0f + s * 2.0f) * 0.3f + std::sin(fx * 11.0f - fy * 7.0f) * 0.2f;
      // Short strokes for grass, a fine grain for sand.
      v += std::sin(fx * 40.0f + std::sin(fy * 9.0f) * 3.0f) * blades;
      // The first three waves sum to at most 1 either way and the strokes add `blades`. For grass
      // (0.16, 0.12) that gives 0.92 +/- 0.18, so dark spots reach about 0.74 and the brightest
      // are cut at 1. The clamp also keeps the conversion to a byte in range.
      const float shade = std::clamp(0.92f + v * contrast, 0.0f, 1.0f);
      std::uint8_t* p = &px[(y * n + x) * 4];
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>(255.0f * shade);
      p[3] = 255;
    }
  auto texture = Texture::FromPixels(n, n, std::move(px));
  texture->SetWrap(TextureWrap::Repeat);
  return texture;
}

}  // namespace

// Unit size matters: the scale given to Shape is then the size of the part in its parent's units.
// Changing a shared mesh's dimensions would resize every prop made from it.
const std::shared_ptr<Mesh>& Cube() {
  static const auto mesh = MeshBuilder::Box(vec3(1.0f));
  return mesh;
}
const std::shared_ptr<Mesh>& Ball() {
  static const auto mesh = MeshBuilder::Sphere(0.5f, 14, 10);
  return mesh;
}
const std::shared_ptr<Mesh>& Column() {
  static const auto mesh = MeshBuilder::Cylinder(0.5f, 1.0f, 14);
  return mesh;
}
const std::shared_ptr<Mesh>& Cone() {
  static const auto mesh = MeshBuilder::PointedCone(0.5f, 1.0f, 10);
  return mesh;
}
const std::shared_ptr<Mesh>& Ring() {
  static const auto mesh = MeshBuilder::Torus(0.5f, 0.08f, 8, 20);
  return mesh;
}

// Callers get a pointer to the one shared material, so a change made through it shows on every
// shape painted with it. Colour a single shape through its renderer's tint instead.
std::shared_ptr<Material> Paint() {
  static const auto material = Material::Create(ShaderKind::LitTextured);
  return material;
}
std::shared_ptr<Material> Grass() {
  static const auto material = Material::Create(ShaderKind::LitTextured, vec4(1.0f), Mottle(3, 0.16f, 0.12f));
  return material;
}
std::shared_ptr<Material> Sand() {
  static const auto material = Material::Create(ShaderKind::LitTextured, vec4(1.0f), Mottle(11, 0.1f, 0.03f));
  return material;
}
std::shared_ptr<Material> Planks() {
  static const auto material = Material::Create(ShaderKind::LitTextured, vec4(1.0f), Mottle(7, 0.12f, 0.2f));
  return material;
}
// Unlike the others, this makes a new material on every call, because the colour is stored in the
// material itself. Keep the result and pass it on when several panes should share one.
std::shared_ptr<Material> Glass(const vec4& colour) {
  return Material::Create(ShaderKind::Transparent, colour);
}

GameObject& Shape(Transform& parent, const std::string& name, const std::shared_ptr<Mesh>& mesh,
                  const vec4& colour, const vec3& position, const vec3& scale, const vec3& euler,
                  std::shared_ptr<Material> material) {
  GameObject& object = GameObject::Create(name, &parent);
  Transform& t = object.GetTransform();
  t.SetLocalPosition(position);
  t.SetLocalEulerAngles(euler);
  t.SetLocalScale(scale);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetMesh(mesh);
  // No material means the plain paint. The colour goes on this renderer and leaves the shared
  // material untouched.
  renderer.SetSharedMaterial(material ? std::move(material) : Paint());
  renderer.tint = colour;
  return object;
}

GameObject& SolidBox(Transform& parent, const std::string& name, const vec4& colour, const vec3& position,
                     const vec3& size, std::shared_ptr<Material> material) {
  GameObject& object = Shape(parent, name, Cube(), colour, position, size, vec3(0.0f), std::move(material));
  // The collider is sized in the object's unscaled space, and the scale carries it.
  object.AddComponent<BoxCollider>().SetSize(vec3(1.0f));
  return object;
}

// `at` is the foot of the tree: the trunk is 1.2 high around 0.6, so it starts at 0. The size is
// set on the holder and scales the offsets of the parts too, which keeps crown and trunk together.
void Tree(Transform& parent, const vec3& at, float size) {
  GameObject& tree = GameObject::Create("Tree", &parent);
  tree.GetTransform().SetLocalPosition(at);
  tree.GetTransform().SetLocalScale(vec3(size));
  Transform& t = tree.GetTransform();
  Shape(t, "Trunk", Column(), {0.55f, 0.36f, 0.22f, 1.0f}, {0.0f, 0.6f, 0.0f}, {0.28f, 1.2f, 0.28f});
  Shape(t, "Crown", Ball(), {0.36f, 0.72f, 0.3f, 1.0f}, {0.0f, 1.7f, 0.0f}, {1.5f, 1.3f, 1.5f});
  Shape(t, "Crown", Ball(), {0.44f, 0.8f, 0.34f, 1.0f}, {0.35f, 2.15f, -0.1f}, {0.9f, 0.8f, 0.9f});
  Shape(t, "Crown", Ball(), {0.3f, 0.64f, 0.28f, 1.0f}, {-0.4f, 1.95f, 0.2f}, {0.8f, 0.7f, 0.8f});
}

void Pine(Transform& parent, const vec3& at, float size) {
  GameObject& tree = GameObject::Create("Pine", &parent);
  tree.GetTransform().SetLocalPosition(at);
  tree.GetTransform().SetLocalScale(vec3(size));
  Transform& t = tree.GetTransform();
  Shape(t, "Trunk", Column(), {0.5f, 0.32f, 0.2f, 1.0f}, {0.0f, 0.4f, 0.0f}, {0.25f, 0.8f, 0.25f});
  // A turned cone hangs down from its position, which is where its tip ends up. The first tier has
  // its tip at 2.1 and its base at 0.8, exactly the top of the trunk; the next ones rise by 0.55
  // and narrow from 1.6 to 1.25 and 0.9, so the tiers overlap.
  for (int i = 0; i < 3; ++i) {
    const float k = static_cast<float>(i);
    // Turned over, so the point is on top.
    Shape(t, "Needles", Cone(), {0.22f + 0.04f * k, 0.55f + 0.05f * k, 0.34f, 1.0f},
          {0.0f, 2.1f + 0.55f * k, 0.0f}, {1.6f - 0.35f * k, 1.3f, 1.6f - 0.35f * k}, {180.0f, 0.0f, 0.0f});
  }
}

void Cloud(Transform& parent, const vec3& at, float size) {
  GameObject& cloud = GameObject::Create("Cloud", &parent);
  cloud.GetTransform().SetLocalPosition(at);
  cloud.GetTransform().SetLocalScale(vec3(size));
  const vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
  Shape(cloud.GetTransform(), "Puff", Ball(), white, {0.0f, 0.0f, 0.0f}, {2.2f, 1.2f, 1.2f});
  Shape(cloud.GetTransform(), "Puff", Ball(), white, {0.9f, -0.15f, 0.0f}, {1.5f, 0.9f, 1.0f});
  Shape(cloud.GetTransform(), "Puff", Ball(), white, {-0.9f, -0.2f, 0.1f}, {1.4f, 0.8f, 1.0f});
}

void Flag(Transform& parent, const vec3& at, const vec4& colour, float height) {
  GameObject& flag = GameObject::Create("Flag", &parent);
  flag.GetTransform().SetLocalPosition(at);
  Transform& t = flag.GetTransform();
  Shape(t, "Pole", Column(), {0.92f, 0.92f, 0.9f, 1.0f}, {0.0f, height * 0.5f, 0.0f}, {0.08f, height, 0.08f});
  Shape(t, "Knob", Ball(), {1.0f, 0.8f, 0.2f, 1.0f}, {0.0f, height + 0.05f, 0.0f}, vec3(0.16f));
  Shape(t, "Cloth", Cube(), colour, {0.0f, height - 0.35f, 0.42f}, {0.04f, 0.55f, 0.8f});
}

void Fence(Transform& parent, const vec3& from, const vec3& to, const vec4& colour) {
  const vec3 span = to - from;
  const float length = glm::length(span);
  if (length <= 0.0f) return;
  // A length of 5 gives 4 + 1 = 5 posts, 1.25 apart. At least two are made, so a short fence still
  // has both ends and the division by posts - 1 below is never by zero.
  const int posts = std::max(2, static_cast<int>(length / 1.2f) + 1);
  // The angle that turns local z along the span: a fence running towards +x gets 90 degrees. The
  // rails have their length on z for this reason.
  const float yaw = glm::degrees(std::atan2(span.x, span.z));
  for (int i = 0; i < posts; ++i) {
    const vec3 at = from + span * (static_cast<float>(i) / static_cast<float>(posts - 1));
    Shape(parent, "Post", Cube(), colour, at + vec3(0.0f, 0.45f, 0.0f), {0.14f, 0.9f, 0.14f},
          {0.0f, yaw, 0.0f});
  }
  const vec3 middle = (from + to) * 0.5f;
  // Thinner than the posts and slightly darker, so the rails sit inside the posts and still stand
  // out from them.
  for (float y : {0.35f, 0.7f})
    Shape(parent, "Rail", Cube(), colour * vec4(0.92f, 0.92f, 0.92f, 1.0f), middle + vec3(0.0f, y, 0.0f),
          {0.08f, 0.12f, length}, {0.0f, yaw, 0.0f});
}

void Bunting(Transform& parent, const vec3& from, const vec3& to, float sag) {
  static const vec4 colours[] = {{1.0f, 0.36f, 0.36f, 1.0f},
                                 {1.0f, 0.82f, 0.2f, 1.0f},
                                 {0.3f, 0.7f, 1.0f, 1.0f},
                                 {0.45f, 0.85f, 0.35f, 1.0f},
                                 {0.85f, 0.45f, 0.95f, 1.0f}};
  const vec3 span = to - from;
  const float length = glm::length(span);
  // Counts the gaps, so there is one pennant more: a length of 6 gives 10 gaps of 0.6 and 11
  // pennants.
  const int count = std::max(3, static_cast<int>(length / 0.55f));
  const float yaw = glm::degrees(std::atan2(span.x, span.z));
  for (int i = 0; i <= count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so the string drops by exactly `sag`
    // halfway. With a sag of 0.5, the point at a quarter of the way hangs 0.375 lower.
    const vec3 at = from + span * t - vec3(0.0f, sag * 4.0f * t * (1.0f - t), 0.0f);
    // The cone stands on its point, so here the point hangs down. It starts 0.32 below the string
    // and is 0.34 high, so its wide end just covers the cord. The extra 90 degrees lay its broad
    // side along the string.
    Shape(parent, "Pennant", Cone(), colours[i % 5], at - vec3(0.0f, 0.32f, 0.0f), {0.36f, 0.34f, 0.06f},
          {0.0f, yaw + 90.0f, 0.0f});
  }
  // Straight pieces between neighbouring pennants, using the same curve as above; change both
  // together or the pennants come off the cord.
  for (int i = 0; i < count; ++i) {
    const float t0 = static_cast<float>(i) / static_cast<float>(count),
                t1 = static_cast<float>(i + 1) / static_cast<float>(count);
    const vec3 a = from + span * t0 - vec3(0.0f, sag * 4.0f * t0 * (1.0f - t0), 0.0f);
    const vec3 b = from + span * t1 - vec3(0.0f, sag * 4.0f * t1 * (1.0f - t1), 0.0f);
    GameObject& cord = Shape(parent, "Cord", Cube(), {0.95f, 0.95f, 0.9f, 1.0f}, (a + b) * 0.5f,
                             {0.02f, 0.02f, glm::length(b - a)});
    // A piece has its length on z and must tilt with the curve as well as turn, which a yaw alone
    // would not do.
    cord.GetTransform().LookAt(cord.GetTransform().Position() + (b - a));
  }
}

}  // namespace hc::app::minigames::props
