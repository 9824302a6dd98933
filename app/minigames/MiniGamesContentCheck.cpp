/*
 * Tries to load the mini-games' configs one after another and reports the first that is missing,
 * unreadable or loaded with a logged error. Each check captures the log during the load, so the
 * loader's own message can become the report.
 */
#include "app/minigames/MiniGamesContentCheck.h"

#include <algorithm>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/modes/minigames/SkinInformationConfig.h"
#include "game/modes/minigames/glassbridge/GlassBridgeConfig.h"
#include "game/modes/minigames/redlight/RedLightGreenLightConfig.h"
#include "game/modes/minigames/tugwar/TugWarConfig.h"

namespace hc::app::minigames {
namespace {

template <class T>
std::optional<std::string> CheckAsset(const std::string& name) {
  const std::string path = engine::Resources::PathOf(name).string();
  if (!engine::FileSystem::Exists(engine::Resources::PathOf(name))) return path + ": not there";
  // Has to be in place before the load, or the loader's messages would be missed.
  engine::LogCapture capture;
  const bool loaded = engine::Resources::Load<T>(name).has_value();
  const auto error = std::find_if(capture.Entries().begin(), capture.Entries().end(),
                                  [](const engine::LogEntry& e) { return e.level == engine::LogLevel::Error; });
  // A value alone isn't enough: an asset that loads but logs an error still fails.
  if (loaded && error == capture.Entries().end()) return std::nullopt;
  if (error == capture.Entries().end()) return path + ": couldn't be read";
  // The loader names the file itself; once is enough.
  const std::string own = name + ".json: ";
  // For "minigames/TugWarConfig" the prefix cut off is "minigames/TugWarConfig.json: "; a text
  // that starts otherwise is kept whole.
  const std::string& text = error->text;
  return path + ": " + (text.starts_with(own) ? text.substr(own.size()) : text);
}

}  // namespace

std::optional<std::string> CheckMiniGameContent() {
  if (auto p = CheckAsset<modes::minigames::tugwar::TugWarConfig>("minigames/TugWarConfig")) return p;
  if (auto p = CheckAsset<modes::minigames::glassbridge::GlassBridgeConfig>("minigames/GlassBridgeConfig")) return p;
  if (auto p = CheckAsset<modes::minigames::redlight::RedLightGreenLightConfig>("minigames/RedLightGreenLightConfig"))
    return p;
  // The last result is passed on as it is, so nullopt here means all four passed.
  return CheckAsset<modes::minigames::SkinInformationConfig>("minigames/SkinInformationConfig");
}

}  // namespace hc::app::minigames
