#pragma once
// A battle-mode opponent as the local games service ranks the player among them.
#include <cstdint>
#include <string>

namespace hc::services {

struct BattleOpponent {
  std::string nameKey;  // "nick_<number>", the text key of the opponent's name
  std::int64_t rating = 0;
  int tier = 0;  // index in the battle configuration's tiers, weakest first

  bool operator==(const BattleOpponent&) const = default;
};

}  // namespace hc::services
