/*
 * Assembles every needle from primitive meshes and registers two templates for each number, one
 * playable and one for show. A playable build makes the holder, then the tip with its physics,
 * then the model under the tip; the show build makes the model alone. Both pick a function from
 * kModels by number minus one and hand it a Kit, which parents each piece to the model. The models
 * share one convention: the point is at the origin and the body rises along +Y, so the tip stays
 * on the collider whatever the shape. Small details meant to be seen sit at negative z, the side
 * that faces the camera.
 */
#include "app/templates/ToolTemplates.h"

#include <algorithm>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/carving/NeedleTool.h"

namespace hc::app {
namespace {

using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshBuilder;
using engine::ShaderKind;
using engine::Transform;
using glm::vec2;
using glm::vec3;
using glm::vec4;
using MeshPtr = std::shared_ptr<Mesh>;
using MaterialPtr = std::shared_ptr<Material>;

constexpr float kPi = 3.14159265358979f;
// The model leans its top to the right, as a right hand holds a needle, so a camera looking down
// on the cookie still sees its length. The lean pivots on the tip, which stays on the collider.
constexpr float kLeanDegrees = -16.0f;

// A model that uses a colour on several pieces keeps the returned pointer and passes it again,
// rather than creating a material per piece.
MaterialPtr Lit(const vec4& color) {
  return Material::Create(ShaderKind::LitTextured, color);
}
MaterialPtr Glow(const vec4& color) {
  return Material::Create(ShaderKind::UnlitTextured, color);
}
MaterialPtr Glass(const vec4& color) {
  return Material::Create(ShaderKind::Transparent, color);
}

// Colours used by several tools.
const vec4 kSteel{0.78f, 0.80f, 0.84f, 1.0f};
const vec4 kDarkSteel{0.32f, 0.33f, 0.36f, 1.0f};
const vec4 kGold{0.98f, 0.78f, 0.22f, 1.0f};
const vec4 kWhite{0.97f, 0.96f, 0.93f, 1.0f};
const vec4 kRed{0.86f, 0.12f, 0.14f, 1.0f};
const vec4 kBlack{0.08f, 0.08f, 0.09f, 1.0f};
const vec4 kWood{0.55f, 0.33f, 0.16f, 1.0f};

// Adds the visible pieces of one model under `model`.
class Kit {
 public:
  // Holds a reference only, so a Kit must not outlive the model's transform; the builders use it
  // as a local.
  explicit Kit(Transform& model) : _model(model) {}

  // Position, angles in degrees and scale are all relative to the model, so leaning or moving the
  // model carries its pieces along. The returned transform lets a caller adjust a piece
  // afterwards, as Link and the candy cane's stripes do.
  Transform& Part(const char* name, MeshPtr mesh, MaterialPtr material, const vec3& position,
                  const vec3& euler = vec3(0.0f), const vec3& scale = vec3(1.0f)) {
    GameObject& object = GameObject::Create(name, &_model);
    Transform& t = object.GetTransform();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(euler);
    t.SetLocalScale(scale);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(std::move(material));
    return t;
  }
  // A cylinder from y0 to y1 around the model's axis (or around `x`, `z`).
  Transform& Rod(const char* name, float radius, float y0, float y1, MaterialPtr material, float x = 0.0f,
                 float z = 0.0f) {
    return Part(name, MeshBuilder::Cylinder(radius, y1 - y0), std::move(material), {x, (y0 + y1) * 0.5f, z});
  }
  // A capsule between two points, for bent pieces (hooks, ribs, threads).
  Transform& Link(const char* name, const vec3& from, const vec3& to, float radius, MaterialPtr material) {
    // The mesh length includes the round ends, so adding two radii puts the cap centres exactly on
    // the two points. Links that share a point then overlap in a rounded joint with no gap.
    const vec3 d = to - from;
    const float length = glm::length(d);
    Transform& t = Part(name, MeshBuilder::Capsule(radius, length + 2.0f * radius, 12, 4),
                        std::move(material), (from + to) * 0.5f);
    // Capsules run along Y; turn Y onto the segment within the XY plane.
    const float angle = std::atan2(-d.x, d.y) * 180.0f / kPi;
    // Turning +Y by an angle about Z gives (-sin, cos), hence atan2(-x, y). The needle's first
    // thread runs (0.12, -0.09), which gives about -127 degrees, pointing right and down. Depth is
    // not part of the turn, so both ends need the same z.
    t.SetLocalEulerAngles({0.0f, 0.0f, angle});
    return t;
  }
  // Capsules along an arc in the XY plane, alternating between the given materials.
  void Arc(const char* name, const vec2& centre, float radius, float fromDeg, float toDeg, int pieces,
           float thickness, const std::vector<MaterialPtr>& materials) {
    // Angles run counterclockwise from +X, so 180 to 0 climbs from the left, over the top and down
    // to the right. Each piece ends at the angle where the next one starts, so the chain stays
    // closed. The material list must not be empty, because its size is the divisor that picks the
    // colour.
    for (int i = 0; i < pieces; ++i) {
      const float a0 =
          (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(pieces)) * kPi / 180.0f;
      const float a1 =
          (fromDeg + (toDeg - fromDeg) * static_cast<float>(i + 1) / static_cast<float>(pieces)) * kPi /
          180.0f;
      Link(name, {centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0), 0.0f},
           {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1), 0.0f}, thickness,
           materials[static_cast<size_t>(i) % materials.size()]);
    }
  }

