#pragma once
// Battle mode: the player's name, tickets, wins, opponent and rating.
#include <cstdint>
#include <string>

namespace hc::profile {

struct SaveBattleModeData {
  std::string NickName;
  int Tickets = 3;
  int CountCompleteBattle = 0;
  int IdBot = 0;
  std::int64_t RatingPlayer = 0;

  bool operator==(const SaveBattleModeData&) const = default;
};

}  // namespace hc::profile
