/*
 * Turns a content path into a sprite read from its ".png" file. A failed read is logged and gives
 * null; an empty path gives null without a log line.
 */
#include "game/modes/sticker/StickerPicture.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace hc::modes::sticker {

std::shared_ptr<engine::Sprite> LoadStickerPicture(const std::string& path) {
  if (path.empty()) return nullptr;
  if (auto texture = engine::Texture::FromPng(engine::Resources::PathOf(path, ".png")))
    return engine::Sprite::Create(std::move(texture), path);
  engine::Log::Error("Sticker picture not found: " + engine::Resources::PathOf(path, ".png").string());
  return nullptr;
}

}  // namespace hc::modes::sticker
