/*
 * Tries out the content a start depends on by loading it with the game's own parsers, and stops at
 * the first problem, given back as one line of text. RunUnlessStamped skips the work when the
 * stamp matches the last pass; otherwise Run goes through the checks in a fixed order, with log
 * echo off. The loads go through Check, which captures what a load logs and fails on a false
 * result or a logged error, and Why then picks the wording. The level, battle and cookie folder
 * checks share one set of names, so a cookie used in several places is parsed once among them.
 */
#include "app/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "app/ContentStamp.h"
#include "app/CreatorContentCheck.h"
#include "app/SceneryContentCheck.h"
#include "app/minigames/MiniGamesContentCheck.h"
#include "app/templates/ToolTemplates.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/ads/offline/OfflineAdNetwork.h"
#include "game/ads/offline/OfflineAdsConfig.h"
#include "game/carving/level/CookieBlueprint.h"
#include "game/carving/level/LevelConfig.h"
#include "game/carving/tools/ToolInformationConfig.h"
#include "game/carving/upgrades/UpgradeConfig.h"
#include "game/core/BootstrapperConfig.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/localization/ZTextSource.h"
#include "game/modes/battle/BattleConfig.h"
#include "game/modes/battle/LevelConfig.h"
#include "game/modes/sticker/StickerConfig.h"
#include "game/modes/sticker/StickerLevelConfig.h"
#include "game/services/AchievementConfig.h"

