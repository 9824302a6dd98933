#pragma once
// Where a location's scenery is described: the resource path of its VisualInformationConfig.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/TypeVisualEnum.h"

namespace hc::carving {

struct VisualConfigData {
  profile::TypeVisualEnum _typeVisual = profile::TypeVisualEnum::Visual1;
  std::string _visualInformationConfigPath;

  profile::TypeVisualEnum TypeVisual() const { return _typeVisual; }
  const std::string& VisualInformationConfigPath() const { return _visualInformationConfigPath; }
};

// Reads "_typeVisual" as a location a scene can show (any member but Default); false (logged)
// when it is missing or no such location.
bool ReadTypeVisual(const nlohmann::json& j, profile::TypeVisualEnum& out);

bool FromJson(const nlohmann::json& j, VisualConfigData& out);

}  // namespace hc::carving
