#include "engine/core/FloatFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// libstdc++ announces float to_chars with the feature macro; libc++ 13 deletes the overloads.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define HC_FLOAT_TO_CHARS 1
#else
#define HC_FLOAT_TO_CHARS 0
#endif

namespace hc::engine {
namespace {

const char* NonFinite(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return nullptr;
}

}  // namespace

// %.*g rounds correctly, so the first precision that reads back is the closest spelling of that
// length; nine significant digits always read back.
std::string ShortestFloatTextBySearch(float value) {
  if (const char* text = NonFinite(value)) return text;
  char buf[48];
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
    if (std::strtof(buf, nullptr) == value) break;
  }
  return buf;
}

std::string ShortestFloatText(float value) {
#if HC_FLOAT_TO_CHARS
  if (const char* text = NonFinite(value)) return text;
  char buf[48];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return std::string(buf, end);
#else
  return ShortestFloatTextBySearch(value);
#endif
}

double ShortestFloatAsDouble(float value) {
  if (NonFinite(value)) return static_cast<double>(value);
  const std::string text = ShortestFloatText(value);
#if HC_FLOAT_TO_CHARS
  double d = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
#else
  return std::strtod(text.c_str(), nullptr);
#endif
}

}  // namespace hc::engine
