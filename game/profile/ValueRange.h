#pragma once
// The values a stored number may hold. The reader brings a stored value back inside its range and
// the profile operations never leave it, so every file the game writes reads back unchanged.
#include <limits>
#include <type_traits>

namespace hc::profile {

template <class T>
struct ValueRange {
  static_assert(std::is_arithmetic_v<T>);

  T min;
  T max;

  static constexpr ValueRange NonNegative() { return {T{0}, std::numeric_limits<T>::max()}; }

  constexpr bool Contains(T v) const { return v >= min && v <= max; }  // false for NaN
  // NaN has no nearest value; it lands on the bottom.
  constexpr T Clamp(T v) const { return v > max ? max : (v >= min ? v : min); }
  // v + add held inside the range, without ever overflowing on the way.
  constexpr T Add(T v, T add) const {
    if constexpr (std::is_integral_v<T>) {
      T sum{};
      if (__builtin_add_overflow(v, add, &sum)) return add > 0 ? max : min;
      return Clamp(sum);
    } else {
      return Clamp(v + add);
    }
  }
};

}  // namespace hc::profile
