#include "game/modes/creator/CookieMaterials.h"

#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/ui/Pictures.h"

namespace hc::modes::creator {
namespace {

std::map<std::string, std::shared_ptr<engine::Material>>& Cache() {
  static std::map<std::string, std::shared_ptr<engine::Material>> cache;
  return cache;
}

constexpr const char* kDough = "skins/default";

}  // namespace

std::shared_ptr<engine::Material> CookieMaterials::Get(const CookieColoring& coloring) {
  auto& slot = Cache()[coloring._name];
  if (slot) return slot;
  const std::string picture = coloring._texture.empty() ? kDough : coloring._texture;
  std::shared_ptr<engine::Texture> texture =
      ui::Pictures::Exists(picture) ? ui::Pictures::TilingTexture(picture) : nullptr;
  slot = engine::Material::Create(engine::ShaderKind::LitTextured, glm::vec4(coloring._color, 1.0f), texture);
  slot->SetName("creator/" + coloring._name);
  const float across = 1.0f / (2.0f * kPlateRadius);
  slot->SetColor(engine::Material::kPlanarUv, {across, across, 0.5f, 0.5f});
  return slot;
}

void CookieMaterials::Clear() {
  Cache().clear();
}

}  // namespace hc::modes::creator