 private:
  Transform& _model;
};

// ---- the models --------------------------------------------------------------------------------

void SewingNeedle(Kit& k) {
  auto steel = Lit(kSteel);
  // Lathe profiles are pairs of radius and height, listed from the point upward; a radius of zero
  // at either end closes the surface on the axis.
  k.Part(
      "Shaft",
      MeshBuilder::Lathe(
          {{0.0f, 0.0f}, {0.014f, 0.05f}, {0.026f, 0.16f}, {0.026f, 0.98f}, {0.02f, 1.02f}, {0.0f, 1.03f}}),
      steel, {0, 0, 0});
  // A torus lies flat around Y, so a quarter turn about X stands the eye up to face the camera.
  // Its lower edge reaches 1.025, just inside the shaft's end at 1.03.
  k.Part("Eye", MeshBuilder::Torus(0.034f, 0.011f), steel, {0, 1.07f, 0}, {90, 0, 0});
  auto thread = Lit(kRed);
  k.Link("Thread", {0.0f, 1.07f, 0.0f}, {0.12f, 0.98f, 0.0f}, 0.009f, thread);
  k.Link("Thread", {0.12f, 0.98f, 0.0f}, {0.16f, 0.78f, 0.0f}, 0.009f, thread);
  k.Link("Thread", {0.16f, 0.78f, 0.0f}, {0.12f, 0.58f, 0.0f}, 0.009f, thread);
}

void GoldenPin(Kit& k) {
  auto gold = Lit(kGold);
  // The last two points share the height 0.96, which makes a flat cap instead of a taper.
  k.Part("Shaft",
         MeshBuilder::Lathe({{0.0f, 0.0f}, {0.018f, 0.06f}, {0.024f, 0.14f}, {0.024f, 0.96f}, {0.0f, 0.96f}}),
         gold, {0, 0, 0});
  k.Part("Collar", MeshBuilder::Cylinder(0.04f, 0.03f), gold, {0, 0.95f, 0});
  k.Part("Pearl", MeshBuilder::Sphere(0.11f), Lit({0.95f, 0.35f, 0.55f, 1.0f}), {0, 1.07f, 0});
  // Unlit, so it stays white like a highlight however the pearl is lit. Its centre is about 0.097
  // from the pearl's, so with its own 0.03 it breaks through the 0.11 surface.
  k.Part("Shine", MeshBuilder::Sphere(0.03f), Glow({1, 1, 1, 1}), {-0.045f, 1.12f, -0.07f});
}

