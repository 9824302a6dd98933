#pragma once
// What the shop sells and shows, as the owner reads it from the tool, skin and location
// configurations: each page's items in order with their pictures (content names), and the prices
// of a random tool.
#include <string>
#include <vector>

namespace hc::ui {

struct ShopCatalogue {
  struct Entry {
    int id = -1;
    std::string unlockSprite;
    std::string lockSprite;
  };

  std::vector<Entry> tools;
  std::vector<Entry> specialTools;
  std::vector<Entry> skins;
  std::vector<Entry> wallpapers;
  // Without a skin configuration the cookie page is not offered (no location records: no
  // wallpaper page).
  bool hasSkinConfig = true;
  int costUnlockTool = 0;
  int costUnlockSpecialTool = 0;
  int costUnlockAdsTool = 1;
  // The run's switch: no video buttons at all.
  bool disableAds = false;
};

}  // namespace hc::ui
