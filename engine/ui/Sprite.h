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

  const std::string& Name() const { return name_; }
  Texture* GetTexture() const { return texture_.get(); }
  const std::shared_ptr<Texture>& SharedTexture() const { return texture_; }
  UiRect PixelRect() const { return pixels_; }
  glm::vec2 Size() const { return pixels_.Size(); }
  glm::vec4 Border() const { return border_; }
  bool HasBorder() const { return border_ != glm::vec4(0.0f); }
  // Texture coordinates of a point given as a fraction of the sprite rectangle.
  glm::vec2 UvAt(glm::vec2 fraction) const;

 private:
  std::shared_ptr<Texture> texture_;
  UiRect pixels_;
  glm::vec4 border_{0.0f};
  std::string name_;
};

}  // namespace hc::engine
