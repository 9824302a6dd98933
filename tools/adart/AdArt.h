#pragma once
#include <filesystem>

namespace hc::tools {

// Writes the house-ad pictures into `dir`: one wide header per advertised mode or item.
bool GenerateAdArt(const std::filesystem::path& dir);

}  // namespace hc::tools
