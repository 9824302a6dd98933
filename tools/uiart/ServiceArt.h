#pragma once
// The art of the platform-service screens: a honeycomb medal per achievement, its rim metal
// telling how far along the game it is, with an emblem of what earns it; and the review dialog's
// stars, lit and unlit.
#include <filesystem>

namespace hc::tools {

// Writes content/achievements/icons/<name>.png for every achievement and content/review/star_on.png
// and star_off.png under `content`; false when a file could not be written.
bool GenerateServiceArt(const std::filesystem::path& content);

}  // namespace hc::tools
