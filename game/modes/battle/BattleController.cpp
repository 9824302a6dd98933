/*
 * Decides who the player meets in the next battle and how the battle scene gets loaded. Init must
 * come first, since it stores the configuration and sets the opponent's key that the search screen
 * shows. EnterBattle spends a ticket and moves on to the search, or offers the purchase screen,
 * and both routes lead to OnLoadBattleMode, which a loading flag lets through once until the next
 * Init.
 */
#include "game/modes/battle/BattleController.h"

#include <numeric>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/modes/battle/screens/ScreenFoundBot.h"
#include "game/modes/battle/screens/ScreenNotEnoughTickets.h"
#include "game/profile/DataManager.h"
#include "game/services/FirebaseAnalytics.h"
#include "game/services/GameServiceManager.h"
#include "game/ui/screens/GUIController.h"
#include "game/util/UtilityZT.h"

namespace hc::modes::battle {
namespace {

profile::DataManager& Data() {
  return profile::DataManager::Instance();
}

using ui::Screen;

void Show(ui::GUIScreen& screen) {
  if (ui::GUIController* screens = ui::GUIController::Current())
    screens->ShowScreen(screen, false);
  else
    screen.Show();
}

}  // namespace

std::string BattleController::BotKey(int number) {
  return fmt::format(fmt::runtime(kKeyBot), number);
}

void BattleController::Init(const BattleConfig& battleConfig, bool needGenerateNick) {
  _battleConfig = battleConfig;
  _isLoading = false;
  UpdateNickName();
  if (needGenerateNick)
    GenerateNewBotName();
  else
    _botName = BotKey(Data().GetCurrentData().PlayerData.BattleModeData.IdBot);
}

// A non-empty service name overwrites the stored one at each call; the random fallback is used
// only when nothing is stored afterwards. Each digit is drawn from 0 to 9, so 4, 0, 7, 1 gives
// "PLAYER #4071".
std::string BattleController::UpdateNickName() {
  auto& data = Data();
  if (services::GameServiceManager::IsAwake()) {
    auto& service = services::GameServiceManager::Instance();
    if (service.IsAuthenticated()) {
      const std::string name = service.GetNickName();
      if (!name.empty()) data.SetNickName(name);
    }
  }
  if (data.GetNickName().empty()) {
    const int a = engine::Random::Range(0, 10), b = engine::Random::Range(0, 10),
              c = engine::Random::Range(0, 10), d = engine::Random::Range(0, 10);
    data.SetNickName(fmt::format(fmt::runtime(kPlayerNameFormat), a, b, c, d));
  }
  return data.GetNickName();
}

std::string BattleController::GenerateBotName() {
  if (!_battleConfig) {
    engine::Log::Error("BattleController: an opponent was asked for before Init");
    return BotKey(Data().GetCurrentData().PlayerData.BattleModeData.IdBot);
  }
  const glm::ivec2 range = _battleConfig->IDBotName();
  // Both ends are included: the default range 0 to 506 makes 507 numbers. The front element is
  // read below, so range.y must not be less than range.x.
  std::vector<int> numbers(static_cast<size_t>(range.y - range.x + 1));
  std::iota(numbers.begin(), numbers.end(), range.x);
  for (int i = 0; i < 5; ++i) util::UtilityZT::Shuffle(numbers);
  const int number = numbers.front();
  Data().SetIdNameBot(number);
  return BotKey(number);
}

bool BattleController::StartBattle() {
  return Data().SpendTickets(1);
}

void BattleController::OnLoadBattleMode() {
  if (_isLoading) return;
  _isLoading = true;
  auto& manager = core::GameManager::Instance();
  manager.SetNeedSkipMenu(false);
  manager.LoadBattleMode();
  if (services::FirebaseAnalytics::IsAwake()) services::FirebaseAnalytics::Instance().SendLogLoadModeBattle();
}

void BattleController::ShowOpponentSearch() {
  ScreenFoundBot* search = Screen<ScreenFoundBot>();
  if (!search) {
    OnLoadBattleMode();
    return;
  }
  // The screen keeps this callback for later, so it holds a handle and looks the controller up
  // when called instead of relying on a raw pointer.
  engine::Handle<BattleController> self(this);
  search->Init({.namePlayer = Data().GetNickName(),
                .nameBot = _botName,
                .waitTime = WaitFakeTime(),
                .onLoadLevelAction = [self] {
                  if (BattleController* live = self.Get()) live->OnLoadBattleMode();
                }});
  Show(*search);
}

void BattleController::EnterBattle() {
  if (_isLoading) return;
  if (StartBattle()) {
    ShowOpponentSearch();
    return;
  }
  ScreenNotEnoughTickets* purchase = Screen<ScreenNotEnoughTickets>();
  if (!purchase) {
    engine::Log::Warning("BattleController: no ticket, and no screen to buy one");
    return;
  }
  engine::Handle<BattleController> self(this);
  // The ticket step is not repeated: a purchase continues directly to the search, so StartBattle
  // is not called again for a battle bought here.
  purchase->Init({.costStartBattle = CostTicket(), .onLoadBattleAction = [self] {
                    if (BattleController* live = self.Get()) live->ShowOpponentSearch();
                  }});
  Show(*purchase);
}

void BattleController::OpenTicketPurchase() {
  ScreenNotEnoughTickets* purchase = Screen<ScreenNotEnoughTickets>();
  if (!purchase) return;
  // Opened from the counter, a purchase adds one ticket to the profile and starts no battle.
  purchase->Init({.costStartBattle = CostTicket(), .onLoadBattleAction = [] { Data().AddTickets(1); }});
  Show(*purchase);
}

}  // namespace hc::modes::battle
