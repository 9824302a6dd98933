#pragma once
// Draws the sticker collection's pictures from the cookie figures' masks.
#include <filesystem>

namespace hc::tools {

// Reads content/cookies/<figure>_mask.png, writes content/stickers/sticker_<n>.png and
// content/stickers/StickerConfig.json and StickerLevelConfig.json. False (with a line on stderr) when a file
// fails.
bool GenerateStickerArt(const std::filesystem::path& content);

}  // namespace hc::tools