void CandyCane(Kit& k) {
  auto red = Lit(kRed), white = Lit(kWhite);
  const float radius = 0.045f;
  k.Part("End", MeshBuilder::Sphere(radius), white, {0, radius, 0});
  const int stripes = 10;
  // Stripes start red and end white, the hook's eight pieces do the same, and the two end spheres
  // are white and red. The colours therefore alternate along the whole cane; an odd number of
  // stripes would put two reds together at the hook.
  for (int i = 0; i < stripes; ++i) {
    const float y0 = radius + 0.08f * static_cast<float>(i);
    k.Rod("Stripe", radius, y0, y0 + 0.08f, i % 2 ? white : red)
        .SetLocalEulerAngles({0, 0, i % 2 ? 4.0f : -4.0f});
  }
  const float top = radius + 0.08f * stripes;
  // The centre lies one arc radius to the right, so the hook begins on the cane's axis at x 0 and
  // ends at x 0.26, where HookEnd rounds it off.
  k.Arc("Hook", {0.13f, top}, 0.13f, 180.0f, 0.0f, 8, radius, {red, white});
  k.Part("HookEnd", MeshBuilder::Sphere(radius), red, {0.26f, top - 0.01f, 0});
}

void Fork(Kit& k) {
  auto steel = Lit(kSteel);
  // The middle tine carries the point at the origin. The tines end at 0.26, inside the bridge that
  // starts at 0.245, so no gap shows.
  for (float x : {-0.055f, 0.0f, 0.055f})
    k.Part("Tine", MeshBuilder::Lathe({{0.0f, 0.0f}, {0.012f, 0.03f}, {0.013f, 0.26f}, {0.0f, 0.26f}}, 10),
           steel, {x, 0, 0});
  k.Part("Bridge", MeshBuilder::Box({0.15f, 0.07f, 0.028f}), steel, {0, 0.28f, 0});
  k.Part("Neck", MeshBuilder::Box({0.05f, 0.14f, 0.024f}), steel, {0, 0.38f, 0});
  k.Part("Handle", MeshBuilder::Box({0.075f, 0.5f, 0.026f}), steel, {0, 0.7f, 0});
  // Squashed to 0.3 in depth, the sphere is 0.0135 deep on each side, close to the handle's 0.013.
  k.Part("HandleEnd", MeshBuilder::Sphere(0.045f), steel, {0, 0.95f, 0}, {0, 0, 0}, {1.0f, 1.0f, 0.3f});
}

void FeatherQuill(Kit& k) {
  k.Part("Nib", MeshBuilder::PointedCone(0.03f, 0.14f), Lit(kBlack), {0, 0, 0});
  k.Rod("Quill", 0.018f, 0.13f, 1.25f, Lit(kWhite));
  auto vane = Lit({0.45f, 0.72f, 0.95f, 1.0f});
  auto tip = Lit({0.18f, 0.36f, 0.78f, 1.0f});
  // A sphere of radius 0.5 is one unit across, so the scale reads directly as width, height and
  // depth. The two vanes lean their tops towards the quill and spread apart below. The darker tip
  // is slightly deeper, 0.025 against 0.02, so it shows over them.
  k.Part("VaneLeft", MeshBuilder::Sphere(0.5f), vane, {-0.05f, 0.86f, 0}, {0, 0, -8}, {0.12f, 0.8f, 0.02f});
  k.Part("VaneRight", MeshBuilder::Sphere(0.5f), vane, {0.06f, 0.9f, 0}, {0, 0, 6}, {0.14f, 0.76f, 0.02f});
  k.Part("VaneTip", MeshBuilder::Sphere(0.5f), tip, {0.01f, 1.16f, 0}, {0, 0, 0}, {0.16f, 0.2f, 0.025f});
}

