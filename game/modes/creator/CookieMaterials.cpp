/*
 * Builds a material the first time a colouring name is asked for and hands out the same one
 * afterwards. The name alone is the key: two colourings with one name share whatever was built
 * first, and a changed colour or texture shows up only after Clear.
 */
#include "game/modes/creator/CookieMaterials.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/ui/Pictures.h"

namespace hc::modes::creator {
namespace {

// Built on first use, so it does not depend on the order in which static objects start.
std::map<std::string, std::shared_ptr<engine::Material>>& Cache() {
  static std::map<std::string, std::shared_ptr<engine::Material>> cache;
  return cache;
}

// A plain colouring is a tint over a neutral sugar grain: over the tan dough picture every
// colour came out brownish (rose looked orange), unlike its swatch.
std::shared_ptr<engine::Texture> NeutralGrain() {
  static std::shared_ptr<engine::Texture> texture = [] {
    const int size = 64;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4));
    std::uint32_t n = 2166136261u;
    for (int i = 0; i < size * size; ++i) {
      n = (n ^ static_cast<std::uint32_t>(i)) * 16777619u;
      // The top five bits of the hash give 0..31, stretched to 0..27: 31 becomes 255, 16 becomes
      // 228 + 13 = 241. The hash has a fixed start, so the grain is the same on each run.
      const auto v = static_cast<std::uint8_t>(228 + static_cast<int>(n >> 27) * 27 / 31);  // 228..255
      std::uint8_t* p = &rgba[static_cast<std::size_t>(i) * 4];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
    auto made = engine::Texture::FromPixels(size, size, std::move(rgba));
    made->SetWrap(engine::TextureWrap::Repeat);
    return made;
  }();
  return texture;
}

}  // namespace

std::shared_ptr<engine::Material> CookieMaterials::Get(const CookieColoring& coloring) {
  // Indexing adds an empty slot for a new name, and the reference writes the finished material
  // straight into the map.
  auto& slot = Cache()[coloring._name];
  if (slot) return slot;
  std::shared_ptr<engine::Texture> texture =
      !coloring._texture.empty() && ui::Pictures::Exists(coloring._texture)
          ? ui::Pictures::TilingTexture(coloring._texture)
          : NeutralGrain();
  slot = engine::Material::Create(engine::ShaderKind::LitTextured, glm::vec4(coloring._color, 1.0f), texture);
  slot->SetName("creator/" + coloring._name);
  // 1 / 5 = 0.2 per unit plus a shift of 0.5 takes -2.5..2.5 across the plate to 0..1 in the
  // picture.
  const float across = 1.0f / (2.0f * kPlateRadius);
  slot->SetColor(engine::Material::kPlanarUv, {across, across, 0.5f, 0.5f});
  return slot;
}

void CookieMaterials::Clear() {
  // Renderers that still hold a material keep it alive; the next Get builds a new one.
  Cache().clear();
}

}  // namespace hc::modes::creator
