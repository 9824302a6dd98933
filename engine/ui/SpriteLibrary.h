#pragma once
// The interface art by name ("panel", "button", "coin", ...). Every picture listed in
// content/ui/sprites.json is packed, on first use, into one atlas texture, so a whole screen of
// panels, buttons and icons draws from a single texture (plus the glyph atlas) and batches into
// one draw call. Unknown names are logged and give nullptr.
#include <map>
#include <memory>
#include <string>

namespace hc::engine {

class Sprite;
class Texture;

class SpriteLibrary {
 public:
  static std::shared_ptr<Sprite> Get(const std::string& name);
  static bool Has(const std::string& name);
  static std::shared_ptr<Texture> AtlasTexture();
  // Forgets the atlas (tests that swap the content folder).
  static void Clear();

 private:
  static void EnsureLoaded();
};

}  // namespace hc::engine
