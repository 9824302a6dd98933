/*
 * Sells one kind of upgrade, for money or for a video, and draws its level, price and
 * availability. The owner gives its functions through InitUpgradeActions, then Init picks the
 * kind, hooks up the presses and draws. A press goes through BuyUpgrade to the owner, whose answer
 * returns to OnBought, which counts statistics and redraws. Levels and prices are not stored here:
 * UpdateInformation asks for them each time.
 */
#include "game/ui/menu/UpgradeButton.h"

#include <fmt/format.h>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/ZLocalizationManager.h"
#include "game/profile/DataManager.h"

namespace hc::ui {
namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
void SetShown(const engine::Handle<engine::Text>& text, bool shown) {
  if (engine::Text* t = text.Get()) t->GetGameObject().SetActive(shown);
}
void Play(const std::string& clip) {
  if (!clip.empty()) engine::Sound::PlayEffect(clip);
}

}  // namespace

// Does not redraw, so it belongs before Init: drawn without these functions, the button shows
// level 1 and the video face.
void UpgradeButton::InitUpgradeActions(Callbacks callbacks) {
  OnUpgradeAction = std::move(callbacks.onUpgradeAction);
  OnCheckForSpendMoneyFunc = std::move(callbacks.onCheckForSpendMoneyFunc);
  OnGetLevelUpgradeFunc = std::move(callbacks.onGetLevelUpgradeFunc);
  OnCheckIsMaxLevelUpgradeFunc = std::move(callbacks.onCheckIsMaxLevelUpgradeFunc);
  OnGetCostUpgradeFunc = std::move(callbacks.onGetCostUpgradeFunc);
  OnIncrementStatisticAction = std::move(callbacks.onIncrementStatisticAction);
}

void UpgradeButton::Init(Type typeUpgrade) {
  _currentTypeUpgrade = typeUpgrade;
  for (engine::Button* button : {_buyButton.Get(), _buyAdsButton.Get()}) {
    if (!button) continue;
    // Clearing first keeps a second Init from making one press buy twice; it also drops listeners
    // added by anyone else.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { BuyUpgrade(); });
  }
  UpdateInformation();
}

void UpgradeButton::UpdateInformation() {
  const Type type = _currentTypeUpgrade;
  if (engine::Text* level = _currentLevel.Get()) {
    const int shown = OnGetLevelUpgradeFunc ? OnGetLevelUpgradeFunc(type) : 1;
    const std::string format = localization::ZLocalizationManager::Instance().GetLocalText(_keyLvl);
    // The format comes from the translations, so it is checked only at run time. "Lv. {}" with
    // level 3 gives "Lv. 3"; a malformed one throws, and the bare number is shown instead.
    try {
      level->SetText(fmt::format(fmt::runtime(format), shown));
    } catch (const fmt::format_error&) {
      engine::Log::Error("Text '" + _keyLvl + "' is no level format: " + format);
      level->SetText(std::to_string(shown));
    }
  }
  // At the top level there is no next price, so this returns before the cost is asked for.
  if (OnCheckIsMaxLevelUpgradeFunc && OnCheckIsMaxLevelUpgradeFunc(type)) {
    if (engine::Button* buy = _buyButton.Get()) buy->SetInteractable(false);
    if (engine::Button* buy = _buyAdsButton.Get()) buy->SetInteractable(false);
    SetShown(_moneyTransform, false);
    SetShown(_adsTransform, false);
    SetShown(_isMaxLevel, true);
    SetShown(_currentLevel, false);
    return;
  }
  SetShown(_isMaxLevel, false);
  SetShown(_currentLevel, true);
  for (engine::Button* button : {_buyButton.Get(), _buyAdsButton.Get()})
    if (button) button->SetInteractable(true);
  // A cost of -1 means the upgrade is paid with a video, as does a missing cost function. A cost
  // of 250 shows the money face with "250".
  const int cost = OnGetCostUpgradeFunc ? OnGetCostUpgradeFunc(type) : -1;
  const bool video = cost == -1;
  SetShown(_adsTransform, video);
  SetShown(_moneyTransform, !video);
  if (video) return;
  if (engine::Text* price = _costText.Get()) price->SetText(std::to_string(cost));
  // Only the picture changes when money is short; the button stays pressable and the owner's
  // action decides the outcome. Without a check function the price counts as out of reach.
  const bool affordable = OnCheckForSpendMoneyFunc && OnCheckForSpendMoneyFunc(cost);
  if (engine::Button* buy = _buyButton.Get())
    if (auto* image = buy->GetGameObject().GetComponent<engine::Image>())
      if (const auto& sprite = affordable ? _canBuySprite : _blockSprite) image->SetSprite(sprite);
}

// Both buttons lead here, and the owner is told just the kind of upgrade, not which button was
// pressed. With an action set, the sound waits for the answer.
void UpgradeButton::BuyUpgrade() {
  if (!OnUpgradeAction) {
    Play(_buttonClickAudioClip);
    return;
  }
  // A video may end after this menu is gone; its answer then has no button to redraw.
  engine::Handle<UpgradeButton> self(this);
  OnUpgradeAction(_currentTypeUpgrade, [self](bool isSuccess) {
    if (UpgradeButton* live = self.Get()) live->OnBought(isSuccess);
  });
}

void UpgradeButton::OnBought(bool isSuccess) {
  if (!isSuccess) {
    Play(_buttonClickAudioClip);
    return;
  }
  if (OnIncrementStatisticAction) {
    OnIncrementStatisticAction(profile::AchievementNames::Upgrade1, 1);
    // Asked after the purchase, so the owner must have raised the level before answering. The step
    // that reaches the top adds to two statistics, Upgrade1 and the one for its kind.
    if (OnCheckIsMaxLevelUpgradeFunc && OnCheckIsMaxLevelUpgradeFunc(_currentTypeUpgrade))
      OnIncrementStatisticAction(_currentTypeUpgrade == Type::ChanceError
                                     ? profile::AchievementNames::UpgradeChangeMax
                                     : profile::AchievementNames::UpgradeMoneyMax,
                                 1);
  }
  UpdateInformation();
  Play(_buyClickAudioClip);
}

// The amounts are not needed, as the redraw asks again whether the price can be paid.
void UpgradeButton::OnMoneyChange(std::int64_t /*newMoney*/, std::int64_t /*oldMoney*/) {
  UpdateInformation();
}

void UpgradeButton::OnDestroy() {
  // The menu registers its buttons; taking this one off here means a menu that forgot cannot
  // leave the profile calling a destroyed button.
  if (profile::DataManager::IsAwake()) profile::DataManager::Instance().RemoveMoneyListener(this);
}

}  // namespace hc::ui
