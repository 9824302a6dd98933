/*
 * Reads one catalogue entry from JSON, taking its tool config from a nested object or from a
 * separately loaded asset.
 */
#include "game/carving/tools/ToolInfo.h"

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace hc::carving {

bool FromJson(const nlohmann::json& j, ToolInfo& out) {
  if (!j.is_object()) return false;
  engine::ReadField(j, "_toolSprite", out._toolSprite);
  engine::ReadField(j, "_toolLockSprite", out._toolLockSprite);
  engine::ReadRanged(j, "_chance", out._chance, 0.0f, ToolInfo::kMaxChance);
  // The icons and weight may already be written to out when a check below fails, so a false result
  // means the caller must discard the entry.
  auto it = j.find("_toolsConfig");
  if (it == j.end() || it->is_null()) {
    engine::Log::Error(engine::ConfigScope::Prefix() + "ToolInfo without _toolsConfig");
    return false;
  }
  if (it->is_object()) {
    FromJson(*it, out._toolsConfig);
    return true;
  }
  if (!it->is_string()) {
    engine::Log::Error(engine::ConfigScope::Prefix() +
                       "ToolInfo: _toolsConfig is neither an asset name nor an object");
    return false;
  }
  auto loaded = engine::Resources::Load<ToolsConfig>(it->get<std::string>());
  if (!loaded) return false;  // Resources has logged which file
  // Copied by value, so the entry does not depend on the loaded asset afterwards.
  out._toolsConfig = *loaded;
  return true;
}

}  // namespace hc::carving
