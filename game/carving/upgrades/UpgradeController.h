#pragma once
// Answers what an upgrade gives, costs and which level it is at, and buys its next level with
// money or a rewarded video. Holds no state beyond its configuration and callbacks: every answer is
// read from the profile at the moment of the question, so a purchase in one mode is seen at once
// by every other.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/carving/upgrades/UpgradeConfig.h"
#include "game/profile/TypeUpgradeEnum.h"

namespace hc::carving {

class UpgradeController : public engine::Component {
 public:
  // What GetCostUpgrade answers for a level paid by a video.
  static constexpr int kAdsCost = -1;

  std::function<void()> OnRecalculateChangeErrorAction;
  std::function<void()> OnRecalculateAddMoneyAction;
  // A short message to the player (the toast); skipped when not given.
  std::function<void(const std::string& text)> OnShowMessageAction;
  std::string _keyNotMoney = "message_not_enough_money";

  struct Callbacks {
    std::function<void()> onRecalculateChangeErrorAction = nullptr;
    std::function<void()> onRecalculateAddMoneyAction = nullptr;
    std::function<void(const std::string& text)> onShowMessageAction = nullptr;
  };

  void Init(const UpgradeConfig& upgradeConfig, Callbacks callbacks);

  // AddValue times the levels bought.
  float GetValue(profile::TypeUpgradeEnum type);
  // Price of the next level, kAdsCost when a video pays for it. Past the last level there is no
  // price: an error is logged and the answer is the largest int, which nobody can afford.
  int GetCostUpgrade(profile::TypeUpgradeEnum type);
  bool IsMaxLevel(profile::TypeUpgradeEnum type);
  // The level number the player sees: levels bought + 1.
  int OnGetLevelUpgrade(profile::TypeUpgradeEnum type);
  // Buys the next level; `onEndAction` hears true or false, before the level controller is told to
  // re-read the values. At the last level it hears false and nothing else happens.
  void LevelUpUpgrade(profile::TypeUpgradeEnum type, std::function<void(bool)> onEndAction);
  void UseNewParametersUpgrade(profile::TypeUpgradeEnum type);

  const UpgradeConfig& Config() const { return _upgradeConfig; }

 private:
  int StoredLevel(profile::TypeUpgradeEnum type);
  void Bought(profile::TypeUpgradeEnum type, const std::function<void(bool)>& onEndAction);
  void Message(const std::string& key);

  UpgradeConfig _upgradeConfig;
};

}  // namespace hc::carving
