/*
 * Picks the tallest banner height in screen pixels, then converts it once to canvas units.
 * CanvasOf walks up the hierarchy, starting at the component's own object, to find a canvas whose
 * reference height can serve that conversion.
 */
#include "game/ads/BannerLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsService.h"
#include "game/ads/AdsStaticData.h"
#include "game/ads/BannerConfig.h"
#include "game/ads/BannerHeight.h"

namespace hc::ads {

float BannerLayout::HeightUnits(float requested, const BannerConfig& config, const AdsService* service,
                                const engine::Canvas* canvas) {
  if (AdsStaticData::AdsDisabled()) return 0.0f;
  const float pixelDefault = BannerHeight::PixelDefault(config.DefaultBannerDpi, engine::Application::Dpi());
  float pixels = pixelDefault;
  if (service) {
    const float reported = service->AdBannerHeight();
    // NaN makes comparisons false, so std::max would depend on list order; such a value counts as
    // 0 instead.
    pixels = std::max({std::isfinite(requested) ? requested : 0.0f, pixelDefault,
                       std::isfinite(reported) ? reported : 0.0f});
  }
  const float canvasPixels = static_cast<float>(engine::Application::ScreenHeight());
  const float reference = canvas ? canvas->ReferenceResolution().y : engine::Canvas::kReferenceHeight;
  // For example, 50 units at 320 dpi are 100 pixels; on a 2000-pixel screen with reference height
  // 1000 and multiplier 1.15 that gives 57.5.
  return BannerHeight::ToCanvasUnits(pixels, canvasPixels, reference, config.BackHeightMultiplier);
}

engine::Canvas* BannerLayout::CanvasOf(const engine::Component& component) {
  for (engine::Transform* t = &component.GetTransform(); t; t = t->Parent())
    if (auto* canvas = t->GetGameObject().GetComponent<engine::Canvas>()) return canvas;
  return nullptr;
}

}  // namespace hc::ads
