/*
 * Turns the skin and location definitions, and a fixed prize table, into the JSON files under the
 * content folder. Each public function builds its documents in memory and hands them to Write,
 * which makes the folder, writes the file and reports failure. A failed write is remembered while
 * the remaining files are still attempted, so the result is true only if everything was written.
 * WriteSkinConfigs also reads the disk: the cookie files must be in content/cookies before it
 * runs.
 */
#include "tools/sceneart/Configs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"

namespace hc::tools {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Keeps a float widened to double from dragging a long tail into the JSON: 0.9f arrives as about
// 0.89999998 and leaves as 0.9.
double Round3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}

Json Colour(glm::vec4 c) {
  return {Round3(c.r), Round3(c.g), Round3(c.b), Round3(c.a)};
}

// The folder's error code is not looked at: the outcome of the file write alone decides the result
// and the message.
bool Write(const fs::path& path, const Json& j) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (engine::FileSystem::WriteFileAtomic(path, j.dump(2) + "\n")) return true;
  std::fprintf(stderr, "sceneart: could not write %s\n", path.c_str());
  return false;
}

}  // namespace

bool WriteSkinConfigs(const fs::path& content, const std::vector<SkinDef>& skins) {
  Json infos = Json::array();
  Json textures = Json::array();
  for (const SkinDef& skin : skins) {
    infos.push_back({{"_typeCookieSkin", skin.type},
                     {"_skinLockSprite", "skins/" + skin.id + "_locked"},
                     {"_skinBigSprite", "skins/" + skin.id + "_icon"},
                     {"_chance", skin.chance},
                     {"_keyName", "skin_name_" + skin.id}});
    textures.push_back({{"_typeCookieSkin", skin.type}, {"_cookieSkinTexture", "skins/" + skin.id}});
  }
  bool ok = Write(content / "skins" / "CookieSkinsConfig.json",
                  Json{{"_cookieSkinsInfos", infos}, {"_addPercentUnlock", 25.0}});
  // Every cookie model names its materials; all of them wear the same skins.
  std::vector<fs::path> cookies;
  // With an error code the iterator does not throw when content/cookies is missing; the loop sees
  // no entries and the function ends in the message and false below.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(content / "cookies", ec)) {
    // Files from an earlier run are skipped by their suffix; otherwise a round_materials.json
    // would count as a cookie and gain a round_materials_materials.json of its own.
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.ends_with("_materials")) cookies.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting gives the same writing order on each run.
  std::sort(cookies.begin(), cookies.end());
  const Json materials{
      {"_cookieMaterial", {{"_cookieBaseMaterial", "cookie_dough"}, {"_cookieTextures", textures}}}};
  // Write stands left of && so that it still runs after an earlier failure.
  for (const fs::path& cookie : cookies)
    ok = Write(content / "cookies" / (cookie.stem().string() + "_materials.json"), materials) && ok;
  if (cookies.empty())
    std::fprintf(stderr, "sceneart: no cookies in %s; run cookiebaker first\n", content.c_str());
  return ok && !cookies.empty();
}

// The chances add up to 100 (40 + 12 + 26 + 22). Type 0 holds 52 of them, split into a common
// range of 15 to 100 and a rarer one of 100 to 260.
bool WriteCardConfig(const fs::path& content) {
  // Money is the common prize and always there, so a draw never runs out of entries; skins and
  // tools drop out of the table once the player owns them all.
  const Json table = Json::array({
      {{"_typeCardBonus", 0}, {"_chance", 40.0}, {"_helperValue", {15, 100}}},
      {{"_typeCardBonus", 0}, {"_chance", 12.0}, {"_helperValue", {100, 260}}},
      {{"_typeCardBonus", 1}, {"_chance", 26.0}, {"_helperValue", {0, 0}}},
      {{"_typeCardBonus", 2}, {"_chance", 22.0}, {"_helperValue", {0, 0}}},
  });
  return Write(content / "cards" / "CardBonusConfig.json", Json{{"_cardBonusInfos", table}});
}

bool WriteLocationConfigs(const fs::path& content, const std::vector<LocationDef>& locations,
                          const SetGeometry& set) {
  Json visuals = Json::array(), unlocks = Json::array();
  bool ok = true;
  for (const LocationDef& l : locations) {
    const std::string dir = "locations/" + l.id + "/";
    visuals.push_back({{"_typeVisual", l.type}, {"_visualInformationConfigPath", dir + "info"}});
    // A count of 0 still belongs in the unlock list, hence >= 0; locations with -1 appear only
    // among the visuals.
    if (l.countToUnlock >= 0)
      unlocks.push_back({{"_typeVisual", l.type},
                         {"_locationSprite", dir + "wallpaper"},
                         {"_countToUnlock", l.countToUnlock},
                         {"_wallpaperShopImage", dir + "wallpaper"},
                         {"_wallpaperLockIcon", dir + "icon_locked"},
                         {"_wallpaperUnlockIcon", dir + "icon"}});
    const Json info{
        {"_visualInformationData",
         {{"_skyboxMaterial",
           {{"top", Colour(l.skyTop)}, {"horizon", Colour(l.skyHorizon)}, {"bottom", Colour(l.skyBottom)}}},
          {"_wallpaperObject", "locations/" + l.id},
          {"_locationBackGroundSprite", dir + "backdrop"}}}};
    ok = Write(content / "locations" / l.id / "info.json", info) && ok;
    // The same geometry goes into each location's file. The cookie radius and the camera are left
    // out; Wallpaper takes those straight from SetGeometry.
    const Json geometry{{"tableTop", set.tableTop},     {"tableNear", set.tableNear},
                        {"tableFar", set.tableFar},     {"tableHalfWidth", set.tableHalfWidth},
                        {"tableTile", set.tableTile},   {"wallZ", set.wallZ},
                        {"wallBottom", set.wallBottom}, {"wallTop", set.wallTop},
                        {"wallTile", set.wallTile},     {"trayRadius", set.trayRadius},
                        {"trayTop", set.trayTop}};
    const Json scenery{{"table", dir + "table"},
                       {"wall", dir + "backdrop"},
                       {"tray", Colour(l.tray)},
                       {"trayRim", Colour(l.trayRim)},
                       {"light", {Round3(l.light.r), Round3(l.light.g), Round3(l.light.b)}},
                       {"lightIntensity", l.lightIntensity},
                       {"geometry", geometry},
                       {"decor",
                        {{"sprite", "locations/decor/" + l.decor.sprite},
                         {"count", l.decor.count},
                         {"size", l.decor.size},
                         {"seconds", {l.decor.seconds.x, l.decor.seconds.y}},
                         {"height", {l.decor.height.x, l.decor.height.y}},
                         {"fromX", l.decor.fromX},
                         {"toX", l.decor.toX}}}};
    ok = Write(content / "locations" / l.id / "set.json", scenery) && ok;
  }
  // Comes after the loop, which fills both lists, and ahead of ok so the index is written even if
  // a location's file failed.
  return Write(content / "locations" / "VisualsConfig.json",
               Json{{"_visualConfigDataset", visuals}, {"_locationUnlockDataset", unlocks}}) &&
         ok;
}

}  // namespace hc::tools
