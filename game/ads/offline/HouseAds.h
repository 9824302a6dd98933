#pragma once
// The house ads the offline network serves: our own modes and items, each a picture drawn by
// tools/adart, a title and a line of text in the player's language, and an accent colour.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace hc::engine {
class Sprite;
class Text;
}  // namespace hc::engine

namespace hc::ads::offline {

struct HouseAd {
  std::string art;  // content/ads/art/<art>.png
  std::string titleKey;
  std::string bodyKey;
  glm::vec4 accent{1.0f};
};

class HouseAds {
 public:
  static const std::vector<HouseAd>& All();
  // The ad at `index`, wrapping around.
  static const HouseAd& At(int index);
  // The whole picture, or a square cut from its middle; null (logged once) when it can't be read.
  static std::shared_ptr<engine::Sprite> Picture(const HouseAd& ad);
  static std::shared_ptr<engine::Sprite> Icon(const HouseAd& ad);
  static std::string Localized(const std::string& key);
  // The face order of the player's language, so Chinese and Japanese find their glyphs.
  static void UseLanguage(engine::Text& text);
};

}  // namespace hc::ads::offline
