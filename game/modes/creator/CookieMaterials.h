#pragma once
// The materials of the colourings, made once per colouring name and shared by every piece that
// wears it, so a recoloured cookie still draws its pieces in one batch per material.
#include <memory>

#include "game/modes/creator/CookieColoring.h"

namespace hc::engine {
class Material;
}

namespace hc::modes::creator {

class CookieMaterials {
 public:
  // Pictures are laid once across a plate of this radius, as the baked cookies lay theirs.
  static constexpr float kPlateRadius = 2.5f;

  static std::shared_ptr<engine::Material> Get(const CookieColoring& coloring);
  static void Clear();
};

}  // namespace hc::modes::creator
