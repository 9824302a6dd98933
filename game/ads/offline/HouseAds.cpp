/*
 * Keeps the fixed list of house ads and turns an entry into what the ad views draw: sprites,
 * translated text and the font order of the current language. Picture and Icon both go through
 * LoadArt, so they share one texture per ad.
 */
#include "game/ads/offline/HouseAds.h"

#include <map>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"

namespace hc::ads::offline {
namespace {

std::shared_ptr<engine::Texture> LoadArt(const std::string& name) {
  // Kept for the run: the same few pictures come back with every ad.
  static std::map<std::string, std::shared_ptr<engine::Texture>> cache;
  static std::map<std::string, bool> failed;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  // Looking up a new name adds a false entry, which lets the load go on. A true one means an
  // earlier try failed, so the file is not tried again and the error is logged once per picture.
  if (failed[name]) return nullptr;
  const auto path = engine::FileSystem::ContentDir() / "ads" / "art" / (name + ".png");
  auto texture = engine::Texture::FromPngInBackground(path);
  if (!texture) {
    failed[name] = true;
    engine::Log::Error("ADS: house ad picture " + path.string() + " could not be read");
    return nullptr;
  }
  cache[name] = texture;
  return texture;
}

}  // namespace

const std::vector<HouseAd>& HouseAds::All() {
  static const std::vector<HouseAd> ads = {
      {"battle", "ads_house_battle_title", "ads_house_battle_body", {0.86f, 0.25f, 0.16f, 1.0f}},
      {"creator", "ads_house_creator_title", "ads_house_creator_body", {0.10f, 0.58f, 0.60f, 1.0f}},
      {"needle", "ads_house_needle_title", "ads_house_needle_body", {0.25f, 0.27f, 0.70f, 1.0f}},
      {"stickers", "ads_house_stickers_title", "ads_house_stickers_body", {0.86f, 0.30f, 0.55f, 1.0f}},
  };
  return ads;
}

const HouseAd& HouseAds::At(int index) {
  const auto& ads = All();
  const int n = static_cast<int>(ads.size());
  // The second remainder brings negative indexes into range: with four ads, -1 % 4 is -1 in C++,
  // and (-1 + 4) % 4 gives 3, the last ad. An index of 5 gives 1.
  return ads[static_cast<std::size_t>(((index % n) + n) % n)];
}

std::shared_ptr<engine::Sprite> HouseAds::Picture(const HouseAd& ad) {
  return engine::Sprite::Create(LoadArt(ad.art), ad.art);
}

std::shared_ptr<engine::Sprite> HouseAds::Icon(const HouseAd& ad) {
  auto texture = LoadArt(ad.art);
  if (!texture) return nullptr;
  const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  // The side is 80% of the shorter edge, centred both ways. A picture of 1000 by 600 gives a side
  // of 480, cut from (260, 60) to (740, 540).
  const float side = std::min(w, h) * 0.8f;
  const engine::UiRect square{{(w - side) * 0.5f, (h - side) * 0.5f}, {(w + side) * 0.5f, (h + side) * 0.5f}};
  return engine::Sprite::Create(texture, square, glm::vec4(0.0f), ad.art + "_icon");
}

std::string HouseAds::Localized(const std::string& key) {
  return localization::ZLocalizationManager::Instance().GetLocalText(key);
}

void HouseAds::UseLanguage(engine::Text& text) {
  text.SetLanguage(localization::ZLocalizationManager::Instance().CurrentLanguage());
}

}  // namespace hc::ads::offline
