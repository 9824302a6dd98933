/*
 * Resolves a game mode to its table row, which holds its scene and whether it is built, by
 * indexing a compile-time table with the numeric value of the type. Find does the bounds-checked
 * lookup, and Playable builds on it, falling back to the first row when the type is unknown or not
 * built yet. The static assertions hold the table to the order and the built first row that these
 * lookups rely on.
 */
#include "game/core/GameModes.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace hc::core {
namespace {

using base::TypeGameEnum;

constexpr std::array kModes{
    GameModeInfo{TypeGameEnum::Default, "Default", "game_universal", true},
    GameModeInfo{TypeGameEnum::HalloweenMode, "HalloweenMode", "game_universal", true},
    GameModeInfo{TypeGameEnum::ChristmasMode, "ChristmasMode", "game_universal", true},
    GameModeInfo{TypeGameEnum::CreatorCookieMode, "CreatorCookieMode", "game_creator_cookie_mode", true},
    GameModeInfo{TypeGameEnum::BattleMode, "BattleMode", "game_battle_mode", true},
    GameModeInfo{TypeGameEnum::StickerMode, "StickerMode", "game_sticker_mode", true},
};

// Rows sit at their stored value, so a lookup is an index and the table cannot hold a type twice.
constexpr bool RowsFollowTheirValues() {
  for (std::size_t i = 0; i < kModes.size(); ++i)
    if (static_cast<std::size_t>(kModes[i].type) != i) return false;
  return true;
}
// A row added out of order stops the build here, instead of making Find return another mode's row.
static_assert(RowsFollowTheirValues(), "each mode's row sits at its TypeGameEnum value");
static_assert(kModes[0].built, "the main mode is the fallback of every other one");

}  // namespace

std::span<const GameModeInfo> GameModes::All() {
  return kModes;
}

const GameModeInfo& GameModes::Main() {
  return kModes[0];
}

const GameModeInfo* GameModes::Find(TypeGameEnum type) {
  // A negative value becomes a huge index in this cast, so the one upper-bound test below rejects
  // it too.
  const auto index = static_cast<std::size_t>(type);
  return index < kModes.size() ? &kModes[index] : nullptr;
}

const GameModeInfo& GameModes::Playable(TypeGameEnum type) {
  const GameModeInfo* info = Find(type);
  if (info && info->built) return *info;
  const std::string asked = info ? std::string(info->name) + " is not built yet"
                                 : "value " + std::to_string(static_cast<int>(type)) + " is no mode";
  engine::Log::Warning("Game mode " + asked + "; the main mode plays instead");
  return Main();
}

}  // namespace hc::core
