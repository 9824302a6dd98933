#pragma once
// The player's money in the short number format, counting toward each change (or jumping, as a
// fast counter). A plain record inside its screen, which forwards its creation, frames and
// destruction; it listens to the profile from Init to OnDestroy.
#include <cstdint>

#include "engine/core/Object.h"
#include "game/profile/IMoneyListener.h"
#include "game/ui/counters/SmoothInt64Changer.h"

namespace hc::engine {
class Text;
}

namespace hc::ui {

class MoneyViewer : public profile::IMoneyListener {
 public:
  engine::Handle<engine::Text> moneyText;
  bool _isFastCounter = false;

  MoneyViewer() = default;
  MoneyViewer(const MoneyViewer&) = delete;  // the profile holds its address
  MoneyViewer& operator=(const MoneyViewer&) = delete;

  void Init();
  void UpdateMoney();
  void OnMoneyChange(std::int64_t newMoney, std::int64_t oldMoney) override;
  void OnDestroy();

  engine::Text* MoneyText() const { return moneyText.Get(); }
  std::int64_t ShownValue() const { return smoothIntChanger.CurValue(); }

 private:
  void Show();

  SmoothInt64Changer smoothIntChanger;
  bool _listening = false;
};

}  // namespace hc::ui
