/*
 * Shows the profile's money on a label that may trail the real amount. A change notification only
 * sets a target unless the counter is fast; UpdateMoney then moves the shown number and rewrites
 * the label. Init registers this object with the profile, so OnDestroy has to run before it is
 * freed.
 */
#include "game/ui/counters/MoneyViewer.h"

#include "engine/ui/Text.h"
#include "game/profile/DataManager.h"
#include "game/ui/ShortNumber.h"

namespace hc::ui {

void MoneyViewer::Init() {
  auto& data = profile::DataManager::Instance();
  smoothIntChanger.Init(data.Money());
  Show();
  data.AddMoneyListener(this);
  _listening = true;
}

void MoneyViewer::UpdateMoney() {
  if (smoothIntChanger.UpdateValue()) Show();
}

void MoneyViewer::OnMoneyChange(std::int64_t newMoney, std::int64_t /*oldMoney*/) {
  if (_isFastCounter) {
    smoothIntChanger.Init(newMoney);
    Show();
  } else {
    smoothIntChanger.SetNewValue(newMoney);
  }
}

void MoneyViewer::OnDestroy() {
  // The instance is asked for only while the data manager is awake, which matters when both are
  // torn down together.
  if (_listening && profile::DataManager::IsAwake())
    profile::DataManager::Instance().RemoveMoneyListener(this);
  _listening = false;
}

void MoneyViewer::Show() {
  if (engine::Text* text = moneyText.Get()) text->SetText(ShortNumber(smoothIntChanger.CurValue()));
}

}  // namespace hc::ui
