#pragma once
// Draws the card bonus's prizes from the weighted table, leaving out skins and tools once all are
// owned, and restarts the cadence counter after a draw.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/carving/cards/CardBonusConfig.h"

namespace hc::carving {

class CardBonusController : public engine::Component {
 public:
  // A table entry with its index in the table.
  class RewardInfo : public CardBonusInfo {
   public:
    RewardInfo(TypeCardBonusEnum typeCardBonus, float chance, glm::ivec2 helperValue, int id)
        : CardBonusInfo(typeCardBonus, chance, helperValue), _id(id) {}
    int ID() const { return _id; }

   private:
    int _id = 0;
  };

  // Wins between two draws once the first one is taken.
  static constexpr int kCounterAfterDraw = 4;

  std::function<bool()> OnIsAllSkinOpenFunc;
  std::function<bool()> OnIsAllToolOpenFunc;

  void Init(const CardBonusConfig& cardBonusConfig) { _cardBonusConfig = cardBonusConfig; }
  void InitAction(std::function<bool()> onIsAllSkinOpenFunc, std::function<bool()> onIsAllToolOpenFunc);
  const CardBonusConfig& Config() const { return _cardBonusConfig; }

  std::vector<RewardInfo> GenerateRewardList() const;
  CardBonusInfo GetReward() const;
  // Never the kind of the first prize again when that was a skin or a tool.
  CardBonusInfo GetReward(TypeCardBonusEnum lastRewardType) const;
  // A weighted draw; an empty list (a table that failed to load) pays nothing, logged.
  CardBonusInfo GetReward(const std::vector<RewardInfo>& listReward) const;
  void ResetCounter();

 private:
  CardBonusConfig _cardBonusConfig;
};

}  // namespace hc::carving
