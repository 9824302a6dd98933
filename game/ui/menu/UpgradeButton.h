#pragma once
// One upgrade on a menu: its level, its price in money or a video, and the button that buys the
// next level. Everything it shows is asked through its callbacks at the moment of drawing, and a
// change of money redraws it, so the buy image follows the balance without a click.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/AchievementNames.h"
#include "game/profile/IMoneyListener.h"
#include "game/profile/TypeUpgradeEnum.h"

namespace hc::engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace hc::engine

namespace hc::ui {

class UpgradeButton : public engine::Component, public profile::IMoneyListener {
 public:
  using Type = profile::TypeUpgradeEnum;

  std::function<void(Type, std::function<void(bool)>)> OnUpgradeAction;
  std::function<bool(std::int64_t)> OnCheckForSpendMoneyFunc;
  std::function<int(Type)> OnGetLevelUpgradeFunc;
  std::function<bool(Type)> OnCheckIsMaxLevelUpgradeFunc;
  std::function<int(Type)> OnGetCostUpgradeFunc;
  // Counts an achievement statistic up (bought a level, reached the last one).
  std::function<void(profile::AchievementNames, int)> OnIncrementStatisticAction;

  struct Callbacks {
    std::function<void(Type, std::function<void(bool)>)> onUpgradeAction = nullptr;
    std::function<bool(std::int64_t)> onCheckForSpendMoneyFunc = nullptr;
    std::function<int(Type)> onGetLevelUpgradeFunc = nullptr;
    std::function<bool(Type)> onCheckIsMaxLevelUpgradeFunc = nullptr;
    std::function<int(Type)> onGetCostUpgradeFunc = nullptr;
    std::function<void(profile::AchievementNames, int)> onIncrementStatisticAction = nullptr;
  };

  void InitUpgradeActions(Callbacks callbacks);
  // Shows this upgrade and makes both buy buttons buy it.
  void Init(Type typeUpgrade);
  void UpdateInformation();
  void BuyUpgrade();
  void OnMoneyChange(std::int64_t newMoney, std::int64_t oldMoney) override;
  void OnDestroy() override;

  Type CurrentTypeUpgrade() const { return _currentTypeUpgrade; }

  // Configured by the menu that holds it.
  engine::Handle<engine::Button> _buyButton;
  engine::Handle<engine::Button> _buyAdsButton;
  engine::Handle<engine::Text> _costText;
  engine::Handle<engine::GameObject> _adsTransform;
  engine::Handle<engine::GameObject> _moneyTransform;
  engine::Handle<engine::Text> _currentLevel;
  engine::Handle<engine::Text> _isMaxLevel;
  std::string _keyLvl = "title_lvl";
  std::shared_ptr<engine::Sprite> _blockSprite;
  std::shared_ptr<engine::Sprite> _canBuySprite;
  std::string _buttonClickAudioClip;
  std::string _buyClickAudioClip;

 private:
  void OnBought(bool isSuccess);

  Type _currentTypeUpgrade = Type::ChanceError;
};

}  // namespace hc::ui
