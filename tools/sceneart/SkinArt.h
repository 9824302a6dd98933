#pragma once
// The cookie skins: each a tileable surface that is laid once across a cookie's plate, an icon of
// a cookie wearing it and the picture shown while it is locked.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "tools/sceneart/Picture.h"

namespace hc::tools {

struct SkinDef {
  int type = 0;    // TypeCookieSkinEnum
  std::string id;  // file stem under content/skins
  float chance = 20.0f;
  std::function<glm::vec4(glm::vec2 uv)> surface;
};

std::vector<SkinDef> AllSkins();

// The shades the game multiplies a skin by: plain dough, the pressed figure and the groove of its
// outline (they must match the cookie templates so the icons show what the table shows).
glm::vec4 DoughTint();
glm::vec4 FigureTint();
glm::vec4 GrooveTint();

Picture SkinTexture(const SkinDef& skin, int size);
// A round honeycomb cookie with a pressed star, wearing `texture`.
Picture SkinIcon(const Picture& texture, int size);
// The same cookie as a dark silhouette under a padlock.
Picture SkinLocked(const Picture& texture, int size);

}  // namespace hc::tools
