#pragma once
// A location's scenery as the game builds it (the table, the tray under the cookie, the painted
// wall behind, the decorations drifting in front of it) and the pictures drawn from it.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "tools/sceneart/Picture.h"

namespace hc::tools {

// Where the pieces of every location stand, in world units; the game reads them from set.json.
struct SetGeometry {
  float tableTop = -0.07f;
  float tableNear = -14.0f, tableFar = 4.8f;  // z of the table's edges
  float tableHalfWidth = 26.0f;
  float tableTile = 4.0f;  // world units per repeat of the table's texture
  float wallZ = 4.8f, wallBottom = -0.2f, wallTop = 4.2f;
  float wallTile = 16.0f;  // world units per repeat of the wall's picture
  float trayRadius = 2.85f, trayTop = -0.045f;
  float cookieRadius = 2.5f;
  // The main scene's camera, for the wallpaper picture.
  glm::vec3 cameraPosition{0.0f, 7.6f, -5.2f};
  glm::vec3 cameraTarget{0.0f, 0.0f, 0.55f};
  float fieldOfView = 58.0f;
};

struct DecorDef {
  std::string sprite;                 // decoration picture, one of DecorSpriteNames()
  int count = 6;                      // decorations on the path at once
  float size = 0.5f;                  // world units across
  glm::vec2 seconds{9.0f, 14.0f};     // time for a whole pass, drawn in this range
  glm::vec2 height{1.0f, 3.4f};       // y range in front of the wall
  float fromX = -13.0f, toX = 13.0f;  // the path along X
};

struct LocationDef {
  int type = 0;            // TypeVisualEnum
  std::string id;          // folder under content/locations
  int countToUnlock = -1;  // wins after the previous location; -1: not in the unlock list
  glm::vec4 skyTop, skyHorizon, skyBottom;
  glm::vec4 tray, trayRim;
  glm::vec3 light{1.0f, 0.97f, 0.92f};  // colour of the location's sunlight
  float lightIntensity = 0.9f;
  std::function<glm::vec4(glm::vec2 uv)> table;     // tileable both ways
  std::function<glm::vec4(glm::vec2 uv)> backdrop;  // tileable across (u)
  DecorDef decor;
};

std::vector<LocationDef> AllLocations();
std::vector<std::string> DecorSpriteNames();
Picture DecorSprite(const std::string& name, int size);

Picture TableTexture(const LocationDef& location, int size);
Picture Backdrop(const LocationDef& location, int width, int height);
// The location as the player first sees it, a cookie on its tray, drawn by tracing the scene's
// rays from the game's camera.
Picture Wallpaper(const LocationDef& location, const SetGeometry& set, const Picture& table,
                  const Picture& wall, const Picture& cookie, const Picture& decor, int width, int height);
// Round shop icons cut from the wallpaper: open, and greyed under a padlock.
Picture WallpaperIcon(const Picture& wallpaper, int size, bool locked);

}  // namespace hc::tools
