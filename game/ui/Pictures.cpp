/*
 * Loads pictures by name and shares them through one static cache. Sprite builds on Texture, and
 * Texture looks among the loaded pictures, then among the known failures, and only then goes to
 * the disk. A failed name is remembered, so a file added later is not picked up until Clear.
 */
#include "game/ui/Pictures.h"

#include <map>
#include <set>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace hc::ui {
namespace {

struct Cache {
  std::map<std::string, std::shared_ptr<engine::Texture>> textures;
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
  std::set<std::string> missing;  // logged once each
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::filesystem::path PathOf(const std::string& name) {
  return engine::FileSystem::ContentDir() / (name + ".png");
}

}  // namespace

std::shared_ptr<engine::Texture> Pictures::Texture(const std::string& name) {
  if (name.empty()) return nullptr;
  Cache& cache = TheCache();
  if (auto it = cache.textures.find(name); it != cache.textures.end()) return it->second;
  if (cache.missing.contains(name)) return nullptr;
  // Names come from configuration; one that climbs out of the content folder is refused.
  if (name.find("..") != std::string::npos || !engine::FileSystem::Exists(PathOf(name))) {
    engine::Log::Error("Picture not found: " + name);
    cache.missing.insert(name);
    return nullptr;
  }
  auto texture = engine::Texture::FromPngInBackground(PathOf(name));
  if (!texture) {
    cache.missing.insert(name);
    return nullptr;
  }
  texture->SetName(name);
  cache.textures.emplace(name, texture);
  return texture;
}

std::shared_ptr<engine::Texture> Pictures::TilingTexture(const std::string& name) {
  auto texture = Texture(name);
  // This changes the cached texture itself, so whoever holds the same picture through Texture or
  // Sprite gets the repeating wrap too.
  if (texture) texture->SetWrap(engine::TextureWrap::Repeat);
  return texture;
}

std::shared_ptr<engine::Sprite> Pictures::Sprite(const std::string& name) {
  Cache& cache = TheCache();
  if (auto it = cache.sprites.find(name); it != cache.sprites.end()) return it->second;
  auto texture = Texture(name);
  if (!texture) return nullptr;
  auto sprite = engine::Sprite::Create(texture, name);
  cache.sprites.emplace(name, sprite);
  return sprite;
}

// Leaves the cache alone: asking about an absent picture neither logs an error nor marks it as
// missing.
bool Pictures::Exists(const std::string& name) {
  return !name.empty() && name.find("..") == std::string::npos && engine::FileSystem::Exists(PathOf(name));
}

// Only the cache's own references go; pictures still held elsewhere live on, and the next request
// loads a new copy.
void Pictures::Clear() {
  Cache& cache = TheCache();
  cache.textures.clear();
  cache.sprites.clear();
  cache.missing.clear();
}

}  // namespace hc::ui
