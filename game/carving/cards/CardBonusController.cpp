/*
 * Turns the prize table into a list of candidates and draws one by weight. Two GetReward overloads
 * build the list, one of them also stripping a kind, and hand it to the third, which draws. Each
 * candidate carries its table index, and that is how a drawn id is traced back to its entry.
 */
#include "game/carving/cards/CardBonusController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/profile/DataManager.h"
#include "game/util/UtilityZT.h"

namespace hc::carving {

void CardBonusController::InitAction(std::function<bool()> onIsAllSkinOpenFunc,
                                     std::function<bool()> onIsAllToolOpenFunc) {
  OnIsAllSkinOpenFunc = std::move(onIsAllSkinOpenFunc);
  OnIsAllToolOpenFunc = std::move(onIsAllToolOpenFunc);
}

std::vector<CardBonusController::RewardInfo> CardBonusController::GenerateRewardList() const {
  // An unset callback counts as "not all owned", so that kind stays in the draw.
  const bool allSkins = OnIsAllSkinOpenFunc && OnIsAllSkinOpenFunc();
  const bool allTools = OnIsAllToolOpenFunc && OnIsAllToolOpenFunc();
  std::vector<RewardInfo> list;
  const auto& table = _cardBonusConfig._cardBonusInfos;
  for (size_t i = 0; i < table.size(); ++i) {
    const CardBonusInfo& info = table[i];
    if (info._typeCardBonus == TypeCardBonusEnum::CookieSkin && allSkins) continue;
    if (info._typeCardBonus == TypeCardBonusEnum::Tool && allTools) continue;
    // The id is the index in the full table: if entry 0 is skipped, the list starts at id 1.
    list.emplace_back(info._typeCardBonus, info._chance, info._helperValue, static_cast<int>(i));
  }
  return list;
}

CardBonusInfo CardBonusController::GetReward() const {
  return GetReward(GenerateRewardList());
}

CardBonusInfo CardBonusController::GetReward(TypeCardBonusEnum lastRewardType) const {
  std::vector<RewardInfo> list = GenerateRewardList();
  // Money may repeat, since it can be the only kind left.
  if (lastRewardType != TypeCardBonusEnum::Money)
    std::erase_if(list, [&](const RewardInfo& info) { return info._typeCardBonus == lastRewardType; });
  return GetReward(list);
}

CardBonusInfo CardBonusController::GetReward(const std::vector<RewardInfo>& listReward) const {
  if (listReward.empty()) {
    engine::Log::Error("Card bonus: nothing left to draw");
    return CardBonusInfo(TypeCardBonusEnum::Money, 0.0f, {0, 0});
  }
  std::vector<util::UtilityZT::RandomInfo> candidates;
  candidates.reserve(listReward.size());
  for (const RewardInfo& info : listReward) candidates.emplace_back(info.ID(), info._chance, 0.0f);
  const int id = util::UtilityZT::GenerateIdReward(candidates);
  const auto it =
      std::find_if(listReward.begin(), listReward.end(), [id](const RewardInfo& r) { return r.ID() == id; });
  // An id that matches no candidate falls back to the first one, which exists because the list is
  // not empty here.
  const RewardInfo& chosen = it == listReward.end() ? listReward.front() : *it;
  return CardBonusInfo(chosen._typeCardBonus, chosen._chance, chosen._helperValue);
}

void CardBonusController::ResetCounter() {
  profile::DataManager::Instance().SetCardCounter(kCounterAfterDraw, true);
}

}  // namespace hc::carving
