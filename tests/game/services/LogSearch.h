#pragma once
// Whether a captured line of that level holds `part`: for lines that carry a path or a time.
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace hc::testing {

inline bool LoggedContaining(const engine::LogCapture& logs, engine::LogLevel level, std::string_view part) {
  for (const auto& e : logs.Entries())
    if (e.level == level && e.text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace hc::testing
