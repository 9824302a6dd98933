#pragma once
// The aspect ratios the network can fill an in-game display ad with.
#include <utility>

namespace hc::ads::admob {

enum class ImmersiveAspectRatio : int {
  Custom = 0,
  Aspect_1x1 = 1,
  Aspect_6x5 = 2,
  Aspect_1x2 = 3,
  Aspect_32x5 = 4,
  Aspect_16x5 = 5,
  Aspect_364x45 = 6,
  Aspect_4x5 = 7,
  Aspect_97x25 = 8,
  Aspect_19x10 = 9,
  Aspect_39x5 = 10,
};

// Width and height asked of the network; `custom` for Custom, 11 : 10 for a value outside the list.
std::pair<int, int> RatioOf(ImmersiveAspectRatio ratio, std::pair<int, int> custom);

}  // namespace hc::ads::admob
