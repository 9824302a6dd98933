#pragma once
// A tool as the shop and the prize draws list it: its config, its icons and its weight in the
// random choice of the next unlock. Sprites are PNG names under content/ ("tools/icons/tool1").
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/carving/tools/ToolsConfig.h"

namespace hc::carving {

struct ToolInfo {
  static constexpr float kMaxChance = 1e6f;  // weights beyond lose the small ones to rounding

  carving::ToolsConfig _toolsConfig;
  std::string _toolSprite;
  std::string _toolLockSprite;
  float _chance = 0.0f;

  const carving::ToolsConfig& ToolsConfig() const { return _toolsConfig; }
  const std::string& ToolSprite() const { return _toolSprite; }
  const std::string& ToolLockSprite() const { return _toolLockSprite; }
  float Chance() const { return _chance; }
  profile::TypeToolEnum ToolType() const { return _toolsConfig.TypeTool(); }
};

// "_toolsConfig" names a ToolsConfig asset ("tools/Tool3") or holds one inline. Returns false when
// the referenced asset cannot be loaded, so the caller can leave the entry out.
bool FromJson(const nlohmann::json& j, ToolInfo& out);

}  // namespace hc::carving
