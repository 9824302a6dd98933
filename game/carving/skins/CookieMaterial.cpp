/*
 * Reads a cookie model's base material name and skin textures from JSON, and finds a texture by
 * skin with a scan from the front.
 */
#include "game/carving/skins/CookieMaterial.h"

#include "engine/core/JsonRead.h"

namespace hc::carving {

const CookieTexture* CookieMaterial::Find(profile::TypeCookieSkinEnum type) const {
  for (const CookieTexture& texture : _cookieTextures)
    if (texture._typeCookieSkin == type) return &texture;
  return nullptr;
}

void FromJson(const nlohmann::json& j, CookieMaterial& out) {
  if (!j.is_object()) return;
  engine::ReadField(j, "_cookieBaseMaterial", out._cookieBaseMaterial);
  const auto it = j.find("_cookieTextures");
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) {
    engine::ConfigScope::Warn("_cookieTextures is not a list; default kept");
    return;
  }
  // Built aside, then moved in whole: a list in the JSON replaces the default rather than adding
  // to it, and an empty one clears it.
  std::vector<CookieTexture> list;
  for (const auto& entry : *it) {
    CookieTexture texture;
    if (FromJson(entry, texture)) list.push_back(std::move(texture));
  }
  out._cookieTextures = std::move(list);
}

}  // namespace hc::carving
