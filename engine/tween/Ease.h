#pragma once
// Easing curves (Robert Penner's set). Each maps progress t in [0, 1] to an eased progress that is
// 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
#include <string_view>

namespace hc::engine {

enum class Ease : unsigned char {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Count
};

// t is clamped to [0, 1].
float EaseValue(Ease ease, float t);
// "Linear", "OutQuad", "InOutBack", ... as configuration assets name them; `fallback` if unknown.
Ease EaseFromName(std::string_view name, Ease fallback = Ease::OutQuad);
std::string_view EaseName(Ease ease);

}  // namespace hc::engine
