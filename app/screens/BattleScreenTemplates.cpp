/*
 * Ties the name of each battle screen to the function that builds it, and gives scenes the lists
 * of names they hold. The lists carry names only, so a name in them is of use once
 * RegisterBattleScreenTemplates has run. A new screen needs a line in the registration and one in
 * the list of each scene that shows it.
 */
#include "app/screens/BattleScreenTemplates.h"

#include "engine/core/Templates.h"

namespace hc::app::screens {

void RegisterBattleScreenTemplates() {
  engine::Templates::Register(kScreenFoundBotTemplate, BuildScreenFoundBot);
  engine::Templates::Register(kScreenNotEnoughTicketsTemplate, BuildScreenNotEnoughTickets);
  engine::Templates::Register(kScreenMenuBattleModeTemplate, BuildScreenMenuBattleMode);
  engine::Templates::Register(kScreenGameBattleModeTemplate, BuildScreenGameBattleMode);
  engine::Templates::Register(kScreenWinBattleModeTemplate, BuildScreenWinBattleMode);
  engine::Templates::Register(kScreenNewBattleModeTemplate, BuildScreenNewBattleMode);
  engine::Templates::Register(kScreenFailBattleModeTemplate, BuildScreenFailBattleMode);
  engine::Templates::Register(kScreenExitBattleModeTemplate, BuildScreenExitBattleMode);
  engine::Templates::Register(kScreenAutoFailBattleModeTemplate, BuildScreenAutoFailBattleMode);
}

std::vector<std::string> BattleEntryScreens() {
  return {kScreenFoundBotTemplate, kScreenNotEnoughTicketsTemplate};
}

// The search screen is in this list and in BattleEntryScreens; the ticket purchase is only in the
// other one.
std::vector<std::string> BattleSceneScreens() {
  return {kScreenGameBattleModeTemplate,     kScreenMenuBattleModeTemplate, kScreenWinBattleModeTemplate,
          kScreenNewBattleModeTemplate,      kScreenFailBattleModeTemplate, kScreenExitBattleModeTemplate,
          kScreenAutoFailBattleModeTemplate, kScreenFoundBotTemplate};
}

}  // namespace hc::app::screens
