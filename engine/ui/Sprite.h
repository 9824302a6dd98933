#pragma once
// A picture: a rectangle of a texture, with optional 9-slice borders. Pixel coordinates have their
// origin at the texture's bottom left, matching its texture coordinates.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/UiRect.h"

namespace hc::engine {

class Texture;

class Sprite {
 public:
  // The whole texture; nullptr when there is no texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = "");
  // `pixels` is clamped to the texture; borders (left, bottom, right, top) to the rectangle.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, UiRect pixels, glm::vec4 border,
                                        std::string name = "");

  const std::string& Name() const { return _name; }
  Texture* GetTexture() const { return _texture.get(); }
  const std::shared_ptr<Texture>& SharedTexture() const { return _texture; }
  UiRect PixelRect() const { return _pixels; }
  glm::vec2 Size() const { return _pixels.Size(); }
  glm::vec4 Border() const { return _border; }
  bool HasBorder() const { return _border != glm::vec4(0.0f); }
  // Texture coordinates of a point given as a fraction of the sprite rectangle.
  glm::vec2 UvAt(glm::vec2 fraction) const;

 private:
  std::shared_ptr<Texture> _texture;
  UiRect _pixels;
  glm::vec4 _border{0.0f};
  std::string _name;
};

}  // namespace hc::engine
