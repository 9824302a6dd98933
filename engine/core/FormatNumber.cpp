#include "engine/core/FormatNumber.h"

#include <charconv>
#include <cmath>

namespace hc::engine {

namespace {
template <class T>
std::string Shortest(T value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}
}  // namespace

std::string FormatNumber(double value) {
  return Shortest(value);
}

std::string FormatNumber(float value) {
  return Shortest(value);
}

}  // namespace hc::engine
