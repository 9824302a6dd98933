#include "app/templates/CookieTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RecentCache.h"
#include "engine/core/SaturatingCast.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/level/CookieBlueprint.h"
#include "game/carving/tools/CarvingLayers.h"
#include "game/ui/Pictures.h"

namespace hc::app {
namespace {
using carving::CookieBlueprint;

constexpr const char* kDefaultSkinTexture = "skins/default";

// A cheap stable hash so every piece keeps its own shade from run to run.
float Hash01(std::uint32_t n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return static_cast<float>(n & 0xffffu) / 65535.0f;
}

// Fine grain of baked sugar dough, for a content folder without the skins' pictures.
std::shared_ptr<engine::Texture> GrainTexture() {
  static std::shared_ptr<engine::Texture> texture = [] {
    const int size = 64;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float n = 0.6f * Hash01(static_cast<std::uint32_t>(y * size + x)) +
                        0.4f * Hash01(static_cast<std::uint32_t>((y / 4) * 977 + x / 4));
        const float v = std::clamp(0.92f + 0.08f * n, 0.0f, 1.0f);
        std::uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
        p[0] = static_cast<std::uint8_t>(237.0f * v);
        p[1] = static_cast<std::uint8_t>(194.0f * v);
        p[2] = static_cast<std::uint8_t>(120.0f * v);
        p[3] = 255;
      }
    auto made = engine::Texture::FromPixels(size, size, std::move(rgba));
    made->SetWrap(engine::TextureWrap::Repeat);
    return made;
  }();
  return texture;
}

// The plain dough: the default skin's picture when the content has it.
std::shared_ptr<engine::Texture> DoughTexture() {
  if (ui::Pictures::Exists(kDefaultSkinTexture)) return ui::Pictures::TilingTexture(kDefaultSkinTexture);
  return GrainTexture();
}

struct CookieAssets {
  CookieBlueprint blueprint;
  std::shared_ptr<engine::Mesh> pieceMesh;
  std::shared_ptr<engine::Material> material;
  std::vector<glm::vec4> tints;  // per piece: the figure pressed into the dough
};

float MaskAt(const engine::Texture& mask, const CookieBlueprint& b, glm::vec2 p) {
  if (mask.Width() == 0) return 0.0f;
  // Saturated first: the clamp can only tame a value the conversion gave a meaning.
  const int x = std::clamp(engine::SaturatingCast<int>((p.x / b.plateRadius + 1.0f) * 0.5f * mask.Width()), 0,
                           mask.Width() - 1);
  const int y = std::clamp(engine::SaturatingCast<int>((1.0f - p.y / b.plateRadius) * 0.5f * mask.Height()),
                           0, mask.Height() - 1);
  const size_t red = static_cast<size_t>((y * mask.Width() + x) * 4);  // the mask is grey: red is enough
  return static_cast<float>(mask.Pixels()[red]) / 255.0f;
}

std::vector<glm::vec4> BakeTints(const CookieBlueprint& b) {
  const auto mask = b.mask.empty()
                        ? nullptr
                        : engine::Texture::FromPng(engine::FileSystem::ContentDir() / (b.mask + ".png"));
  // Shades over the skin's own colour: plain dough as it is, the pressed figure a little deeper,
  // the groove of its outline much deeper. With the plain dough they give the figure's light
  // brown and the groove's dark brown; on any skin the outline stays the darkest line.
  const glm::vec3 dough(1.0f), figure(0.90f, 0.84f, 0.78f), groove(0.54f, 0.41f, 0.32f);
  std::vector<glm::vec4> tints;
  tints.reserve(b.pieces.size());
  for (size_t i = 0; i < b.pieces.size(); ++i) {
    const CookieBlueprint::Piece& piece = b.pieces[i];
    glm::vec3 colour = piece.inner ? figure : dough;
    if (mask) {
      // A piece the outline runs through is pressed deeper: that is the line the player follows.
      float lo = 1.0f, hi = 0.0f;
      for (int k = 0; k < 7; ++k) {
        const float a = static_cast<float>(k) * 1.0472f;
        const glm::vec2 at =
            piece.centre + (k == 6 ? glm::vec2(0.0f) : glm::vec2(std::cos(a), std::sin(a)) * b.pieceRadius);
        const float m = MaskAt(*mask, b, at);
        lo = std::min(lo, m);
        hi = std::max(hi, m);
      }
      if (hi - lo > 0.5f) colour = groove;
    }
    const float edge = std::clamp(
        (glm::length(piece.centre) - (b.plateRadius - 3.0f * b.pieceRadius)) / (3.0f * b.pieceRadius), 0.0f,
        1.0f);
    colour *= 1.0f - 0.18f * edge;  // the rim bakes darker
    colour *= 0.95f + 0.08f * Hash01(static_cast<std::uint32_t>(i) * 2654435761u);
    tints.emplace_back(glm::clamp(colour, 0.0f, 1.0f), 1.0f);
  }
  return tints;
}

std::shared_ptr<CookieAssets> MakeAssets(CookieBlueprint blueprint) {
  auto assets = std::make_shared<CookieAssets>();
  assets->pieceMesh = engine::MeshBuilder::HexagonalPrism(blueprint.pieceRadius * 0.94f, blueprint.thickness);
  assets->material =
      engine::Material::Create(engine::ShaderKind::LitTextured, glm::vec4(1.0f), DoughTexture());
  // The skin's picture is laid once across the plate, from the floor plane, so it runs over the
  // cells instead of repeating inside each one.
  const float across = 1.0f / (2.0f * blueprint.plateRadius);
  assets->material->SetColor(engine::Material::kPlanarUv, {across, across, 0.5f, 0.5f});
  assets->tints = BakeTints(blueprint);
  assets->blueprint = std::move(blueprint);
  return assets;
}

// Only the cookies in play are kept: the one on the table and the next one, baked a frame ahead
// of its level. A cache of every figure ever played grew by its blueprint, shades and mesh with
// each new cookie over a long session; a restart of the same level still finds its cookie here.
constexpr std::size_t kKeptCookies = 2;

std::shared_ptr<CookieAssets> Assets(const std::string& name) {
  static engine::RecentCache<CookieAssets> recent(kKeptCookies);
  return recent.GetOrMake(name, [&name]() -> std::shared_ptr<CookieAssets> {
    auto blueprint = CookieBlueprint::Load(name);
    return blueprint ? MakeAssets(std::move(*blueprint)) : nullptr;
  });
}

void Build(const CookieAssets& assets, carving::CookieModel& model) {
  const CookieBlueprint& b = assets.blueprint;
  engine::GameObject& root = model.GetGameObject();
  model._effectObjectIn = kCrumbsInner;
  model._effectObjectOut = kCrumbsOuter;
  model._materialPathConfig = b.materialPath;
  model._destroyAudioClips = {"break_1", "break_2", "break_3", "break_4"};

  engine::GameObject& surface = engine::GameObject::Create("CarvingSurface", &root.GetTransform());
  surface.SetLayer(carving::kCarvingSurfaceLayer);
  surface.GetTransform().SetLocalPosition({0.0f, -b.thickness * 0.5f - 0.01f, 0.0f});
  surface.AddComponent<engine::BoxCollider>().SetSize({b.plateRadius * 2.0f, 0.02f, b.plateRadius * 2.0f});

  engine::GameObject& pieces = engine::GameObject::Create("Pieces", &root.GetTransform());
  for (size_t i = 0; i < b.pieces.size(); ++i) {
    const CookieBlueprint::Piece& p = b.pieces[i];
    engine::GameObject& piece = engine::GameObject::Create(p.inner ? "In" : "Out", &pieces.GetTransform());
    piece.GetTransform().SetLocalPosition({p.centre.x, 0.0f, p.centre.y});
    auto& renderer = piece.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(assets.pieceMesh);
    renderer.SetSharedMaterial(assets.material);
    renderer.tint = assets.tints[i];
    auto& trigger = piece.AddComponent<engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(b.pieceRadius * 0.9f);
    piece.AddComponent<carving::CookiePart>()._isEnterPart = p.inner;
  }
  model.Test();
}

engine::GameObject& BuildCookie(const std::string& name, engine::Transform* parent) {
  engine::GameObject& root = engine::GameObject::Create(name, parent);
  auto& model = root.AddComponent<carving::CookieModel>();
  if (auto assets = Assets(name)) Build(*assets, model);
  return root;
}
}  // namespace

void BuildCookiePieces(const CookieBlueprint& blueprint, carving::CookieModel& model) {
  Build(*MakeAssets(blueprint), model);
}

int RegisterCookieTemplates() {
  const auto folder = engine::FileSystem::ContentDir() / "cookies";
  std::error_code ec;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".json") continue;
    const std::string stem = entry.path().stem().string();
    if (stem.ends_with("_materials")) continue;
    const std::string name = "cookies/" + stem;
    engine::Templates::Register(
        name, [name](engine::Transform* parent) -> engine::GameObject& { return BuildCookie(name, parent); });
    // Reading the cookie's file and baking its shades is half a cookie's build: done a frame
    // ahead, the frame that makes the pieces does only that.
    engine::Templates::RegisterPreparer(name, [name] { Assets(name); });
    ++count;
  }
  if (count == 0) engine::Log::Error("No cookies found in " + folder.string());
  return count;
}

}  // namespace hc::app
