#pragma once
// The root of a location's scenery: starts its drifting decorations when the location is shown.
#include <vector>

#include "engine/core/Component.h"
#include "game/carving/locations/AnimationWallpaper.h"

namespace hc::carving {

class WallpaperObject : public engine::Component {
 public:
  std::vector<AnimationWallpaper> _animations;

  virtual void Init();
};

}  // namespace hc::carving
