/*
 * Reads a tool's type and template name from JSON, accepting the type as a number or a name.
 */
#include "game/carving/tools/ToolsConfig.h"

#include <string>

#include "engine/core/JsonRead.h"

namespace hc::carving {
namespace {
constexpr int kToolCount = 15;
}

bool ParseTypeTool(const std::string& text, profile::TypeToolEnum& out) {
  for (int i = 0; i < kToolCount; ++i) {
    // Names count from 1 and enum values from 0, so "Tool7" matches at i = 6. The whole text must
    // match: "Tool07" fails.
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
    // An integer outside 0 to 14 leaves the type unchanged and skips the warning below, which
    // covers other JSON types and unknown names.
    int value = 0;
    if (it->is_number_integer() && engine::ReadRanged(j, "_typeTool", value, 0, kToolCount - 1))
      out._typeTool = static_cast<profile::TypeToolEnum>(value);
    else if (!it->is_number_integer() &&
             (!it->is_string() || !ParseTypeTool(it->get<std::string>(), out._typeTool)))
      engine::ConfigScope::Warn("field '_typeTool' = " + it->dump() + " is not a tool; default kept");
  }
  engine::ReadField(j, "_needleTool", out._needleTool);
}

}  // namespace hc::carving
