// sceneart: writes the cookie skins, the locations and the card-bonus cards with their
// configuration into the content folder. Run it after cookiebaker, which makes the cookies whose
// skin materials it lists.
//   sceneart [--content DIR]
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sceneart/CardArt.h"
#include "tools/sceneart/Configs.h"
#include "tools/sceneart/LocationArt.h"
#include "tools/sceneart/SkinArt.h"

namespace fs = std::filesystem;

namespace {

// A failure to create the folder is not reported by itself; it shows up as the failed write that
// follows, which names the path.
bool Save(const hc::tools::Picture& picture, const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (picture.SavePng(path)) return true;
  std::fprintf(stderr, "sceneart: could not write %s\n", path.c_str());
  return false;
}

}  // namespace

// Writes the skins first, then the locations, whose wallpapers need the plain skin's texture, then
// the cards. Returns 0 when everything was written, 1 when a write failed and 2 for bad arguments.
int main(int argc, char** argv) {
  fs::path content = "content";
  fs::path preview;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option without a value fails the i + 1 check and falls through to the usage message, as
    // does an unknown argument.
    if (arg == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (arg == "--preview" && i + 1 < argc) {
      preview = argv[++i];
    } else {
      std::fprintf(stderr, "usage: sceneart [--content DIR] [--preview DIR]\n");
      return 2;
    }
  }
  using namespace hc::tools;
  // The write call stands to the left of `&& ok` throughout, so one failure is remembered without
  // skipping the remaining files.
  bool ok = true;

  const auto skins = AllSkins();
  // Contact sheets for checking the art side by side: the skins' icons over their locked pictures
  // and textures, and the locations' wallpapers with their icons.
  Picture skinSheet(256 * static_cast<int>(skins.size()), 256 * 3, {0.35f, 0.22f, 0.16f, 1.0f});
  // Holds one transparent pixel until the loop reaches the skin with type 0.
  Picture plain(1, 1);
  for (const SkinDef& skin : skins) {
    const Picture texture = SkinTexture(skin, 384);
    if (skin.type == 0) plain = texture;
    ok = Save(texture, content / "skins" / (skin.id + ".png")) && ok;
    const Picture icon = SkinIcon(texture, 256), locked = SkinLocked(texture, 256);
    ok = Save(icon, content / "skins" / (skin.id + "_icon.png")) && ok;
    ok = Save(locked, content / "skins" / (skin.id + "_locked.png")) && ok;
    const float x = 256.0f * static_cast<float>(skin.type);
    skinSheet.Draw(icon, {x, 512.0f});
    skinSheet.Draw(locked, {x, 256.0f});
    // At half scale the 384-pixel texture takes 192 pixels of its 256-pixel cell, leaving a gap
    // between neighbours.
    skinSheet.Draw(texture, {x, 0.0f}, 0.5f);
  }
  ok = WriteSkinConfigs(content, skins) && ok;

  for (const std::string& name : DecorSpriteNames())
    ok = Save(DecorSprite(name, 64), content / "locations" / "decor" / (name + ".png")) && ok;
  // The same geometry goes to the wallpapers and to the location configuration, which keeps the
  // two in agreement.
  const SetGeometry set;
  const auto locations = AllLocations();
  Picture locationSheet(180 * 7, 400 * 2, {0.2f, 0.2f, 0.2f, 1.0f});
  int index = 0;
  for (const LocationDef& location : locations) {
    const fs::path dir = content / "locations" / location.id;
    const Picture table = TableTexture(location, 256);
    const Picture wall = Backdrop(location, 1024, 256);
    const Picture decor = DecorSprite(location.decor.sprite, 64);
    const Picture wallpaper = Wallpaper(location, set, table, wall, plain, decor, 288, 512);
    ok = Save(table, dir / "table.png") && ok;
    ok = Save(wall, dir / "backdrop.png") && ok;
    ok = Save(wallpaper, dir / "wallpaper.png") && ok;
    ok = Save(WallpaperIcon(wallpaper, 128, false), dir / "icon.png") && ok;
    ok = Save(WallpaperIcon(wallpaper, 128, true), dir / "icon_locked.png") && ok;
    // Seven locations to a row, the first row on top because y grows up: index 9 lands at (360,
    // 0). From index 14 on, y turns negative and the picture falls off the sheet, so more
    // locations need a taller one.
    const glm::vec2 at(180.0f * static_cast<float>(index % 7), 400.0f * static_cast<float>(1 - index / 7));
    // The 80 pixels below the wallpaper hold the two icons, which are 128 * 0.6 = 76.8 pixels
    // high.
    locationSheet.Draw(wallpaper, at + glm::vec2(0.0f, 80.0f), 0.5f);
    locationSheet.Draw(WallpaperIcon(wallpaper, 128, false), at + glm::vec2(10.0f, 0.0f), 0.6f);
    locationSheet.Draw(WallpaperIcon(wallpaper, 128, true), at + glm::vec2(95.0f, 0.0f), 0.6f);
    ++index;
    std::printf("%-13s table, wall, wallpaper, icons\n", location.id.c_str());
  }
  ok = WriteLocationConfigs(content, locations, set) && ok;

  for (const auto& [name, picture] : CardPictures()) ok = Save(picture, content / (name + ".png")) && ok;
  for (const auto& [name, picture] : LocationUiPictures())
    ok = Save(picture, content / (name + ".png")) && ok;
  ok = WriteCardConfig(content) && ok;
  // The skin and location sheets are composed on every run but saved only when a preview folder is
  // given.
  if (!preview.empty()) {
    ok = Save(skinSheet, preview / "skins.png") && ok;
    ok = Save(locationSheet, preview / "locations.png") && ok;
    Picture cards(230 * 4, 320 + 150, {0.3f, 0.2f, 0.15f, 1.0f});
    int k = 0;
    for (const auto& [name, picture] : CardPictures()) {
      // The first four cards stand full size above y = 150; the rest are shrunk into the strip
      // below, starting again from the left.
      if (k < 4)
        cards.Draw(picture, {230.0f * static_cast<float>(k), 150.0f});
      else
        cards.Draw(picture, {230.0f * static_cast<float>(k - 4), 0.0f}, 0.45f);
      ++k;
    }
    k = 0;
    for (const auto& [name, picture] : LocationUiPictures())
      if (k++ < 4) cards.Draw(picture, {700.0f + 50.0f * static_cast<float>(k), 20.0f}, 0.7f);
    ok = Save(cards, preview / "cards.png") && ok;
  }
  return ok ? 0 : 1;
}
