/*
 * Builds a showcase for the renderer out of generated meshes, a generated texture and two particle
 * systems, with no asset loaded. The field of hexagons is the heavy part: its pieces share one
 * mesh and one material and differ only in position and tint. Two cameras split the screen at
 * kRenderDemoMainViewportHeight, so both viewports change together with that constant.
 * BuildHexField stands on its own and can be used without the rest of the scene.
 */
#include "app/scenes/RenderDemoScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/Texture.h"

namespace hc::app {
namespace {

using namespace hc::engine;

// Cells set the spacing and pieces the drawn size, so the two radii are changed separately; a
// piece radius as large as the cell's would close the grooves.
constexpr float kCellRadius = 0.16f;    // centre to corner of a grid cell
constexpr float kPieceRadius = 0.145f;  // a little smaller, so the grooves between pieces show
constexpr float kPieceHeight = 0.12f;

// Baked sugar: amber with a darker rim and a few lighter bubbles; each hexagon's cap maps the
// whole image, so the rim reads as a bevel around every piece.
std::shared_ptr<Texture> HoneycombTexture() {
  constexpr int n = 64;
  std::vector<std::uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Pixel centres are mapped to -1..1, so x = 0 gives about -0.98 and x = 63 about 0.98, and
      // the image is symmetric.
      const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      // The product of two sines passes 0.85 only in small spots near their common peaks, which
      // scatters the bubbles without random numbers; the texture is the same on every run.
      const float bubble = std::sin(x * 0.9f) * std::sin(y * 0.7f) > 0.85f ? 0.12f : 0.0f;
      // Falls with the square of the distance: the middle is clamped to 1, and at r = 1 without a
      // bubble it is 0.6, so the colour there is about (144, 102, 36).
      const float shade = std::clamp(1.05f - 0.45f * r * r + bubble, 0.0f, 1.0f);
      std::uint8_t* p = &px[(y * n + x) * 4];
      p[0] = static_cast<std::uint8_t>(std::min(255.0f, 240.0f * shade));
      p[1] = static_cast<std::uint8_t>(std::min(255.0f, 170.0f * shade));
      p[2] = static_cast<std::uint8_t>(std::min(255.0f, 60.0f * shade));
      p[3] = 255;
    }
  auto texture = Texture::FromPixels(n, n, std::move(px));
  texture->SetName("HoneycombSugar");
  return texture;
}

GameObject& Primitive(const char* name, std::shared_ptr<Mesh> mesh, const glm::vec4& color,
                      const glm::vec3& position) {
  GameObject& go = GameObject::Create(name);
  go.GetTransform().SetPosition(position);
  auto& renderer = go.AddComponent<MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  renderer.SetSharedMaterial(Material::Create(ShaderKind::LitTextured, color));
  return go;
}

}  // namespace

// Returns the distance to the farthest cell centre plus one cell radius, or 0 when count is zero
// or negative; the "HexField" root is created even then.
float BuildHexField(int count) {
  // Flat-sided hexagons in columns; odd columns sit half a row higher. Take the cells nearest the
  // centre so the field is a round cookie.
  const float dx = 1.5f * kCellRadius, dz = std::sqrt(3.0f) * kCellRadius;
  // The square grid has to be wider than the disc cut out of it. For 2000 pieces the root is 44.7,
  // so half is 47 and the grid has 95 by 95 = 9025 cells; it reaches 11.28 along x, while the disc
  // needs only about 6.5.
  const int half = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(std::max(count, 1))))) + 2;
  std::vector<glm::vec2> cells;
  // With a cell radius of 0.16 columns are 0.24 apart and rows about 0.277. The test c & 1 also
  // holds for negative odd columns, so the half-row shift alternates across the centre.
  for (int c = -half; c <= half; ++c)
    for (int r = -half; r <= half; ++r) cells.emplace_back(c * dx, r * dz + ((c & 1) ? dz * 0.5f : 0.0f));
  // Squared lengths give the same order without a root. The stable sort keeps cells at equal
  // distance in grid order, so a given count picks the same cells each time.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const glm::vec2& a, const glm::vec2& b) { return glm::dot(a, a) < glm::dot(b, b); });
  // The lower bound of 0 matters because a negative count cast to size_t would become huge and
  // keep the whole grid.
  cells.resize(std::min<std::size_t>(cells.size(), static_cast<std::size_t>(std::max(count, 0))));

  // Made once outside the loop, so that all pieces share them; a material per piece would break up
  // the batch.
  auto mesh = MeshBuilder::HexagonalPrism(kPieceRadius, kPieceHeight);
  auto material = Material::Create(ShaderKind::LitTextured, glm::vec4(1.0f), HoneycombTexture());
  material->SetName("HoneycombPiece");
  GameObject& root = GameObject::Create("HexField");
  float radius = 0.0f;
  for (const glm::vec2& cell : cells) {
    GameObject& piece = GameObject::Create("Piece", &root.GetTransform());
    // Raised by half its height, so the piece stands on y = 0, which is also the top of the demo's
    // tray.
    piece.GetTransform().SetLocalPosition({cell.x, kPieceHeight * 0.5f, cell.y});
    auto& renderer = piece.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterial(material);
    // Per-piece tint keeps the batch whole while making the bake look uneven.
    const float t = Random::Range(0.85f, 1.0f);
    renderer.tint = glm::vec4(t, t * Random::Range(0.92f, 1.0f), t, 1.0f);
    radius = std::max(radius, glm::length(cell) + kCellRadius);
  }
  return radius;
}

