#pragma once
// The art of the loading screens: the honeycomb logo, its glow and the honey loading bar.
#include <filesystem>

#include <nlohmann/json.hpp>

namespace hc::tools {

// Writes the pictures into `dir` and adds their 9-slice borders to `sheet`; false if one could not
// be written.
bool GenerateLoadingArt(const std::filesystem::path& dir, nlohmann::ordered_json& sheet);

}  // namespace hc::tools
