#pragma once
// Battle mode: the player's name, tickets, wins, opponent and rating.
#include <cstdint>
#include <string>

#include "game/profile/ValueRange.h"

namespace hc::profile {

struct SaveBattleModeData {
  static constexpr auto kCount = ValueRange<int>::NonNegative();  // tickets, wins, bot number
  static constexpr auto kRating = ValueRange<std::int64_t>::NonNegative();

  std::string NickName;
  int Tickets = 3;
  int CountCompleteBattle = 0;
  int IdBot = 0;
  std::int64_t RatingPlayer = 0;

  bool operator==(const SaveBattleModeData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("NickName", self.NickName);
    v("Tickets", self.Tickets, kCount);
    v("CountCompleteBattle", self.CountCompleteBattle, kCount);
    v("IdBot", self.IdBot, kCount);
    v("RatingPlayer", self.RatingPlayer, kRating);
  }
};

}  // namespace hc::profile
