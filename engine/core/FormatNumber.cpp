#include "engine/core/FormatNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/FloatFormat.h"

namespace hc::engine {

std::string FormatNumber(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // The first precision that reads back is the shortest spelling; seventeen digits always do. A
  // search with printf rather than to_chars, which not every standard library has for doubles.
  char text[48];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string FormatNumber(float value) {
  return ShortestFloatText(value);
}

}  // namespace hc::engine
