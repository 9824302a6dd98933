/*
 * Reads the cookie material from its nested object, and refuses the config when the root or that
 * object is unusable, leaving the output untouched.
 */
#include "game/carving/skins/CookieMaterialsConfig.h"

#include "engine/core/JsonRead.h"

namespace hc::carving {

void FromJson(const nlohmann::json& j, CookieMaterialsConfig& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("the cookie materials are not an object");
    return;
  }
  const auto it = j.find("_cookieMaterial");
  if (it == j.end() || !it->is_object()) {
    engine::ConfigScope::Refuse("no _cookieMaterial");
    return;
  }
  FromJson(*it, out._cookieMaterial);
}

}  // namespace hc::carving
