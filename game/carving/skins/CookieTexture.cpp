/*
 * Reads one skin-to-texture entry, which needs both a known type and a texture name to be
 * accepted.
 */
#include "game/carving/skins/CookieTexture.h"

#include "engine/core/JsonRead.h"

namespace hc::carving {

bool FromJson(const nlohmann::json& j, CookieTexture& out) {
  if (!j.is_object()) return false;
  int type = -1;
  if (!engine::ReadField(j, "_typeCookieSkin", type) ||
      !profile::IsKnown(static_cast<profile::TypeCookieSkinEnum>(type))) {
    engine::ConfigScope::Warn("a skin texture without a known _typeCookieSkin was left out");
    return false;
  }
  out._typeCookieSkin = static_cast<profile::TypeCookieSkinEnum>(type);
  // The type is already written to `out` by now, so after a false return `out` may be half filled
  // and must not be used.
  if (!engine::ReadField(j, "_cookieSkinTexture", out._cookieSkinTexture) || out._cookieSkinTexture.empty()) {
    engine::ConfigScope::Warn("a skin texture without _cookieSkinTexture was left out");
    return false;
  }
  return true;
}

}  // namespace hc::carving
