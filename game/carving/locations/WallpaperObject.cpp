/*
 * Starts the scenery by initialising its animations in list order.
 */
#include "game/carving/locations/WallpaperObject.h"

namespace hc::carving {

void WallpaperObject::Init() {
  for (AnimationWallpaper& animation : _animations) animation.Init();
}

}  // namespace hc::carving
