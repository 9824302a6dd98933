/*
 * Builds sprites as clamped pixel rectangles sharing ownership of a texture, and maps points
 * inside them to texture coordinates. The short form of Create passes the full texture rectangle
 * with no borders to the longer one.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace hc::engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
  if (!texture) return nullptr;
  // The size must be read before the texture is moved into the call below.
  const glm::vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  return Create(std::move(texture), UiRect{{0.0f, 0.0f}, size}, glm::vec4(0.0f), std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, UiRect pixels, glm::vec4 border,
                                       std::string name) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  const glm::vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  sprite->_pixels = pixels.Intersect({{0.0f, 0.0f}, size});
  const glm::vec2 s = sprite->_pixels.Size();
  sprite->_border = glm::clamp(border, glm::vec4(0.0f), glm::vec4(s.x, s.y, s.x, s.y));
  sprite->_texture = std::move(texture);
  sprite->_name = std::move(name);
  return sprite;
}

glm::vec2 Sprite::UvAt(glm::vec2 fraction) const {
  if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0) return fraction;
  const glm::vec2 size(static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height()));
  // A sprite spanning pixels 64 to 128 of a 256-wide texture maps fraction 0.5 to 96 / 256 =
  // 0.375.
  return (_pixels.min + _pixels.Size() * fraction) / size;
}

}  // namespace hc::engine