void Screwdriver(Kit& k) {
  auto steel = Lit(kSteel);
  k.Part("Blade", MeshBuilder::Box({0.05f, 0.07f, 0.012f}), steel, {0, 0.035f, 0});
  k.Rod("Shaft", 0.018f, 0.06f, 0.6f, steel);
  auto yellow = Lit({0.98f, 0.82f, 0.1f, 1.0f});
  k.Part("Handle",
         MeshBuilder::Lathe(
             {{0.0f, 0.58f}, {0.05f, 0.6f}, {0.075f, 0.7f}, {0.08f, 0.9f}, {0.07f, 1.02f}, {0.0f, 1.04f}}),
         yellow, {0, 0, 0});
  auto black = Lit(kBlack);
  // At 0.083 the rings stand just proud of the handle, whose widest radius is 0.08.
  for (float y : {0.72f, 0.8f, 0.88f}) k.Part("Grip", MeshBuilder::Cylinder(0.083f, 0.03f), black, {0, y, 0});
}

void Carrot(Kit& k) {
  auto orange = Lit({0.96f, 0.5f, 0.1f, 1.0f});
  k.Part("Root",
         MeshBuilder::Lathe(
             {{0.0f, 0.0f}, {0.03f, 0.12f}, {0.07f, 0.45f}, {0.09f, 0.68f}, {0.07f, 0.74f}, {0.0f, 0.76f}}),
         orange, {0, 0, 0});
  auto ridge = Lit({0.82f, 0.38f, 0.06f, 1.0f});
  for (float y : {0.22f, 0.36f, 0.5f, 0.62f}) {
    // A straight line from radius 0.03 at height 0.12 to 0.09 at 0.68, following the root's
    // profile closely. At 0.5 it gives about 0.071 where the root is 0.074, and the tube's 0.008
    // still brings the ridge to the surface. Change it together with the profile.
    const float r = 0.03f + (0.09f - 0.03f) * (y - 0.12f) / 0.56f;
    k.Part("Ridge", MeshBuilder::Torus(r, 0.008f, 6, 18), ridge, {0, y, 0});
  }
  auto leaf = Lit({0.25f, 0.7f, 0.2f, 1.0f});
  // Negating the angle in the sine matches the sideways shift to the lean: at -30 the leaf moves
  // 0.05 to the right and tilts right too, so the three fan out.
  for (float a : {-30.0f, 0.0f, 30.0f})
    k.Part("Leaf", MeshBuilder::Sphere(0.5f), leaf, {std::sin(-a * kPi / 180) * 0.1f, 0.9f, 0}, {0, 0, a},
           {0.06f, 0.32f, 0.1f});
}

void FishBone(Kit& k) {
  auto bone = Lit({0.93f, 0.92f, 0.86f, 1.0f});
  k.Link("TailLeft", {0.0f, 0.07f, 0.0f}, {-0.06f, 0.03f, 0.0f}, 0.014f, bone);
  k.Link("TailRight", {0.0f, 0.07f, 0.0f}, {0.06f, 0.03f, 0.0f}, 0.014f, bone);
  k.Part("Point", MeshBuilder::PointedCone(0.016f, 0.05f), bone, {0, 0, 0});
  k.Rod("Spine", 0.016f, 0.05f, 0.86f, bone);
  // The fish hangs tail down, so the ribs lengthen towards the head, from a reach of 0.06 at
  // height 0.2 to 0.15 at 0.7.
  for (int i = 0; i < 6; ++i) {
    const float y = 0.2f + 0.1f * static_cast<float>(i);
    const float reach = 0.06f + 0.018f * static_cast<float>(i);
    k.Link("Rib", {0.0f, y, 0.0f}, {-reach, y - 0.06f, 0.0f}, 0.01f, bone);
    k.Link("Rib", {0.0f, y, 0.0f}, {reach, y - 0.06f, 0.0f}, 0.01f, bone);
  }
  k.Part("Head", MeshBuilder::Sphere(0.5f), bone, {0, 0.97f, 0}, {0, 0, 0}, {0.2f, 0.26f, 0.07f});
  k.Part("Eye", MeshBuilder::Sphere(0.025f), Lit(kBlack), {0.03f, 1.0f, -0.035f});
}

