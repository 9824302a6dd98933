/*
 * Finds the location folders and registers a template for each. The scenery description is read at
 * instantiation, not at registration, so a folder with a broken set.json is still registered and
 * counted. Building goes table and tray, then wall, then decorations; the first two are plain
 * scenery, while the decorations are also handed to the root's WallpaperObject.
 */
#include "app/templates/LocationTemplates.h"

#include <algorithm>
#include <filesystem>

#include "app/templates/LocationSet.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/carving/locations/WallpaperObject.h"
#include "game/ui/Pictures.h"

namespace hc::app {
namespace {
using namespace hc::engine;

// A plane standing upright and facing the player, its picture repeating every `tile` units across.
std::shared_ptr<Mesh> Upright(float width, float height, float tileAcross) {
  // Only u is scaled, so the picture repeats across but fills the height once. With the default
  // width of 52 and tile of 16 it repeats 3.25 times.
  auto mesh = MeshBuilder::Plane(width, height);
  for (glm::vec2& uv : mesh->uvs) uv.x *= width / tileAcross;
  return mesh;
}

// Turns a plane that lies facing up (+Y) so that it faces -Z, the table's near side.
constexpr glm::vec3 kFacingPlayer{-90.0f, 0.0f, 0.0f};

// The layout of the decorations is the same every time and takes nothing from the game's seeded
// generator, whose draws decide prizes.
float Spread(int i, int salt) {
  // Unsigned arithmetic, so overflow wraps by definition and the result is the same on each run.
  // The low 16 bits are scaled to 0 to 1, both ends included. A different `salt` gives the same
  // `i` an unrelated value, so each property of a decoration uses its own.
  std::uint32_t n = static_cast<std::uint32_t>(i) * 2654435761u + static_cast<std::uint32_t>(salt) * 40503u;
  n ^= n >> 15;
  n *= 2246822519u;
  n ^= n >> 13;
  return static_cast<float>(n & 0xffffu) / 65535.0f;
}

float Between(float lo, float hi, int i, int salt) {
  return lo + (hi - lo) * Spread(i, salt);
}

void BuildTable(const LocationSet& set, Transform& root) {
  GameObject& table = GameObject::Create("Table", &root);
  const float depth = set.tableFar - set.tableNear;
  // The box is centred on its object and 0.1 thick, so it is lowered by half of that to put its
  // upper face at tableTop. With the defaults the centre is at y = -0.12, z = -4.6.
  table.GetTransform().SetLocalPosition({0.0f, set.tableTop - 0.05f, (set.tableNear + set.tableFar) * 0.5f});
  auto material =
      Material::Create(ShaderKind::LitTextured, glm::vec4(1.0f), ui::Pictures::TilingTexture(set.table));
  // The table's picture is laid by the floor plane, one repeat every `tableTile` units.
  material->SetColor(Material::kPlanarUv, {1.0f / set.tableTile, 1.0f / set.tableTile, 0.0f, 0.0f});
  auto& top = table.AddComponent<MeshRenderer>();
  top.SetMesh(MeshBuilder::Box({set.tableHalfWidth * 2.0f, 0.1f, depth}));
  top.SetSharedMaterial(material);

  GameObject& tray = GameObject::Create("Tray", &root);
  // Half the 0.024 thickness, which puts the rim's upper face at trayTop. With the defaults its
  // underside is at -0.069, just above the table's -0.07.
  tray.GetTransform().SetLocalPosition({0.0f, set.trayTop - 0.012f, 0.0f});
  auto& rim = tray.AddComponent<MeshRenderer>();
  rim.SetMesh(MeshBuilder::Cylinder(set.trayRadius, 0.024f, 72));
  rim.SetSharedMaterial(Material::Create(ShaderKind::LitTextured, set.trayRim));
  GameObject& inner = GameObject::Create("TrayInner", &tray.GetTransform());
  // Raised a little so the two upper faces do not coincide and flicker; the smaller radius leaves
  // a 0.14 wide ring of rim showing.
  inner.GetTransform().SetLocalPosition({0.0f, 0.004f, 0.0f});
  auto& plate = inner.AddComponent<MeshRenderer>();
  plate.SetMesh(MeshBuilder::Cylinder(set.trayRadius - 0.14f, 0.024f, 72));
  plate.SetSharedMaterial(Material::Create(ShaderKind::LitTextured, set.tray));
}

void BuildWall(const LocationSet& set, Transform& root) {
  GameObject& wall = GameObject::Create("Wall", &root);
  // As wide as the table, so changing tableHalfWidth also changes how often the wall's picture
  // repeats.
  const float height = set.wallTop - set.wallBottom, width = set.tableHalfWidth * 2.0f;
  wall.GetTransform().SetLocalPosition({0.0f, (set.wallTop + set.wallBottom) * 0.5f, set.wallZ});
  wall.GetTransform().SetLocalEulerAngles(kFacingPlayer);
  auto texture = ui::Pictures::TilingTexture(set.wall);
  auto& renderer = wall.AddComponent<MeshRenderer>();
  // With the defaults u runs from 0 to 3.25 and its middle is 1.625; the shift below is 0.5 -
  // 1.625 = -1.125, which brings the middle to 0.5.
  auto mesh = Upright(width, height, set.wallTile);
  // The picture's middle sits behind the cookie: shift the repeats so u = 0.5 falls on x = 0.
  for (glm::vec2& uv : mesh->uvs) uv.x += 0.5f - 0.5f * width / set.wallTile;
  renderer.SetMesh(mesh);
  // Painted, not lit: the wall shows its picture's own colours.
  renderer.SetSharedMaterial(Material::Create(ShaderKind::UnlitTextured, glm::vec4(1.0f), texture));
}

void BuildDecor(const LocationSet& set, Transform& root, carving::WallpaperObject& wallpaper) {
  // Leaves the wallpaper without an animation, and keeps the count from being zero where it
  // divides below.
  if (set.decorCount <= 0 || set.decorSprite.empty()) return;
  GameObject& path = GameObject::Create("Decorations", &root);
  // On the player's side of the wall, so the decorations are drawn in front of it.
  const float z = set.wallZ - 0.3f;
  GameObject& from = GameObject::Create("PathStart", &path.GetTransform());
  from.GetTransform().SetLocalPosition({set.decorFromX, 0.0f, z});
  GameObject& to = GameObject::Create("PathEnd", &path.GetTransform());
  to.GetTransform().SetLocalPosition({set.decorToX, 0.0f, z});
  carving::AnimationWallpaper animation;
  animation._startTransform.Reset(&from.GetTransform());
  animation._endTransform.Reset(&to.GetTransform());
  animation._speed = set.decorSeconds;
  animation._forward = {1.0f, 0.0f};
  auto mesh = MeshBuilder::Plane(set.decorSize, set.decorSize);
  auto material =
      Material::Create(ShaderKind::Transparent, glm::vec4(1.0f), ui::Pictures::Texture(set.decorSprite));
  material->SetRenderQueue(10);
  // Each decoration gets its own equal slot of the path and lies between 0.1 and 0.9 of it, so
  // they neither bunch up nor sit on the path's ends. With four, the second (i = 1) has t between
  // 1.1 / 4 = 0.275 and 1.9 / 4 = 0.475.
  for (int i = 0; i < set.decorCount; ++i) {
    GameObject& decor = GameObject::Create("Decoration", &path.GetTransform());
    // Spread along the path from the start, each at its own height and a little apart in depth so
    // overlapping ones never flicker.
    const float t = (static_cast<float>(i) + Between(0.1f, 0.9f, i, 1)) / static_cast<float>(set.decorCount);
    const float x = set.decorFromX + (set.decorToX - set.decorFromX) * t;
    const float y = Between(set.decorHeight.x, set.decorHeight.y, i, 2);
    decor.GetTransform().SetLocalPosition({x, y, z - 0.02f * static_cast<float>(i)});
    decor.GetTransform().SetLocalEulerAngles(kFacingPlayer +
                                             glm::vec3(0.0f, Between(-20.0f, 20.0f, i, 3), 0.0f));
    const float scale = Between(0.75f, 1.15f, i, 4);
    decor.GetTransform().SetLocalScale(glm::vec3(scale));
    auto& renderer = decor.AddComponent<MeshRenderer>();
    // Mesh and material are shared by the whole set; the decorations differ only through their
    // transforms.
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterial(material);
    animation._fallTransforms.emplace_back(&decor.GetTransform());
  }
  // Moved in once all the transforms are listed; `animation` must not be used after this.
  wallpaper._animations.push_back(std::move(animation));
}

GameObject& BuildLocation(const std::string& id, Transform* parent) {
  GameObject& root = GameObject::Create("Location_" + id, parent);
  auto& wallpaper = root.AddComponent<carving::WallpaperObject>();
  // If loading fails, the caller still gets a valid root, with an empty WallpaperObject and no
  // scenery.
  if (auto set = LocationSet::Load(id)) {
    BuildTable(*set, root.GetTransform());
    BuildWall(*set, root.GetTransform());
    BuildDecor(*set, root.GetTransform(), wallpaper);
  }
  return root;
}

}  // namespace

std::vector<std::string> LocationSetIds() {
  std::vector<std::string> ids;
  // With an error code, a missing locations folder gives an empty list instead of an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(FileSystem::ContentDir() / "locations", ec))
    if (entry.is_directory(ec) && FileSystem::Exists(entry.path() / "set.json"))
      ids.push_back(entry.path().filename().string());
  // Directory order is unspecified; sorting makes the order of ids and registrations repeatable.
  std::sort(ids.begin(), ids.end());
  return ids;
}

int RegisterLocationTemplates() {
  const auto ids = LocationSetIds();
  for (const std::string& id : ids)
    Templates::Register("locations/" + id,
                        [id](Transform* parent) -> GameObject& { return BuildLocation(id, parent); });
  if (ids.empty()) Log::Error("No locations found in " + (FileSystem::ContentDir() / "locations").string());
  return static_cast<int>(ids.size());
}

}  // namespace hc::app
