#pragma once
// Field readers for configuration parsers: a missing field keeps the default it was constructed
// with; a field of the wrong type is logged and also keeps the default. Include from .cpp files.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hc::engine {

template <class T>
bool ReadField(const nlohmann::json& j, const char* key, T& out) {
  if (!j.is_object()) return false;
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return false;
  try {
    out = it->template get<T>();
    return true;
  } catch (const nlohmann::json::exception&) {
    Log::Warning(std::string("Config field '") + key + "' has the wrong type; default kept");
    return false;
  }
}

}  // namespace hc::engine
