#pragma once
// The main scene's menu screens and what they are given: the menu with its doors, counters,
// upgrades and nickname; the settings; the daily rewards calendar; the shop. Kept apart from the
// orchestrator, which calls in at three points: when it wires its screens, when a visit opens
// with the menu, and when play starts.
#include <functional>

namespace hc::carving {
class CookieSkinsController;
class ToolController;
class VisualController;
}  // namespace hc::carving

namespace hc::ui {
class ShopViewModelController;
}

namespace hc::core {

class CookieGame;
class FakeLoadingController;

// What the shop works with, so every mode that sells in it wires it the same way.
struct ShopParts {
  carving::ToolController* tools = nullptr;
  carving::CookieSkinsController* skins = nullptr;
  carving::VisualController* visuals = nullptr;
  ui::ShopViewModelController* preview = nullptr;
  FakeLoadingController* loading = nullptr;
  // Brings back the screen the shop was opened from.
  std::function<void()> onBackToMenuAction = nullptr;
};

class MainMenuWiring {
 public:
  // Gives each menu screen the scene has its callbacks; screens the scene lacks are skipped.
  static void InitialScreens(CookieGame& game);
  // The visit opens with the menu: the daily rewards first when a day can be claimed.
  static void ShowMenu(CookieGame& game);
  static void HideMenu();
  static void ShowSettings();
  static bool HasMenu();
  // Wires the scene's shop, if it has one.
  static void InitialShop(const ShopParts& parts);
};

}  // namespace hc::core