void BuildRenderDemoScene(Scene& /*scene*/) {
  auto sky = std::make_shared<SkyMaterial>();

  GameObject& mainCamera = GameObject::Create("Main Camera");
  mainCamera.SetTag("MainCamera");
  mainCamera.GetTransform().SetPosition({0.0f, 10.5f, -11.5f});
  mainCamera.GetTransform().LookAt({0.0f, 0.0f, 0.6f});
  auto& main = mainCamera.AddComponent<Camera>();
  main.fieldOfView = 55.0f;
  // The main view takes the lower 0.68 of the screen and the map the remaining 0.32, so they meet
  // without overlapping.
  main.SetRect({0.0f, 0.0f, 1.0f, kRenderDemoMainViewportHeight});
  main.clearFlags = CameraClear::Sky;
  main.sky = sky;

  GameObject& mapCamera = GameObject::Create("Map Camera");
  mapCamera.GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
  // Pitch 90 points the camera straight down. The map uses a flat background, while the main view
  // clears to the sky.
  mapCamera.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  auto& map = mapCamera.AddComponent<Camera>();
  map.orthographic = true;
  map.orthographicSize = 6.6f;
  map.depth = 1.0f;
  map.SetRect({0.0f, kRenderDemoMainViewportHeight, 1.0f, 1.0f - kRenderDemoMainViewportHeight});
  map.clearFlags = CameraClear::SolidColor;
  map.backgroundColor = {0.16f, 0.18f, 0.24f, 1.0f};

  GameObject& sun = GameObject::Create("Sun");
  sun.GetTransform().SetEulerAngles({55.0f, -30.0f, 0.0f});
  sun.AddComponent<Light>().intensity = 0.9f;

  GameObject& tray = Primitive("Tray", MeshBuilder::Cylinder(7.2f, 0.1f, 64), {0.55f, 0.35f, 0.22f, 1.0f},
                               {0.0f, -0.05f, 0.0f});
  (void)tray;
  BuildHexField(2000);

  // Each primitive is lifted by half its height to rest on the tray: the ball of radius 0.7 stands
  // at 0.7, the crate of 1.1 at 0.55.
  Primitive("Ball", MeshBuilder::Sphere(0.7f), {0.9f, 0.2f, 0.25f, 1.0f}, {-5.6f, 0.7f, -4.4f});
  Primitive("Crate", MeshBuilder::Box({1.1f, 1.1f, 1.1f}), {0.2f, 0.45f, 0.95f, 1.0f}, {5.6f, 0.55f, -4.4f});
  Primitive("Post", MeshBuilder::Cylinder(0.45f, 1.6f), {0.25f, 0.8f, 0.35f, 1.0f}, {-5.8f, 0.8f, 4.8f});
  Primitive("Pill", MeshBuilder::Capsule(0.4f, 1.8f), {0.7f, 0.35f, 0.9f, 1.0f}, {5.8f, 0.9f, 4.8f});

  GameObject& sparks = GameObject::Create("Sparks");
  sparks.GetTransform().SetPosition({0.0f, 2.5f, 0.5f});
  auto& burst = sparks.AddComponent<ParticleSystem>();
  burst.settings.lifetime = 1.6f;
  burst.settings.lifetimeRandomness = 0.3f;
  burst.settings.startSpeed = 3.5f;
  burst.settings.speedRandomness = 0.4f;
  burst.settings.gravity = {0.0f, -2.5f, 0.0f};
  burst.settings.startSize = 0.35f;
  burst.settings.endSize = 0.05f;
  burst.settings.startColor = {1.0f, 0.55f, 0.15f, 1.0f};
  // Alpha 0 at the end lets sparks fade out instead of vanishing at full colour.
  burst.settings.endColor = {0.9f, 0.1f, 0.05f, 0.0f};
  burst.material = Material::Create(ShaderKind::AdditiveParticle);
  // A single burst: the 400 sparks are emitted while the scene is built, and no emission rate is
  // set here to follow them.
  burst.Emit(400);

  GameObject& crumbs = GameObject::Create("Crumbs");
  crumbs.GetTransform().SetPosition({3.0f, 0.3f, -2.0f});
  // Pitch -90 turns the forward axis up, so the cone of crumbs sprays upward.
  crumbs.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
  auto& fountain = crumbs.AddComponent<ParticleSystem>();
  fountain.settings.lifetime = 1.2f;
  fountain.settings.startSpeed = 4.0f;
  fountain.settings.coneAngle = 20.0f;
  fountain.settings.startSize = 0.18f;
  fountain.settings.endSize = 0.12f;
  fountain.settings.startColor = {0.95f, 0.75f, 0.4f, 1.0f};
  fountain.settings.endColor = {0.8f, 0.5f, 0.2f, 0.0f};
  // Unlike the burst this keeps running after Play. At 80 a second and 1.2 s of life, about 96
  // crumbs are in the air once it has settled.
  fountain.settings.emissionRate = 80.0f;
  fountain.material = Material::Create(ShaderKind::Transparent);
  fountain.Play();
}

}  // namespace hc::app
