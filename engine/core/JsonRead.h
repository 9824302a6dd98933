#pragma once
// Field readers for configuration parsers: a missing field keeps the default it was constructed
// with; a field of the wrong type is logged and also keeps the default. Include from .cpp files.
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hc::engine {

template <class T>
bool ReadField(const nlohmann::json& j, const char* key, T& out) {
  if (!j.is_object()) return false;
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return false;
  // The library turns a float into an integer with a plain cast, undefined beyond the integer's
  // range; such a number is as unusable as a text would be.
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (it->is_number_float()) {
      const double d = it->template get<double>();
      if (!(d > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
            d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0)) {
        Log::Warning(std::string("Config field '") + key + "' is out of range; default kept");
        return false;
      }
    }
  }
  try {
    out = it->template get<T>();
    return true;
  } catch (const nlohmann::json::exception&) {
    Log::Warning(std::string("Config field '") + key + "' has the wrong type; default kept");
    return false;
  }
}

}  // namespace hc::engine
