#pragma once
// What a location shows: its sky, the template of its scenery (a WallpaperObject) and the picture
// for a scene that has a background image instead. Every part is optional.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/carving/locations/SkyboxMaterial.h"

namespace hc::carving {

struct VisualInformationData {
  std::optional<carving::SkyboxMaterial> _skyboxMaterial;
  std::string _wallpaperObject;           // template name
  std::string _locationBackGroundSprite;  // content name of a PNG

  const std::optional<carving::SkyboxMaterial>& SkyboxMaterial() const { return _skyboxMaterial; }
  const std::string& WallpaperObject() const { return _wallpaperObject; }
  const std::string& LocationBackGroundSprite() const { return _locationBackGroundSprite; }
};

void FromJson(const nlohmann::json& j, VisualInformationData& out);

}  // namespace hc::carving
