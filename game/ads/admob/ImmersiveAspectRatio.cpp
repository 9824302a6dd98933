/*
 * Turns an aspect-ratio choice into a width and height pair through a single switch, passing the
 * caller's own pair through for Custom.
 */
#include "game/ads/admob/ImmersiveAspectRatio.h"

namespace hc::ads::admob {

std::pair<int, int> RatioOf(ImmersiveAspectRatio ratio, std::pair<int, int> custom) {
  switch (ratio) {
    case ImmersiveAspectRatio::Custom:
      return custom;
    case ImmersiveAspectRatio::Aspect_1x1:
      return {1, 1};
    case ImmersiveAspectRatio::Aspect_6x5:
      return {6, 5};
    case ImmersiveAspectRatio::Aspect_1x2:
      return {1, 2};
    case ImmersiveAspectRatio::Aspect_32x5:
      return {32, 5};
    case ImmersiveAspectRatio::Aspect_16x5:
      return {16, 5};
    case ImmersiveAspectRatio::Aspect_364x45:
      return {364, 45};
    case ImmersiveAspectRatio::Aspect_4x5:
      return {4, 5};
    case ImmersiveAspectRatio::Aspect_97x25:
      return {97, 25};
    case ImmersiveAspectRatio::Aspect_19x10:
      return {19, 10};
    case ImmersiveAspectRatio::Aspect_39x5:
      return {39, 5};
  }
  // The switch has no default, so a number cast to the enum without a matching case lands here and
  // still yields two positive terms.
  return {11, 10};
}

}  // namespace hc::ads::admob
