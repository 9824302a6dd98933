/*
 * Builds contact sheets: one scene shows the cookie in each skin, the other shows it in each
 * location. Every entry gets its own small world, 90 units along x from the last, and its own
 * camera drawing into one cell of a grid. One canvas over all the views carries the captions. The
 * entry's index ties these together, since world position, viewport and caption are all computed
 * from it. Entries with missing data are skipped or shown plain, and the rest of the sheet is
 * still built.
 */
#include "app/scenes/ScenerySheets.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/carving/CookieModel.h"
#include "game/carving/CookiePart.h"
#include "game/carving/locations/VisualInformationConfig.h"
#include "game/carving/locations/VisualsConfig.h"
#include "game/carving/locations/WallpaperObject.h"
#include "game/carving/skins/CookieMaterialsConfig.h"
#include "game/carving/skins/CookieSkinsConfig.h"
#include "game/ui/Pictures.h"

namespace hc::app {
namespace {
using namespace hc::engine;

// Must stay well above the cameras' far plane of 60, or a neighbour's set could appear in a cell.
constexpr float kSpacing = 90.0f;  // between two views' worlds, far beyond what a view can see
constexpr const char* kSheetCookie = "cookies/star";

// A view like the main scene's camera, in one cell of the grid.
Camera& CellCamera(int index, SheetGrid grid, const glm::vec3& origin) {
  GameObject& object = GameObject::Create("SheetCamera" + std::to_string(index));
  object.GetTransform().SetPosition(origin + glm::vec3(0.0f, 7.6f, -5.2f));
  object.GetTransform().LookAt(origin + glm::vec3(0.0f, 0.0f, 0.55f));
  Camera& camera = object.AddComponent<Camera>();
  camera.fieldOfView = 58.0f;
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 60.0f;
  camera.backgroundColor = {0.2f, 0.2f, 0.22f, 1.0f};
  const float w = 1.0f / static_cast<float>(grid.columns), h = 1.0f / static_cast<float>(grid.rows);
  // Cells fill row by row: in a grid of 3 by 3, index 4 is column 1, row 1. Its viewport starts at
  // about (0.335, 0.335) and is 0.329 wide and high; the inset of 0.002 on each side leaves a thin
  // gap between views.
  const int column = index % grid.columns, row = index / grid.columns;
  // Row 0 at the top; viewports count from the bottom.
  camera.SetRect({static_cast<float>(column) * w + 0.002f, 1.0f - static_cast<float>(row + 1) * h + 0.002f,
                  w - 0.004f, h - 0.004f});
  // Exactly one camera carries the tag, the one of the first cell.
  if (index == 0) object.SetTag("MainCamera");
  return camera;
}

void Label(Transform& canvas, int index, SheetGrid grid, const std::string& text) {
  // Uses the same cell arithmetic as CellCamera but in canvas units of 720 by 1280, so the two
  // must be changed together. The anchor is the top left corner and y runs negative downward:
  // index 4 of a 3 by 3 grid lands at x = 360, y about -831, which is 22 above the bottom of its
  // cell.
  const float w = 720.0f / static_cast<float>(grid.columns), h = 1280.0f / static_cast<float>(grid.rows);
  const int column = index % grid.columns, row = index / grid.columns;
  Text& label = UiFactory::CreatePlacedText(
      "Label" + std::to_string(index), canvas, {0.0f, 1.0f},
      {static_cast<float>(column) * w + w * 0.5f, -static_cast<float>(row) * h - h + 22.0f}, {w, 36.0f},
      "<b>" + text + "</b>", 22, {1.0f, 1.0f, 1.0f, 1.0f});
  UiFactory::Rect(label).SetPivot({0.5f, 0.5f});
  label.SetRaycastTarget(false);
}

// Returns null after logging when the template is unknown, so callers that use the object test it
// first.
GameObject* Place(const std::string& name, const glm::vec3& origin) {
  GameObject* made = Templates::Instantiate(name, nullptr);
  if (!made) {
    Log::Error("Sheet: no template " + name);
    return nullptr;
  }
  made->GetTransform().SetPosition(origin);
  return made;
}

// Every piece of `cookie` wears its own copy of the material with `texture`.
void Dress(GameObject& cookie, const std::shared_ptr<Texture>& texture) {
  // A cookie without a model, pieces or a material on its first piece is left as it is.
  auto* model = cookie.GetComponent<carving::CookieModel>();
  if (!model || model->PartsObject().empty()) return;
  auto* first = model->PartsObject().front()->GetComponent<MeshRenderer>();
  if (!first || !first->SharedMaterial()) return;
  // One clone serves all pieces of this cookie. Setting the texture on the shared original instead
  // would also repaint other cookies that use it. With a null texture the clone keeps the
  // original's picture.
  auto material = first->SharedMaterial()->Clone();
  if (texture) material->SetTexture(Material::kMainTex, texture);
  for (carving::CookiePart* part : model->PartsObject())
    if (auto* renderer = part->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(material);
}

void SheetLight() {
  GameObject& light = GameObject::Create("Directional Light");
  light.GetTransform().SetEulerAngles({58.0f, -25.0f, 0.0f});
  light.AddComponent<Light>().intensity = 0.9f;
}

}  // namespace

SheetGrid GridFor(int count) {
  // As many columns as rows: on the portrait screen every cell keeps the screen's own shape.
  SheetGrid grid;
  // Seven entries give ceil(2.65) = 3 columns and (7 + 2) / 3 = 3 rows; five give 3 columns and 2
  // rows. The lower bound of 1 avoids dividing by zero when count is 0.
  grid.columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
  grid.rows = std::max(1, (count + grid.columns - 1) / grid.columns);
  return grid;
}

void BuildSkinsSheetScene(Scene&) {
  SheetLight();
  const auto skins = Resources::Load<carving::CookieSkinsConfig>("skins/CookieSkinsConfig");
  const auto materials =
      Resources::Load<carving::CookieMaterialsConfig>(std::string(kSheetCookie) + "_materials");
  // Both configs are needed before any view is made; without them the scene holds only its light.
  if (!skins || !materials) return;
  const int count = static_cast<int>(skins->_cookieSkinsInfos.size());
  const SheetGrid grid = GridFor(count);
  Transform& canvas = UiFactory::CreateCanvas("SheetCanvas", 10).GetTransform();
  for (int i = 0; i < count; ++i) {
    const carving::CookieSkinInfo& skin = skins->_cookieSkinsInfos[static_cast<size_t>(i)];
    const glm::vec3 origin(kSpacing * static_cast<float>(i), 0.0f, 0.0f);
    Camera& camera = CellCamera(i, grid, origin);
    // A flat background for every skin, so the cells differ only in the cookie.
    camera.clearFlags = CameraClear::SolidColor;
    Place("locations/kitchen", origin);
    if (GameObject* cookie = Place(kSheetCookie, origin)) {
      // A skin with no entry among the star's materials passes null on, and its cookie keeps the
      // texture it came with.
      const carving::CookieTexture* texture = materials->_cookieMaterial.Find(skin._typeCookieSkin);
      Dress(*cookie, texture ? ui::Pictures::TilingTexture(texture->_cookieSkinTexture) : nullptr);
    }
    // The caption is what follows the last underscore, so "skin_gold" would read "gold". Without
    // an underscore rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name. An
    // empty name falls back to the index.
    Label(canvas, i, grid,
          skin._keyName.empty() ? std::to_string(i) : skin._keyName.substr(skin._keyName.rfind('_') + 1));
  }
}

void BuildLocationsSheetScene(Scene&) {
  SheetLight();
  const auto locations = Resources::Load<carving::VisualsConfig>("locations/VisualsConfig");
  if (!locations) return;
  const int count = static_cast<int>(locations->_visualConfigDataset.size());
  const SheetGrid grid = GridFor(count);
  Transform& canvas = UiFactory::CreateCanvas("SheetCanvas", 10).GetTransform();
  for (int i = 0; i < count; ++i) {
    const carving::VisualConfigData& visual = locations->_visualConfigDataset[static_cast<size_t>(i)];
    const glm::vec3 origin(kSpacing * static_cast<float>(i), 0.0f, 0.0f);
    Camera& camera = CellCamera(i, grid, origin);
    const auto info = Resources::Load<carving::VisualInformationConfig>(visual._visualInformationConfigPath);
    // The camera already exists, so a location without data leaves its cell empty and uncaptioned
    // while the others keep their places.
    if (!info) continue;
    const auto& data = info->_visualInformationData;
    if (data._skyboxMaterial) {
      // The camera receives its own copy of the sky, independent of the loaded config.
      camera.sky = std::make_shared<SkyMaterial>(data._skyboxMaterial->_sky);
      camera.clearFlags = CameraClear::Sky;
    }
    // The set is placed at its origin before Init runs; a template without a WallpaperObject is
    // simply left standing there.
    if (GameObject* set = Place(data._wallpaperObject, origin))
      if (auto* wallpaper = set->GetComponent<carving::WallpaperObject>()) wallpaper->Init();
    Place(kSheetCookie, origin);
    const std::string& name = data._wallpaperObject;
    // The last part of the path is the caption: "locations/kitchen" reads "kitchen", and a name
    // without a slash stays whole.
    Label(canvas, i, grid, name.substr(name.rfind('/') + 1));
  }
}

}  // namespace hc::app
