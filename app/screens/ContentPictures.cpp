/*
 * Loads pictures by content path on first request and answers later requests for the same path
 * from a map.
 */
#include "app/screens/ContentPictures.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace hc::app::screens {

std::shared_ptr<engine::Sprite> ContentPictures::Get(const std::string& path) {
  if (path.empty()) return nullptr;
  const auto it = _loaded.find(path);
  if (it != _loaded.end()) return it->second;
  std::shared_ptr<engine::Sprite> sprite;
  if (auto texture = engine::Texture::FromPng(engine::Resources::PathOf(path, ".png")))
    sprite = engine::Sprite::Create(std::move(texture), path);
  else
    engine::Log::Error("Picture not found: " + engine::Resources::PathOf(path, ".png").string());
  // A failed read is stored too, as nullptr, so the next request finds the entry and neither reads
  // nor logs again.
  _loaded[path] = sprite;
  return sprite;
}

}  // namespace hc::app::screens
