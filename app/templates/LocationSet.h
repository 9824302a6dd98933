#pragma once
// A location's scenery as the art tool describes it (content/locations/<id>/set.json): the table's
// and the wall's pictures and where they stand, the tray's colours, the drifting decorations.
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace hc::app {

struct LocationSet {
  std::string table;  // content names of PNGs
  std::string wall;
  glm::vec4 tray{0.42f, 0.27f, 0.17f, 1.0f};
  glm::vec4 trayRim{0.55f, 0.36f, 0.22f, 1.0f};

  float tableTop = -0.07f;
  float tableNear = -14.0f, tableFar = 4.8f;
  float tableHalfWidth = 26.0f;
  float tableTile = 4.0f;
  float wallZ = 4.8f, wallBottom = -0.2f, wallTop = 4.2f;
  float wallTile = 16.0f;
  float trayRadius = 2.85f, trayTop = -0.045f;

  std::string decorSprite;
  int decorCount = 0;
  float decorSize = 0.5f;
  glm::vec2 decorSeconds{9.0f, 14.0f};
  glm::vec2 decorHeight{1.0f, 3.0f};
  float decorFromX = -13.0f, decorToX = 13.0f;

  // content/locations/<id>/set.json; nullopt (logged, naming the file) when missing or broken.
  static std::optional<LocationSet> Load(const std::string& id);
};

void FromJson(const nlohmann::json& j, LocationSet& out);

}  // namespace hc::app
