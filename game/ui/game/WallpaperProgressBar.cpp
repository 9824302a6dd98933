/*
 * Fills the strip toward the next location; a `steps` of 0 or less leaves the length to the bar's
 * own one-argument SetBarStep, and parts that aren't set are skipped.
 */
#include "game/ui/game/WallpaperProgressBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/game/ItemBarController.h"

namespace hc::ui {

void WallpaperProgressBar::Init(std::shared_ptr<engine::Sprite> currentLocationSprite,
                                std::shared_ptr<engine::Sprite> nextLocationSprite, int countEndToUnlock,
                                int steps) {
  if (ItemBarController* bar = _itemBarController.Get()) {
    if (steps > 0)
      bar->SetBarStep(countEndToUnlock, steps);
    else
      bar->SetBarStep(countEndToUnlock);
  }
  if (engine::Image* image = _currentStep.Get()) image->SetSprite(std::move(currentLocationSprite));
  if (engine::Image* image = _nextStep.Get()) image->SetSprite(std::move(nextLocationSprite));
}

}  // namespace hc::ui
