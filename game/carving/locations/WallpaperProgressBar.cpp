/*
 * Fills the strip from two picture names and a win count, skipping any part whose handle is empty,
 * and makes it visible again after an earlier SetTransparent(true).
 */
#include "game/carving/locations/WallpaperProgressBar.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/carving/locations/ItemBarController.h"
#include "game/ui/Pictures.h"

namespace hc::carving {

void WallpaperProgressBar::Init(const std::string& currentLocationSprite,
                                const std::string& nextLocationSprite, int countEndToUnlock, int steps) {
  if (ItemBarController* bar = _itemBarController.Get()) {
    // With 3 wins of 5 the bar gets both numbers; with steps at 0 or below it gets only the 3.
    if (steps > 0)
      bar->SetBarStep(countEndToUnlock, steps);
    else
      bar->SetBarStep(countEndToUnlock);
  }
  if (engine::Image* image = _currentStep.Get())
    image->SetSprite(ui::Pictures::Sprite(currentLocationSprite));
  if (engine::Image* image = _nextStep.Get()) image->SetSprite(ui::Pictures::Sprite(nextLocationSprite));
  SetTransparent(false);
}

void WallpaperProgressBar::SetTransparent(bool transparent) {
  if (engine::CanvasGroup* group = _group.Get()) group->SetAlpha(transparent ? 0.0f : 1.0f);
}

}  // namespace hc::carving
