#pragma once
// The battle's screens: the opponent search and the ticket purchase (also in the main scene), and
// the battle scene's countdown, race display, win, new battle, loss, leave and given-up screens.
#include <string>
#include <vector>

namespace hc::engine {
class GameObject;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

inline constexpr const char* kScreenFoundBotTemplate = "ScreenFoundBot";
inline constexpr const char* kScreenNotEnoughTicketsTemplate = "ScreenNotEnoughTickets";
inline constexpr const char* kScreenMenuBattleModeTemplate = "ScreenMenuBattleMode";
inline constexpr const char* kScreenGameBattleModeTemplate = "ScreenGameBattleMode";
inline constexpr const char* kScreenWinBattleModeTemplate = "ScreenWinBattleMode";
inline constexpr const char* kScreenNewBattleModeTemplate = "ScreenNewBattleMode";
inline constexpr const char* kScreenFailBattleModeTemplate = "ScreenFailBattleMode";
inline constexpr const char* kScreenExitBattleModeTemplate = "ScreenExitBattleMode";
inline constexpr const char* kScreenAutoFailBattleModeTemplate = "ScreenAutoFailBattleMode";

void RegisterBattleScreenTemplates();
// The two a scene needs to enter a battle: the search and the purchase.
std::vector<std::string> BattleEntryScreens();
// Every screen of the battle scene.
std::vector<std::string> BattleSceneScreens();

engine::GameObject& BuildScreenFoundBot(engine::Transform* parent);
engine::GameObject& BuildScreenNotEnoughTickets(engine::Transform* parent);
engine::GameObject& BuildScreenMenuBattleMode(engine::Transform* parent);
engine::GameObject& BuildScreenGameBattleMode(engine::Transform* parent);
engine::GameObject& BuildScreenWinBattleMode(engine::Transform* parent);
engine::GameObject& BuildScreenNewBattleMode(engine::Transform* parent);
engine::GameObject& BuildScreenFailBattleMode(engine::Transform* parent);
engine::GameObject& BuildScreenExitBattleMode(engine::Transform* parent);
engine::GameObject& BuildScreenAutoFailBattleMode(engine::Transform* parent);

}  // namespace hc::app::screens
