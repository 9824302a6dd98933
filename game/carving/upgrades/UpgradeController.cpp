/*
 * Prices and sells upgrade levels, with the levels bought kept in the profile and the price table
 * copied in by Init; until that runs, every upgrade counts as maxed. LevelUpUpgrade rules out the
 * last level, then takes either the video path, which finishes in a callback, or the money path,
 * which finishes through Bought. Both raise the stored level first, then tell the caller, then
 * have the gameplay values recalculated, so each listener finds the new level.
 */
#include "game/carving/upgrades/UpgradeController.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/ads/AdsService.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"

namespace hc::carving {

using profile::TypeUpgradeEnum;

void UpgradeController::Init(const UpgradeConfig& upgradeConfig, Callbacks callbacks) {
  _upgradeConfig = upgradeConfig;
  OnRecalculateChangeErrorAction = std::move(callbacks.onRecalculateChangeErrorAction);
  OnRecalculateAddMoneyAction = std::move(callbacks.onRecalculateAddMoneyAction);
  OnShowMessageAction = std::move(callbacks.onShowMessageAction);
}

int UpgradeController::StoredLevel(TypeUpgradeEnum type) {
  return profile::DataManager::Instance().GetLevelUpgrade(type);
}

float UpgradeController::GetValue(TypeUpgradeEnum type) {
  const UpgradeInfo* info = _upgradeConfig.Find(type);
  if (!info) return 0.0f;
  // Linear in the level: an add value of 0.5 with 3 levels bought gives 1.5, and with none bought
  // gives 0.
  return info->AddValue() * static_cast<float>(StoredLevel(type));
}

int UpgradeController::GetCostUpgrade(TypeUpgradeEnum type) {
  const UpgradeInfo* info = _upgradeConfig.Find(type);
  const int level = StoredLevel(type);
  if (!info || level < 0 || level >= info->MaxLevel()) {
    engine::Log::Error("Upgrade " + std::to_string(static_cast<int>(type)) + " has no price past level " +
                       std::to_string(level));
    return std::numeric_limits<int>::max();
  }
  // The number of levels bought is also the index of the next price: with 3 prices, 0 to 2 are
  // valid and 3 is past the end. A video level answers kAdsCost even if it also lists a price, and
  // prices read from JSON are not negative, so the two cannot be confused.
  const CostUpgrade& cost = info->CostUpgrade()[static_cast<size_t>(level)];
  return cost.IsAds() ? kAdsCost : cost.Cost();
}

bool UpgradeController::IsMaxLevel(TypeUpgradeEnum type) {
  const UpgradeInfo* info = _upgradeConfig.Find(type);
  // A missing upgrade counts as maxed, so once this is false LevelUpUpgrade can use Find's result
  // without a null test.
  return !info || StoredLevel(type) >= info->MaxLevel();
}

int UpgradeController::OnGetLevelUpgrade(TypeUpgradeEnum type) {
  return StoredLevel(type) + 1;
}

void UpgradeController::LevelUpUpgrade(TypeUpgradeEnum type, std::function<void(bool)> onEndAction) {
  if (IsMaxLevel(type)) {
    // There is no next price to read; the button hides its price at this level, so only a stray
    // call gets here.
    if (onEndAction) onEndAction(false);
    return;
  }
  const int cost = GetCostUpgrade(type);
  if (cost == kAdsCost) {
    // The success callback may run after this controller is gone, so it holds a handle and a copy
    // of the limit instead of a plain pointer.
    engine::Handle<UpgradeController> self(this);
    const int maxLevel = _upgradeConfig.Find(type)->MaxLevel();
    // A watched video is paid even if the scene went away while it ran: the level lives in the
    // profile. It is re-checked then, since the last level may have been bought meanwhile.
    ads::AdsService::Instance().ShowRewardedVideo(
        {.onAnyResult = nullptr,
         .onSuccess =
             [self, type, maxLevel, onEndAction] {
               auto& data = profile::DataManager::Instance();
               if (data.GetLevelUpgrade(type) >= maxLevel) {
                 if (onEndAction) onEndAction(false);
                 return;
               }
               data.LevelUpUpgrade(type);
               if (onEndAction) onEndAction(true);
               // The handle is resolved after onEndAction, since that callback may itself bring
               // the controller down.
               if (UpgradeController* live = self.Get()) live->UseNewParametersUpgrade(type);
             },
         // The ad network tells the player itself that the video failed or was closed early.
         .onFailed =
             [onEndAction] {
               if (onEndAction) onEndAction(false);
             },
         .onSkipped =
             [onEndAction] {
               if (onEndAction) onEndAction(false);
             }});
    return;
  }
  if (profile::DataManager::Instance().SpendMoney(cost)) {
    Bought(type, onEndAction);
    return;
  }
  Message(_keyNotMoney);
  if (onEndAction) onEndAction(false);
}

void UpgradeController::Bought(TypeUpgradeEnum type, const std::function<void(bool)>& onEndAction) {
  profile::DataManager::Instance().LevelUpUpgrade(type);
  if (onEndAction) onEndAction(true);
  UseNewParametersUpgrade(type);
}

void UpgradeController::UseNewParametersUpgrade(TypeUpgradeEnum type) {
  // A type other than ChanceError takes the money branch, so a new upgrade type would need its own
  // case here.
  if (type == TypeUpgradeEnum::ChanceError) {
    if (OnRecalculateChangeErrorAction) OnRecalculateChangeErrorAction();
  } else if (OnRecalculateAddMoneyAction) {
    OnRecalculateAddMoneyAction();
  }
}

void UpgradeController::Message(const std::string& key) {
  if (OnShowMessageAction)
    OnShowMessageAction(localization::ZLocalizationManager::Instance().GetLocalText(key));
}

}  // namespace hc::carving
