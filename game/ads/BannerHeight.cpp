#include "game/ads/BannerHeight.h"

#include <cfenv>
#include <cmath>

namespace hc::ads {

float BannerHeight::SaneDpi(float dpi) {
  return std::isfinite(dpi) && dpi > 0.0f ? dpi : kBaseDpi;
}

float BannerHeight::PixelDefault(float dp, float dpi) {
  if (!std::isfinite(dp) || dp <= 0.0f) return 0.0f;
  const double pixels = static_cast<double>(dp) * SaneDpi(dpi) / kBaseDpi;
  // nearbyint rounds in the current mode; the default mode is to nearest, halves to even, but a
  // library may have changed it, so set it for the call.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(pixels);
  std::fesetround(mode);
  return static_cast<float>(rounded);
}

float BannerHeight::ToCanvasUnits(float pixels, float canvasPixelHeight, float referenceHeight,
                                  float multiplier) {
  if (!std::isfinite(canvasPixelHeight) || canvasPixelHeight <= 0.0f) return 0.0f;
  if (!std::isfinite(pixels) || pixels <= 0.0f) return 0.0f;
  const float units = pixels / canvasPixelHeight * referenceHeight * multiplier;
  return std::isfinite(units) && units > 0.0f ? units : 0.0f;
}

}  // namespace hc::ads
