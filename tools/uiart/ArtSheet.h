#pragma once
// Where generated sprites go: each PNG into the output folder and its 9-slice border into the
// sprite sheet (sprites.json), plus the colour helpers every piece of art uses.
#include <filesystem>
#include <string>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "tools/uiart/ArtCanvas.h"

namespace hc::tools {

inline glm::vec4 Rgb(int r, int g, int b, float a = 1.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t);

struct ArtSheet {
  std::filesystem::path dir;
  nlohmann::ordered_json sheet = nlohmann::ordered_json::object();
  bool ok = true;
  // Border: left, bottom, right, top in pixels.
  void Save(const std::string& name, const ArtCanvas& art, glm::vec4 border = glm::vec4(0.0f));
};

// The screens' art: popup frames, pill buttons, the close button, the toast pill, icons.
void PaintScreenArt(ArtSheet& out);
// The level screens' art: round buttons and their icons, the multiplier strip, the win star.
void PaintGameScreenArt(ArtSheet& out);
// The battle screens' art: the two portraits, the search glass and the badge between them.
void PaintBattleArt(ArtSheet& out);
// The menu's art: door discs and icons, counters, switches, calendar cards, shop cells and tabs.
void PaintMenuArt(ArtSheet& out);
// The mini-games' art: joystick, tap hint, meter pennants, lamps, jump arrows, video mark, rays.
void PaintMiniGameArt(ArtSheet& out);

}  // namespace hc::tools
