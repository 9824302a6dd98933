/*
 * Checks the cosmetic side of the content: skins, cookie materials, bonus cards, locations and the
 * pictures their screens use. Configs are loaded through Loads, which turns a failure or a logged
 * error into a problem, and the pictures they name go through Picture. CheckLocations follows
 * references from file to file: from the list of locations to each one's information file, and
 * from there through CheckScenery to its scenery set. The first problem ends the whole run.
 */
#include "app/SceneryContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/templates/LocationSet.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/carving/cards/CardBonusConfig.h"
#include "game/carving/locations/VisualInformationConfig.h"
#include "game/carving/locations/VisualsConfig.h"
#include "game/carving/skins/CookieMaterialsConfig.h"
#include "game/carving/skins/CookieSkinsConfig.h"
#include "game/ui/Pictures.h"

namespace hc::app {
namespace {

namespace fs = std::filesystem;
using Problem = std::optional<std::string>;

std::string FileOf(const std::string& name) {
  return engine::Resources::PathOf(name).string();
}

// Runs `load` (true when it worked) and turns a failure, or an error it logged, into the problem
// of `name`.
Problem Loads(const std::string& name, const std::function<bool()>& load) {
  // A missing file is told apart from one that does not load, and the loader is not run for it.
  if (!engine::Resources::Exists(name)) return FileOf(name) + ": not there";
  engine::LogCapture capture;
  const bool loaded = load();
  // The first logged error decides, even if the load returned a value: a config with a refused
  // entry does not pass.
  for (const engine::LogEntry& entry : capture.Entries())
    if (entry.level == engine::LogLevel::Error) {
      // An error may begin with the full path or with the resource name. Either is cut off, so
      // "cards/CardBonusConfig.json: bad value" becomes "<full path>: bad value" and the file is
      // not named twice.
      const std::string own = FileOf(name) + ": ", relative = name + ".json: ";
      std::string text = entry.text;
      for (const std::string& prefix : {own, relative})
        if (text.starts_with(prefix)) text = text.substr(prefix.size());
      return FileOf(name) + ": " + text;
    }
  // Left for a load that failed without logging an error.
  if (!loaded) return FileOf(name) + ": couldn't be read";
  return std::nullopt;
}

// `owner` is the config that names the picture, and the problem is reported against it, since that
// is where the name is written. An empty name gets no exemption here: callers test the fields that
// may stay empty before they call.
Problem Picture(const std::string& owner, const std::string& picture, const char* what) {
  if (ui::Pictures::Exists(picture)) return std::nullopt;
  return FileOf(owner) + ": " + what + " '" + picture + "' is not there";
}

Problem CheckSkins() {
  const std::string name = "skins/CookieSkinsConfig";
  std::optional<carving::CookieSkinsConfig> config;
  if (Problem p = Loads(name, [&] {
        return (config = engine::Resources::Load<carving::CookieSkinsConfig>(name)).has_value();
      }))
    return p;
  // A list that parses but holds no skin is a problem too.
  if (config->_cookieSkinsInfos.empty()) return FileOf(name) + ": no skins in _cookieSkinsInfos";
  for (const carving::CookieSkinInfo& skin : config->_cookieSkinsInfos) {
    // The big picture is required for each skin, while the locked one is looked up only if it is
    // named.
    if (Problem p = Picture(name, skin._skinBigSprite, "skin picture")) return p;
    if (!skin._skinLockSprite.empty())
      if (Problem p = Picture(name, skin._skinLockSprite, "locked skin picture")) return p;
  }
  return std::nullopt;
}

// Every cookie model names its materials after itself ("cookies/star" wears "cookies/star_materials").
Problem CheckCookieMaterials() {
  std::vector<std::string> cookies;
  std::error_code ec;
  // With `ec` a folder that cannot be opened gives an empty list and no exception. Materials files
  // are skipped, or "star_materials" would be taken for a cookie and "star_materials_materials"
  // looked for.
  for (const auto& entry : fs::directory_iterator(engine::FileSystem::ContentDir() / "cookies", ec)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.ends_with("_materials")) cookies.push_back(stem);
  }
  // Directory order is unspecified; sorting makes the first problem the same on each machine.
  std::sort(cookies.begin(), cookies.end());
  for (const std::string& cookie : cookies) {
    // Built from the cookie's name and not from what is on disk, so a cookie without its materials
    // file is reported as "not there".
    const std::string name = "cookies/" + cookie + "_materials";
    std::optional<carving::CookieMaterialsConfig> config;
    if (Problem p = Loads(name, [&] {
          return (config = engine::Resources::Load<carving::CookieMaterialsConfig>(name)).has_value();
        }))
      return p;
    for (const carving::CookieTexture& texture : config->_cookieMaterial._cookieTextures)
      if (Problem p = Picture(name, texture._cookieSkinTexture, "skin texture")) return p;
  }
  return std::nullopt;
}

// The cards need only load; their pictures are covered by CheckScreenPictures.
Problem CheckCards() {
  const std::string name = "cards/CardBonusConfig";
  return Loads(name, [&] { return engine::Resources::Load<carving::CardBonusConfig>(name).has_value(); });
}

// `owner` is used only to complain about the name itself. Once that names a location, the problems
// are reported against the location's own set file.
Problem CheckScenery(const std::string& owner, const std::string& templateName) {
  const std::string prefix = "locations/";
  if (!templateName.starts_with(prefix))
    return FileOf(owner) + ": scenery '" + templateName + "' is no location";
  // "locations/beach" gives the id "beach" and the set "locations/beach/set". LocationSet::Load
  // takes the id while Loads takes the full name, so both must lead to the same file.
  const std::string id = templateName.substr(prefix.size());
  const std::string name = prefix + id + "/set";
  std::optional<LocationSet> set;
  if (Problem p = Loads(name, [&] { return (set = LocationSet::Load(id)).has_value(); })) return p;
  if (Problem p = Picture(name, set->table, "table picture")) return p;
  if (Problem p = Picture(name, set->wall, "wall picture")) return p;
  // A set with no decorations may leave their picture unnamed.
  if (set->decorCount > 0)
    if (Problem p = Picture(name, set->decorSprite, "decoration picture")) return p;
  return std::nullopt;
}

Problem CheckLocations() {
  const std::string name = "locations/VisualsConfig";
  std::optional<carving::VisualsConfig> config;
  if (Problem p = Loads(
          name, [&] { return (config = engine::Resources::Load<carving::VisualsConfig>(name)).has_value(); }))
    return p;
  // A new profile stands on the first location; it must be there and open from the start.
  const carving::LocationUnlockData* first = config->FindUnlock(profile::TypeVisualEnum::Visual1);
  // The null test has to stay first, as the next one reads through `first`. The location must be
  // in both lists: the unlock list with a count of 0, and the visuals.
  if (!first || first->_countToUnlock != 0 || !config->FindVisual(profile::TypeVisualEnum::Visual1))
    return FileOf(name) + ": the first location (1) is not listed as open from the start";
  // Each visual points to an information file of its own, and problems with its pictures are
  // reported against that file.
  for (const carving::VisualConfigData& visual : config->_visualConfigDataset) {
    const std::string& info = visual._visualInformationConfigPath;
    std::optional<carving::VisualInformationConfig> loaded;
    if (Problem p = Loads(info, [&] {
          return (loaded = engine::Resources::Load<carving::VisualInformationConfig>(info)).has_value();
        }))
      return p;
    const carving::VisualInformationData& data = loaded->_visualInformationData;
    // Background and scenery are both optional here; only those that are named are followed.
    if (!data._locationBackGroundSprite.empty())
      if (Problem p = Picture(info, data._locationBackGroundSprite, "background picture")) return p;
    if (!data._wallpaperObject.empty())
      if (Problem p = CheckScenery(info, data._wallpaperObject)) return p;
  }
  for (const carving::LocationUnlockData& unlock : config->_locationUnlockDataset) {
    // Goes the other way, from unlocks to visuals: an entry for location 4 with no visual 4 would
    // let a player open a place that has nothing to show.
    if (!config->FindVisual(unlock._typeVisual))
      return FileOf(name) + ": location " + std::to_string(static_cast<int>(unlock._typeVisual)) +
             " can be unlocked but has no scenery";
    // Takes the addresses of the four fields to go through them without copying; each may be
    // empty.
    for (const std::string* picture : {&unlock._locationSprite, &unlock._wallpaperShopImage,
                                       &unlock._wallpaperLockIcon, &unlock._wallpaperUnlockIcon})
      if (!picture->empty())
        if (Problem p = Picture(name, *picture, "location picture")) return p;
  }
  return std::nullopt;
}

// The pictures the screens of the card bonus and the locations are built from.
Problem CheckScreenPictures() {
  // These names are written out here and not read from a config, so a picture added to those
  // screens is checked only once it is listed. With no owner file to blame, the problem gives the
  // picture's own path.
  for (const char* picture :
       {"cards/card_back", "cards/card_money", "cards/card_skin", "cards/card_tool", "cards/coins",
        "cards/ads_mark", "cards/glow", "locations/sunburst", "locations/strip_off", "locations/strip_on",
        "locations/strip_active", "locations/strip_frame"})
    if (!ui::Pictures::Exists(picture))
      return (engine::FileSystem::ContentDir() / (std::string(picture) + ".png")).string() + ": not there";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckSceneryContent() {
  // Each step runs only while nothing has been found. CheckScenery is not in this chain because
  // CheckLocations calls it for each location that names scenery.
  Problem problem = CheckSkins();
  if (!problem) problem = CheckCookieMaterials();
  if (!problem) problem = CheckCards();
  if (!problem) problem = CheckLocations();
  if (!problem) problem = CheckScreenPictures();
  return problem;
}

}  // namespace hc::app