void Umbrella(Kit& k) {
  k.Part("Ferrule", MeshBuilder::PointedCone(0.02f, 0.08f), Lit(kSteel), {0, 0, 0});
  auto canopy = Lit({0.16f, 0.22f, 0.55f, 1.0f});
  k.Part("Canopy",
         MeshBuilder::Lathe(
             {{0.0f, 0.07f}, {0.05f, 0.14f}, {0.075f, 0.4f}, {0.05f, 0.58f}, {0.02f, 0.62f}, {0.0f, 0.62f}}),
         canopy, {0, 0, 0});
  // Slightly wider than the canopy's largest radius of 0.075, or the band would vanish inside it.
  k.Part("Strap", MeshBuilder::Cylinder(0.078f, 0.03f), Lit(kRed), {0, 0.42f, 0});
  k.Rod("Shaft", 0.018f, 0.6f, 0.92f, Lit(kDarkSteel));
  auto wood = Lit(kWood);
  k.Rod("Grip", 0.03f, 0.9f, 1.05f, wood);
  k.Arc("Hook", {0.11f, 1.05f}, 0.11f, 180.0f, -10.0f, 7, 0.03f, {wood});
}

void Pencil(Kit& k) {
  k.Part("Lead", MeshBuilder::PointedCone(0.016f, 0.05f), Lit({0.2f, 0.2f, 0.22f, 1.0f}), {0, 0, 0});
  // The pieces meet end to end: lead to 0.05, wood to 0.17, body to 0.97, band to 1.05, then the
  // eraser. The body is placed by its centre, 0.57, so a new length needs a new position as well.
  k.Part("Wood", MeshBuilder::Lathe({{0.016f, 0.05f}, {0.052f, 0.17f}, {0.0f, 0.17f}}),
         Lit({0.93f, 0.78f, 0.55f, 1.0f}), {0, 0, 0});
  k.Part("Body", MeshBuilder::HexagonalPrism(0.055f, 0.8f), Lit({0.98f, 0.8f, 0.12f, 1.0f}), {0, 0.57f, 0});
  k.Rod("Band", 0.052f, 0.97f, 1.05f, Lit(kSteel));
  k.Part(
      "Eraser",
      MeshBuilder::Lathe({{0.0f, 1.05f}, {0.048f, 1.05f}, {0.048f, 1.12f}, {0.035f, 1.15f}, {0.0f, 1.155f}}),
      Lit({0.96f, 0.55f, 0.62f, 1.0f}), {0, 0, 0});
}

void Lightsaber(Kit& k) {
  auto blade = Glow({0.55f, 0.95f, 1.0f, 1.0f});
  k.Part("Point", MeshBuilder::Sphere(0.034f), blade, {0, 0.034f, 0});
  k.Rod("Blade", 0.034f, 0.034f, 0.9f, blade);
  // A transparent shell around the blade, wider by 0.031 and running from -0.015 to 0.935, so the
  // glow reaches slightly past the point.
  k.Part("Aura", MeshBuilder::Capsule(0.065f, 0.95f), Glass({0.2f, 0.7f, 1.0f, 0.35f}), {0, 0.46f, 0});
  k.Rod("Emitter", 0.05f, 0.88f, 0.93f, Lit(kSteel));
  k.Rod("Hilt", 0.045f, 0.93f, 1.28f, Lit(kDarkSteel));
  auto black = Lit(kBlack);
  for (float y : {1.0f, 1.06f, 1.12f}) k.Rod("Grip", 0.048f, y, y + 0.03f, black);
  // Sits half sunk in the hilt's front, whose surface is at 0.045.
  k.Part("Button", MeshBuilder::Box({0.02f, 0.04f, 0.02f}), Glow(kRed), {0, 1.2f, -0.048f});
  k.Rod("Pommel", 0.05f, 1.28f, 1.32f, Lit(kSteel));
}

