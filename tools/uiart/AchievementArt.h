#pragma once
// The achievement icons: a honeycomb medal per achievement, its rim metal telling how far along the
// game it is, with an emblem of what earns it.
#include <filesystem>

namespace hc::tools {

// Writes <name>.png into `dir` for every achievement; false when a file could not be written.
bool GenerateAchievementIcons(const std::filesystem::path& dir);

}  // namespace hc::tools
