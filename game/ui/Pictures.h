#pragma once
// Pictures by content name ("skins/chocolate_icon" reads content/skins/chocolate_icon.png), kept
// once loaded: skin textures for the cookie's material and the pictures of the reward screens,
// which are too large and too many to sit in the interface atlas. A missing picture is logged
// once and gives nullptr.
#include <memory>
#include <string>

namespace hc::engine {
class Sprite;
class Texture;
}  // namespace hc::engine

namespace hc::ui {

class Pictures {
 public:
  static std::shared_ptr<engine::Texture> Texture(const std::string& name);
  // The same texture, set to repeat: for surfaces that tile (skins, tables).
  static std::shared_ptr<engine::Texture> TilingTexture(const std::string& name);
  static std::shared_ptr<engine::Sprite> Sprite(const std::string& name);
  static bool Exists(const std::string& name);
  // Forgets every picture (tests that swap the content folder).
  static void Clear();
};

}  // namespace hc::ui