namespace hc::app {
namespace {

namespace fs = std::filesystem;
using Problem = std::optional<std::string>;

// Where a JSON file stops parsing, in the parser's words; nullopt when it parses.
std::optional<std::string> SyntaxError(const fs::path& path) {
  const auto text = engine::FileSystem::ReadFile(path);
  // The words must read well after "<path>: ", which Check puts in front of them.
  if (!text) return "couldn't be read";
  try {
    // The parsed value is thrown away; only whether parse throws matters here.
    [[maybe_unused]] const auto parsed = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    const std::string what = e.what();
    const auto tag = what.find("] ");  // nlohmann's "[json.exception.parse_error.101] "
    return "not valid JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2));
  }
  return std::nullopt;
}

// Why a load failed: a JSON file's syntax error; else the load's first error, without the file's
// name in front when it is this file; else `fallback`.
std::string Why(const engine::LogCapture& capture, const std::string& name, const std::string& extension,
                const std::string& fallback) {
  // The file is parsed a second time because only a fresh parse gives the exact place of a syntax
  // error. A file that is sound JSON but was refused for its values falls through to the log
  // entries.
  if (extension == ".json")
    if (auto syntax = SyntaxError(engine::Resources::PathOf(name, extension))) return *syntax;
  // For "levels/LevelConfig" this is "levels/LevelConfig.json: ". It is cut off because Check
  // already starts the line with the full path; an error about some other file keeps its name, or
  // the reader would look in the wrong place.
  const std::string own = name + extension + ": ";
  for (const engine::LogEntry& entry : capture.Entries())
    if (entry.level == engine::LogLevel::Error)
      return entry.text.starts_with(own) ? entry.text.substr(own.size()) : entry.text;
  // Reached when the load gave up without logging any error.
  return fallback;
}

// Runs `load` (true when it succeeded) and turns a failure, or any error it logged, into the
// problem of `name`.
template <class F>
Problem Check(const std::string& name, const std::string& extension, F&& load) {
  // `name` is a resource name without its extension, such as "tools/ToolInformationConfig"; the
  // problem shows the full path.
  const fs::path path = engine::Resources::PathOf(name, extension);
  if (!engine::FileSystem::Exists(path)) return path.string() + ": not there";
  // Must exist before `load` runs, or the errors that the load logs would not be among its
  // entries.
  engine::LogCapture capture;
  const bool loaded = load();
  // A parser may log an error about one entry and still return a value, so a true result alone is
  // not a pass. Lower levels, such as warnings, do not count.
  const bool errors =
      std::any_of(capture.Entries().begin(), capture.Entries().end(),
                  [](const engine::LogEntry& e) { return e.level == engine::LogLevel::Error; });
  if (loaded && !errors) return std::nullopt;
  return path.string() + ": " + Why(capture, name, extension, "couldn't be read");
}

// The one check here on an XML file, so Why skips the JSON parse and relies on the logged errors.
Problem CheckTextTable() {
  const std::string name = localization::ZLocalizationManager::kAutoResource;
  return Check(name, ".xml", [&] {
    // The English table is the one every other language falls back to.
    localization::ZTextSource table;
    table.resource = name;
    table.runtimeLanguageDefinition = false;
    table.language = localization::ZTextSource::DEFAULT_LANGUAGE_CODE;
    table.Init(true);
    // A table that comes out with no keys counts as a failed load, even if nothing was logged.
    return table.KeysTotal() > 0;
  });
}

// Takes the name with its folder, such as "cookies/star". The blueprint itself is dropped; callers
// record the name in their set first, so that no cookie is parsed twice.
Problem CheckCookie(const std::string& name) {
  return Check(name, ".json", [&] { return carving::CookieBlueprint::Load(name).has_value(); });
}

// Checks the level list, then the cookies it names, adding each name to `cookies` for the later
// checks.
Problem CheckLevels(std::set<std::string>& cookies) {
  const std::string name = "levels/LevelConfig";
  // Lives outside the lambda so that the config loaded inside Check is still there for the loop
  // below.
  std::optional<carving::LevelConfig> config;
  if (Problem p = Check(name, ".json", [&] {
        return (config = engine::Resources::Load<carving::LevelConfig>(name)).has_value();
      }))
    return p;
  // `config` holds a value here: Check reports no problem only when the lambda returned true,
  // which takes a loaded config.
  for (const carving::LevelData& level : config->LevelsData()) {
    // insert gives true in `second` only for a new name, so ten levels that share one cookie cost
    // one parse.
    if (cookies.insert(level.CookieModel()).second)
      if (Problem p = CheckCookie(level.CookieModel())) return p;
  }
  return std::nullopt;
}

// The race needs its opponents and its levels; a level's cookie must be one the baker made.
Problem CheckBattle(std::set<std::string>& cookies) {
  const std::string opponents = modes::battle::BattleConfig::kResource;
  // Only whether the opponents load matters, so their config is not kept, unlike the level list
  // below.
  if (Problem p = Check(opponents, ".json", [&] {
        return engine::Resources::Load<modes::battle::BattleConfig>(opponents).has_value();
      }))
    return p;
  const std::string name = modes::battle::LevelConfig::kResource;
  std::optional<modes::battle::LevelConfig> config;
  if (Problem p = Check(name, ".json", [&] {
        return (config = engine::Resources::Load<modes::battle::LevelConfig>(name)).has_value();
      }))
    return p;
  for (const modes::battle::LevelData& level : config->LevelsData()) {
    // Tested for each level before the set is asked, so that a missing cookie is blamed on the
    // level file that names it. CheckCookie alone would give the cookie's path and not say who
    // wanted it.
    if (!engine::Resources::Exists(level.CookieModel()))
      return engine::Resources::PathOf(name).string() + ": cookie " + level.CookieModel() + " is not there";
    // Cookies already parsed for the main level list are in the set and are skipped.
    if (cookies.insert(level.CookieModel()).second)
      if (Problem p = CheckCookie(level.CookieModel())) return p;
  }
  return std::nullopt;
}

// Runs after the level and battle checks, so only the cookies that neither of them named are left
// to parse.
Problem CheckCookieFolder(std::set<std::string>& cookies) {
  // Every cookie on disk is a template some mode may build, listed or not.
  std::error_code ec;
  std::vector<std::string> names;
  // With `ec` a folder that cannot be opened yields no entries instead of throwing. The
  // "_materials" files are left out because they hold another format, which the scenery check
  // loads. "star.json" is listed as "cookies/star", the form in which the set is compared.
  for (const auto& entry : fs::directory_iterator(engine::FileSystem::ContentDir() / "cookies", ec))
    if (entry.path().extension() == ".json" && !entry.path().stem().string().ends_with("_materials"))
      names.push_back("cookies/" + entry.path().stem().string());
  std::sort(names.begin(), names.end());  // the same first problem on every machine
  for (const std::string& name : names)
    if (cookies.insert(name).second)
      if (Problem p = CheckCookie(name)) return p;
  return std::nullopt;
}

// Compares names only, so it works before any template is registered. Model numbers run from 1 up
// to and including kToolModelCount.
bool IsToolModel(const std::string& name) {
  for (int n = 1; n <= kToolModelCount; ++n)
    if (name == ToolTemplateName(n)) return true;
  return false;
}

Problem CheckTools() {
  const std::string name = "tools/ToolInformationConfig";
  std::optional<carving::ToolInformationConfig> config;
  if (Problem p = Check(name, ".json", [&] {
        return (config = engine::Resources::Load<carving::ToolInformationConfig>(name)).has_value();
      }))
    return p;
  const std::string file = engine::Resources::PathOf(name).string();
  // Only the ordinary list must have entries; the special one may be empty.
  if (config->ToolInfos.empty()) return file + ": no tools in ToolInfos";
  // Pointers let one loop cover both lists without copying them, the ordinary tools first.
  for (const auto* list : {&config->ToolInfos, &config->SpecialToolInfos})
    for (const carving::ToolInfo& info : *list)
      if (!IsToolModel(info.ToolsConfig().NeedleTool()))
        return file + ": tool " + std::to_string(static_cast<int>(info.ToolType()) + 1) + " has no model '" +
               info.ToolsConfig().NeedleTool() + "'";
  return std::nullopt;
}

Problem CheckUpgrades() {
  const std::string name = "upgrades/UpgradeConfig";
  return Check(name, ".json",
               [&] { return engine::Resources::Load<carving::UpgradeConfig>(name).has_value(); });
}

Problem CheckRuntimeConfig() {
  const std::string name = "RuntimeConsoleConfig";
  if (!engine::Resources::Exists(name)) return std::nullopt;  // optional: the defaults apply
  // Optional means it may be absent; once the file is there, a broken one fails like any other.
  return Check(name, ".json",
               [&] { return engine::Resources::Load<core::RuntimeConsoleConfig>(name).has_value(); });
}

Problem CheckAchievements() {
  const std::string name = services::AchievementConfig::kResource;
  std::optional<services::AchievementConfig> config;
  if (Problem p = Check(name, ".json", [&] {
        return (config = engine::Resources::Load<services::AchievementConfig>(name)).has_value();
      }))
    return p;
  // An achievement may leave its icon empty; one that names an icon must have the .png.
  for (const services::AchievementInfo& info : config->Achievements)
    if (!info.iconSprite.empty() && !engine::Resources::Exists(info.iconSprite, ".png"))
      return engine::Resources::PathOf(name).string() + ": " + std::string(services::ToString(info.Id)) +
             " has no icon " + engine::Resources::PathOf(info.iconSprite, ".png").string();
  return std::nullopt;
}

Problem CheckStickers() {
  const std::string name = modes::sticker::StickerConfig::kResource;
  std::optional<modes::sticker::StickerConfig> config;
  if (Problem p = Check(name, ".json", [&] {
        return (config = engine::Resources::Load<modes::sticker::StickerConfig>(name)).has_value();
      }))
    return p;
  // Each sprite name is looked up, with no exemption for an empty one as the achievements have.
  for (const auto& entry : config->_stickerInformationDataset)
    if (!engine::Resources::Exists(entry._stickerSprite, ".png"))
      return engine::Resources::PathOf(name).string() + ": sticker " +
             std::to_string(static_cast<int>(entry._typeCookieSticker) + 1) + " has no picture " +
             engine::Resources::PathOf(entry._stickerSprite, ".png").string();
  // The sticker levels are a second file, loaded only after the sticker list and its pictures have
  // passed.
  const std::string levels = modes::sticker::StickerLevelConfig::kResource;
  return Check(levels, ".json", [&] {
    return engine::Resources::Load<modes::sticker::StickerLevelConfig>(levels).has_value();
  });
}

Problem CheckOfflineAds() {
  const std::string name = ads::offline::OfflineAdNetwork::kConfigAsset;
  // LoadConfig takes no name, so `name` here serves the existence test and the wording of the
  // problem. It has to stay the asset that LoadConfig reads.
  return Check(name, ".json", [&] { return ads::offline::OfflineAdNetwork::LoadConfig().has_value(); });
}

// Required: without it the boot scene could not go on to the game.
Problem CheckBootstrapperConfig() {
  const std::string name = core::BootstrapperConfig::kAssetName;
  return Check(name, ".json",
               [&] { return engine::Resources::Load<core::BootstrapperConfig>(name).has_value(); });
}

}  // namespace

std::optional<std::string> ContentCheck::Run() {
  const fs::path folder = engine::FileSystem::ContentDir();
  std::error_code ec;
  // Comes before echo is switched off, so this return has nothing to restore. With `ec` a failed
  // lookup counts as a missing folder and does not throw.
  if (!fs::is_directory(folder, ec)) return folder.string() + ": the content folder is not there";

  // What fails is reported once, by the caller; the load's own lines would only repeat it, and
  // whatever a parser defaulted is logged again when the game loads the asset for real.
  const bool echo = engine::Log::IsEchoing();
  // The former setting is kept in `echo`, since a caller may already have it off.
  engine::Log::SetEcho(false);
  std::set<std::string> cookies;
  // Each later step runs only while `problem` is empty, so the first one found is kept. There is
  // no early return in this chain, because echo must be put back at the end whatever the outcome.
  Problem problem = CheckTextTable();
  if (!problem) problem = CheckLevels(cookies);
  if (!problem) problem = CheckBattle(cookies);
  if (!problem) problem = CheckCookieFolder(cookies);
  if (!problem) problem = CheckTools();
  if (!problem) problem = CheckUpgrades();
  if (!problem) problem = CheckRuntimeConfig();
  if (!problem) problem = CheckAchievements();
  if (!problem) problem = CheckStickers();
  if (!problem) problem = CheckOfflineAds();
  if (!problem) problem = CheckBootstrapperConfig();
  if (!problem) problem = CheckSceneryContent();
  if (!problem) problem = minigames::CheckMiniGameContent();
  if (!problem) problem = CheckCreatorContent();
  engine::Log::SetEcho(echo);
  return problem;
}

// Works out the stamp on the spot. RunGame calls RunUnlessStamped instead, because it has the
// stamp computed beside the registering of content.
std::optional<std::string> ContentCheck::RunUnlessUnchanged(const fs::path& dataDir) {
  return RunUnlessStamped(dataDir, ContentStamp::Current());
}

std::optional<std::string> ContentCheck::RunUnlessStamped(const fs::path& dataDir, const std::string& stamp) {
  // An empty stamp, given when the folder or the executable could not be looked at, never matches
  // and so leads to a full check.
  if (ContentStamp::MatchesLastPass(dataDir, stamp)) return std::nullopt;
  auto problem = Run();
  // Only a pass is remembered, so broken content is checked again at each start. The stamp was
  // taken before the check: if a file changes meanwhile, the next start gets a different stamp and
  // checks again.
  if (!problem) ContentStamp::RememberPass(dataDir, stamp);
  return problem;
}

}  // namespace hc::app
