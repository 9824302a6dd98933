#pragma once
// The game screen's strip toward the next location: the current location's picture, the steps,
// and the next location's picture.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class CanvasGroup;
class Image;
}  // namespace hc::engine

namespace hc::carving {

class ItemBarController;

class WallpaperProgressBar : public engine::Component {
 public:
  // Pictures are content names; `countEndToUnlock` is the wins so far, `steps` the wins the next
  // location needs (0: the strip's full length).
  void Init(const std::string& currentLocationSprite, const std::string& nextLocationSprite,
            int countEndToUnlock, int steps = 0);
  // Everything is open: the strip stays on screen but shows nothing.
  void SetTransparent(bool transparent);

  engine::Handle<ItemBarController> _itemBarController;
  engine::Handle<engine::Image> _currentStep;
  engine::Handle<engine::Image> _nextStep;
  engine::Handle<engine::CanvasGroup> _group;  // optional: what SetTransparent fades
};

}  // namespace hc::carving
