#pragma once
// Float to integer without undefined behaviour: a float outside the target's range converts to
// nothing in particular (on x86 a huge reward came out as INT_MIN), so configuration values and
// sums over them go through here. Truncates toward zero like static_cast; NaN gives 0; values past
// either end give that end.
#include <concepts>
#include <limits>

namespace hc::engine {

template <std::integral Int, std::floating_point Float>
constexpr Int SaturatingCast(Float value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;  // NaN
  // Both bounds are powers of two (or zero), so they are exact in any floating type: the lowest
  // value itself and one past the highest.
  constexpr Float lowest = static_cast<Float>(Limits::min());
  constexpr Float pastHighest = static_cast<Float>(Limits::max() / 2 + 1) * Float(2);
  if (value >= pastHighest) return Limits::max();
  if (value <= lowest) return Limits::min();
  return static_cast<Int>(value);
}

}  // namespace hc::engine
