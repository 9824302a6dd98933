#pragma once
// One ticket for money or for a rewarded video. The main menu's ticket counter opens it to buy a
// ticket; the battle door opens it when no ticket is left, and the purchase pays for that battle.
//
// It always shows the tickets the player owns right now, read from the profile, so the menu's
// counter and the battle door can't disagree about what the number means.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class Text;
}  // namespace hc::engine

namespace hc::modes::battle {

class ScreenNotEnoughTickets : public ui::GUIScreen {
 public:
  std::function<void()> OnLoadBattleAction;

  struct Setup {
    std::int64_t costStartBattle = 0;
    std::function<void()> onLoadBattleAction = nullptr;
  };

  // Configured by the screen's builder.
  engine::Handle<engine::Text> _countTicketsText;
  engine::Handle<engine::Text> _costMoneyText;
  engine::Handle<engine::Button> _addStartButton;
  engine::Handle<engine::Button> _moneyStartButton;
  engine::Handle<engine::Button> _closeButton;
  std::string _keyNotMoney = "message_not_enough_money";
  std::string _buttonClickAudioClip;

  void Awake() override;
  void Init(Setup setup);
  void OnShow() override { ShowTickets(); }
  void BackButton() override { Close(); }

  void WatchVideo();
  void PayMoney();
  void Close();

  std::int64_t CostStartBattle() const { return _costStartBattle; }
  bool IsVideoPending() const { return _videoPending; }

  ui::ScreenButtons Buttons() const override;

 private:
  // Paid for: the ticket's action runs once, then the screen goes.
  void Success();
  void ShowTickets();

  std::int64_t _costStartBattle = 0;
  bool _videoPending = false;
};

}  // namespace hc::modes::battle
