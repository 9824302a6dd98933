#pragma once
// The main scene's menu screens and what they are given: the menu with its doors, counters,
// upgrades and nickname; the settings; the daily rewards calendar; the shop. Kept apart from the
// orchestrator, which calls in at three points: when it wires its screens, when a visit opens
// with the menu, and when play starts.
namespace hc::core {

class CookieGame;

class MainMenuWiring {
 public:
  // Gives each menu screen the scene has its callbacks; screens the scene lacks are skipped.
  static void InitialScreens(CookieGame& game);
  // The visit opens with the menu: the daily rewards first when a day can be claimed.
  static void ShowMenu(CookieGame& game);
  static void HideMenu();
  static void ShowSettings();
  static bool HasMenu();
};

}  // namespace hc::core
