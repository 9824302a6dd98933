#pragma once
// The configuration the game reads beside the pictures: the skin list and the skin materials of
// every cookie, the prize table of the card bonus, the location list and each location's set.
#include <filesystem>
#include <vector>

#include "tools/sceneart/LocationArt.h"
#include "tools/sceneart/SkinArt.h"

namespace hc::tools {

bool WriteSkinConfigs(const std::filesystem::path& content, const std::vector<SkinDef>& skins);
bool WriteCardConfig(const std::filesystem::path& content);
bool WriteLocationConfigs(const std::filesystem::path& content, const std::vector<LocationDef>& locations,
                          const SetGeometry& set);

}  // namespace hc::tools
