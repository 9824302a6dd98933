#pragma once
// The opponents the local games service puts on the "main" leaderboard beside the player: a few
// battle-mode opponents of each tier of the battle configuration, with the rating a player has
// while meeting that tier. A tier is met from its count of won battles on, and every win pays
// the middle of the tier's reward range, so a tier's ratings run from the rating at its first
// win count to the rating at the next tier's (for the last tier, ten wins further). Names are
// opponent numbers of the configured name range, drawn with a fixed seed, so the board is the
// same on every run and never touches the game's own random sequence.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/services/BattleOpponent.h"

namespace hc::services {

class BattleOpponentRoster {
 public:
  static constexpr const char* kResource = "battle/BattleConfig";
  static constexpr int kPerTier = 5;
  static constexpr int kLastTierWins = 10;

  // From the shipped battle configuration; empty, with an error, when it can't be read.
  static std::vector<BattleOpponent> Load();
  // From the configuration's JSON; empty, with an error, without a tier or a name range.
  static std::vector<BattleOpponent> FromConfig(const nlohmann::json& config);
};

}  // namespace hc::services
