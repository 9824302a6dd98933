#pragma once
// The game screen's strip toward the next location: the current location's picture, the steps,
// and the next location's picture.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Image;
class Sprite;
}  // namespace hc::engine

namespace hc::ui {

class ItemBarController;

class WallpaperProgressBar : public engine::Component {
 public:
  // `countEndToUnlock` is the wins so far; `steps` the wins the next location needs (0: the
  // strip's whole length).
  void Init(std::shared_ptr<engine::Sprite> currentLocationSprite,
            std::shared_ptr<engine::Sprite> nextLocationSprite, int countEndToUnlock, int steps = 0);

  engine::Handle<ItemBarController> _itemBarController;
  engine::Handle<engine::Image> _currentStep;
  engine::Handle<engine::Image> _nextStep;
};

}  // namespace hc::ui
