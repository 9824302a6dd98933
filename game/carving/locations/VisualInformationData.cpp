/*
 * Reads a location's sky, scenery template and picture from JSON, each independently.
 */
#include "game/carving/locations/VisualInformationData.h"

#include "engine/core/JsonRead.h"

namespace hc::carving {

void FromJson(const nlohmann::json& j, VisualInformationData& out) {
  if (!j.is_object()) return;
  if (const auto it = j.find("_skyboxMaterial"); it != j.end() && it->is_object()) {
    // Parsed into a fresh object, so a sky given here replaces the earlier one whole.
    carving::SkyboxMaterial sky;
    FromJson(*it, sky);
    out._skyboxMaterial = sky;
  }
  engine::ReadField(j, "_wallpaperObject", out._wallpaperObject);
  engine::ReadField(j, "_locationBackGroundSprite", out._locationBackGroundSprite);
}

}  // namespace hc::carving
