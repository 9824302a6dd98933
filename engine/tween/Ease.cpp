/*
 * Turns linear progress into eased progress with one closed formula per curve, and converts curves
 * to and from their names through a table indexed by the enum. EaseValue settles the end points
 * first, then picks the formula; the bounce family shares one helper, and InOutExpo calls back
 * into EaseValue for each half. Nothing keeps state, so calls may come in any order.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace hc::engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas, each touching 1 where it meets the next. This works because n is d squared, so
// changing one constant alone opens a jump. At t = 0.5 the second arc applies: t becomes about
// -0.045, giving 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Order must match the Ease enum, since both lookups convert by index. A missing entry still
// compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<int>(Ease::Count)> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

float EaseValue(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also catches NaN
  // From here t lies strictly between 0 and 1, which keeps the circular curves' square roots from
  // going negative.
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      // Both halves meet at 0.5. At t = 0.75 the second gives 1 - 0.5^2 / 2 = 0.875.
      return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    // The exponential curves never reach their ends on their own (2^-10 short); the clamps above
    // pin t = 0 and t = 1, and the offsets here make them meet those ends without a jump.
    case Ease::InExpo:
      return (std::pow(2.0f, 10.0f * t - 10.0f) - 0.0009765625f) / (1.0f - 0.0009765625f);
    case Ease::OutExpo:
      return (1.0f - std::pow(2.0f, -10.0f * t)) / (1.0f - 0.0009765625f);
    case Ease::InOutExpo:
      // At t = 0.5 the second half passes 0, which the clamp returns as 0, so the join is exactly
      // 0.5.
      return t < 0.5f ? EaseValue(Ease::InExpo, 2.0f * t) / 2.0f
                      : 0.5f + EaseValue(Ease::OutExpo, 2.0f * t - 1.0f) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
      // The phase puts the sine at -90 degrees when t = 1, so the curve lands on 1.
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
      constexpr float c = 2.0f * kPi / 4.5f;
      return t < 0.5f
                 ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                 : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
    }
    case Ease::InBack:
      // Dips to about -0.1 near t = 0.42, so callers must accept values outside [0, 1].
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      // The larger factor makes up for halving the output, keeping the overshoot near 0.1.
      constexpr float c = kBack * 1.525f;
      return t < 0.5f
                 ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                 : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    // Count, like a value outside the enum, falls back to linear.
    case Ease::Count:
      break;
  }
  return t;
}

Ease EaseFromName(std::string_view name, Ease fallback) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const std::string_view n = kNames[i];
    // Sizes are compared first because std::equal reads as many characters from name as n has.
    // Case is ignored, so "outquad" matches, but spaces are not trimmed.
    if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return static_cast<Ease>(i);
  }
  return fallback;
}

std::string_view EaseName(Ease ease) {
  const auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace hc::engine
