#pragma once
#include <filesystem>

namespace hc::tools {

// Writes every UI sprite into `dir` with sprites.json (9-slice borders: left, bottom, right, top).
bool GenerateUiArt(const std::filesystem::path& dir);

}  // namespace hc::tools
