#pragma once
// One needle tool: its type and the template of its model (the model's tip carries the NeedleTool).
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/TypeToolEnum.h"

namespace hc::carving {

struct ToolsConfig {
  profile::TypeToolEnum _typeTool = profile::TypeToolEnum::Tool1;
  std::string _needleTool;  // template name

  profile::TypeToolEnum TypeTool() const { return _typeTool; }
  const std::string& NeedleTool() const { return _needleTool; }
};

// "_typeTool" may be the enum's number or its name ("Tool7"); anything else keeps the default.
void FromJson(const nlohmann::json& j, ToolsConfig& out);

// Name to type for "Tool1".."Tool15"; false for anything else.
bool ParseTypeTool(const std::string& text, profile::TypeToolEnum& out);

}  // namespace hc::carving
