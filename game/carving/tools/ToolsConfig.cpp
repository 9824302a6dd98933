#include "game/carving/tools/ToolsConfig.h"

#include <string>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace hc::carving {
namespace {
constexpr int kToolCount = 15;
}

bool ParseTypeTool(const std::string& text, profile::TypeToolEnum& out) {
  for (int i = 0; i < kToolCount; ++i) {
    if (text == "Tool" + std::to_string(i + 1)) {
      out = static_cast<profile::TypeToolEnum>(i);
      return true;
    }
  }
  return false;
}

void FromJson(const nlohmann::json& j, ToolsConfig& out) {
  if (!j.is_object()) return;
  auto it = j.find("_typeTool");
  if (it != j.end()) {
    if (it->is_number_integer()) {
      const int value = it->get<int>();
      if (value >= 0 && value < kToolCount)
        out._typeTool = static_cast<profile::TypeToolEnum>(value);
      else
        engine::Log::Warning("ToolsConfig: _typeTool " + std::to_string(value) +
                             " is not a tool; default kept");
    } else if (!it->is_string() || !ParseTypeTool(it->get<std::string>(), out._typeTool)) {
      engine::Log::Warning("ToolsConfig: _typeTool is not a tool; default kept");
    }
  }
  engine::ReadField(j, "_needleTool", out._needleTool);
}

}  // namespace hc::carving