void MagicWand(Kit& k) {
  auto white = Lit(kWhite);
  k.Part("Tip", MeshBuilder::Lathe({{0.0f, 0.0f}, {0.022f, 0.02f}, {0.026f, 0.12f}, {0.0f, 0.12f}}), white,
         {0, 0, 0});
  k.Rod("Wand", 0.028f, 0.12f, 0.86f, Lit(kBlack));
  k.Rod("Cap", 0.03f, 0.86f, 0.92f, white);
  // The star's outline lies in XZ; standing it up turns its face to the camera.
  k.Part("Star", MeshBuilder::ExtrudedPolygon(MeshBuilder::StarOutline(0.18f, 0.075f), 0.04f), Lit(kGold),
         {0, 1.08f, 0}, {-90, 0, 0});
  auto sparkle = Glow({1.0f, 0.95f, 0.55f, 1.0f});
  for (const vec3& p :
       {vec3(-0.2f, 1.22f, 0), vec3(0.22f, 1.18f, 0), vec3(0.16f, 0.9f, 0), vec3(-0.17f, 0.93f, 0)})
    k.Part("Sparkle", MeshBuilder::Sphere(0.018f), sparkle, p);
}

void Sceptre(Kit& k) {
  auto gold = Lit(kGold);
  k.Part("Point", MeshBuilder::PointedCone(0.03f, 0.1f), gold, {0, 0, 0});
  k.Rod("Staff", 0.026f, 0.1f, 0.9f, gold);
  for (float y : {0.3f, 0.6f, 0.88f})
    k.Part("Ring", MeshBuilder::Torus(0.03f, 0.012f, 6, 18), gold, {0, y, 0});
  k.Part("Orb", MeshBuilder::Sphere(0.075f), gold, {0, 0.97f, 0});
  auto ruby = Lit({0.75f, 0.05f, 0.2f, 1.0f});
  for (int i = 0; i < 6; ++i) {
    // Six beads 60 degrees apart, in a ring just above the orb's top at 1.045.
    const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f;
    k.Part("Crown", MeshBuilder::Sphere(0.022f), gold, {0.07f * std::cos(a), 1.05f, 0.07f * std::sin(a)});
  }
  k.Part("Gem", MeshBuilder::Sphere(0.5f), ruby, {0, 1.11f, 0}, {0, 0, 0}, {0.08f, 0.12f, 0.08f});
  k.Part("Glint", MeshBuilder::Sphere(0.014f), Glow({1, 1, 1, 1}), {-0.02f, 1.14f, -0.035f});
}

void IceCream(Kit& k) {
  k.Part("Cone", MeshBuilder::Lathe({{0.0f, 0.0f}, {0.11f, 0.46f}, {0.0f, 0.46f}}),
         Lit({0.85f, 0.62f, 0.35f, 1.0f}), {0, 0, 0});
  auto waffle = Lit({0.66f, 0.43f, 0.2f, 1.0f});
  // The cone's side is straight, so the ring radius scales with height: 0.15 gives about 0.036 and
  // 0.39 about 0.093.
  for (float y : {0.15f, 0.27f, 0.39f})
    k.Part("Waffle", MeshBuilder::Torus(0.11f * y / 0.46f, 0.007f, 6, 18), waffle, {0, y, 0});
  k.Part("Strawberry", MeshBuilder::Sphere(0.13f), Lit({0.98f, 0.6f, 0.7f, 1.0f}), {0, 0.54f, 0});
  k.Part("Mint", MeshBuilder::Sphere(0.115f), Lit({0.6f, 0.92f, 0.75f, 1.0f}), {0, 0.74f, 0});
  k.Part("Cherry", MeshBuilder::Sphere(0.04f), Lit(kRed), {0, 0.88f, 0});
  k.Link("Stem", {0.0f, 0.91f, 0.0f}, {0.04f, 0.99f, 0.0f}, 0.006f, Lit({0.3f, 0.5f, 0.15f, 1.0f}));
}

