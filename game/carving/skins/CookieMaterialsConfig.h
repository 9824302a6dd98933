#pragma once
// The skin materials of one cookie model, loaded by the path the model names
// ("cookies/circle_materials").
#include <nlohmann/json_fwd.hpp>

#include "game/carving/skins/CookieMaterial.h"

namespace hc::carving {

struct CookieMaterialsConfig {
  carving::CookieMaterial _cookieMaterial;

  const carving::CookieMaterial& CookieMaterial() const { return _cookieMaterial; }
};

void FromJson(const nlohmann::json& j, CookieMaterialsConfig& out);

}  // namespace hc::carving
