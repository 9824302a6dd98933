#pragma once
// The battle mode's opponents and prices (content/battle/BattleConfig.json): the opponent tiers,
// weakest first; the numbers of the opponents' names (text keys "nick_<n>"); the range of the
// staged opponent search; and the money price of a ticket.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/modes/battle/BattleBotData.h"

namespace hc::modes::battle {

struct BattleConfig {
  static constexpr const char* kResource = "battle/BattleConfig";
  // The names' numbers live in the save file's opponent field and in text keys.
  static constexpr int kMaxNameNumber = 1000000;
  static constexpr float kMaxWaitTime = 60.0f;
  static constexpr std::int64_t kMaxCostTicket = 1000000000;

  std::vector<BattleBotData> _battleBotDataset;
  glm::ivec2 _idBotName{0, 506};
  glm::vec2 _waitTime{2.0f, 4.0f};
  std::int64_t _costTicket = 500;

  const std::vector<BattleBotData>& BattleBotDataset() const { return _battleBotDataset; }
  glm::ivec2 IDBotName() const { return _idBotName; }
  // A fresh draw in [min, max] at every read: each search lasts a little differently.
  float WaitTime() const;
  std::int64_t CostTicket() const { return _costTicket; }
};

// Refused without a tier, with a tier it can't use, with an empty or reversed name range or a
// reversed wait; a price out of range keeps its default (logged).
void FromJson(const nlohmann::json& j, BattleConfig& out);

}  // namespace hc::modes::battle