void KnightSword(Kit& k) {
  const std::vector<vec2> blade = {
      {0.0f, 0.0f}, {0.05f, 0.12f}, {0.05f, 0.76f}, {-0.05f, 0.76f}, {-0.05f, 0.12f}};
  // Outline in XZ with Z along the blade; a quarter turn about X stands it up along +Y.
  k.Part("Blade", MeshBuilder::ExtrudedPolygon(blade, 0.018f), Lit({0.86f, 0.88f, 0.92f, 1.0f}), {0, 0, 0},
         {-90, 0, 0});
  auto gold = Lit(kGold);
  // Spans about 0.758 to 0.803, hiding both the blade's end at 0.76 and the grip's start at 0.8.
  k.Part("Guard", MeshBuilder::Box({0.32f, 0.045f, 0.055f}), gold, {0, 0.78f, 0});
  for (float x : {-0.16f, 0.16f}) k.Part("GuardEnd", MeshBuilder::Sphere(0.032f), gold, {x, 0.78f, 0});
  k.Rod("Grip", 0.026f, 0.8f, 1.02f, Lit({0.38f, 0.2f, 0.12f, 1.0f}));
  k.Part("Pommel", MeshBuilder::Sphere(0.045f), gold, {0, 1.05f, 0});
}

using ModelBuilder = void (*)(Kit&);
// Tool1..Tool10 are the regular shop tools, Tool11..Tool15 the special ones.
constexpr ModelBuilder kModels[kToolModelCount] = {
    SewingNeedle, GoldenPin, CandyCane,  Fork,      FeatherQuill, Screwdriver, Carrot,      FishBone,
    Umbrella,     Pencil,    Lightsaber, MagicWand, Sceptre,      IceCream,    KnightSword,
};

// The root stays a plain holder, and everything that acts or shows hangs on the tip, so moving the
// tip moves collider and model together.
GameObject& BuildTool(int number, Transform* parent) {
  GameObject& root = GameObject::Create(ToolTemplateName(number), parent);
  GameObject& tip = GameObject::Create("Tip", &root.GetTransform());
  tip.AddComponent<carving::NeedleTool>();
  auto& body = tip.AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the body goes where its transform is put and does not fall.
  body.SetKinematic(true);
  body.SetUseGravity(false);
  auto& collider = tip.AddComponent<engine::SphereCollider>();
  collider.SetRadius(kNeedleTipRadius);
  // A trigger reports overlaps without pushing anything away.
  collider.SetTrigger(true);
  // Passing a reference selects the public overload, which adds the lean; a pointer would mean the
  // upright preview model.
  BuildToolModel(number, tip.GetTransform());
  return root;
}

// The model alone, standing upright from its tip: the shop's preview of the needle.
GameObject& BuildToolModel(int number, Transform* parent) {
  GameObject& root = GameObject::Create(ToolModelTemplateName(number), parent);
  Kit kit(root.GetTransform());
  // Indexes without a clamp, so the number must be 1 to kToolModelCount; the registration loop
  // supplies just those.
  kModels[number - 1](kit);
  return root;
}

}  // namespace

GameObject& BuildToolModel(int number, Transform& tip) {
  GameObject& model = GameObject::Create("Model", &tip);
  // A negative turn about Z carries the top towards +X, by about 0.28 for each unit of length,
  // while the point at the origin stays put.
  model.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, kLeanDegrees});
  Kit kit(model.GetTransform());
  // Numbers outside the range fall back to the nearest model: 0 gives the first and 20 the last.
  kModels[std::clamp(number, 1, kToolModelCount) - 1](kit);
  return model;
}

// Serves as both the registration key and the root object's name, so the two stay equal.
std::string ToolTemplateName(int number) {
  return "NeedleTool" + std::to_string(number);
}

std::string ToolModelTemplateName(int number) {
  return "ToolModel" + std::to_string(number);
}

void RegisterToolTemplates() {
  for (int n = 1; n <= kToolModelCount; ++n) {
    // The number is captured by value because the template is built after the loop has moved on.
    // The return type is spelled out since a lambda would otherwise try to return the object by
    // value.
    engine::Templates::Register(ToolTemplateName(n),
                                [n](Transform* parent) -> GameObject& { return BuildTool(n, parent); });
    engine::Templates::Register(ToolModelTemplateName(n),
                                [n](Transform* parent) -> GameObject& { return BuildToolModel(n, parent); });
  }
}

}  // namespace hc::app
