/*
 * Builds the two restart cards of the battle mode from one shared template. Each public builder
 * fills a Look with its texts and icon and names its screen class; BuildRestartCard then creates
 * the root, adds that component, lays out the card and points the component's handles at the
 * widgets it made. The fail builder also takes the three row groups back and stores them on its
 * screen, while the new-battle builder passes null for them. A change to the shared layout
 * therefore moves both cards.
 */
#include "app/screens/BattleScreenParts.h"
#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/GameScreenParts.h"
#include "app/screens/MenuParts.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/battle/screens/ScreenFailBattleMode.h"
#include "game/modes/battle/screens/ScreenNewBattleMode.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

// What differs between the two cards. The pointers refer to string literals, so the struct owns
// nothing and can be built as a temporary in the call.
struct Look {
  const char* root;
  const char* icon;
  const char* title;
  const char* body;
};

// Both screens: a card with its title, the tickets owned, another battle for a ticket or a video
// (one of the two is shown), and the way back to the menu. Each row sits in a group the fail
// screen fades in.
template <class Screen>
Screen& BuildRestartCard(Transform* parent, const Look& look, CanvasGroup** restartGroup,
                         CanvasGroup** adsGroup, CanvasGroup** menuGroup) {
  // Without a parent the root is created on its own; with one, ScreenKit makes it under that
  // parent.
  GameObject& root = parent ? ScreenKit::Root(look.root, *parent) : GameObject::Create(look.root);
  auto& screen = root.AddComponent<Screen>();
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {620.0f, 760.0f}, {0.0f, -20.0f});
  Transform& card = cardRect.GetTransform();
  ScreenKit::Icon(card, look.icon, {0.0f, 360.0f}, {190.0f, 190.0f});
  ScreenKit::Title(card, look.title, 120.0f);
  ScreenKit::Body(card, look.body, {0.0f, 128.0f}, {540.0f, 90.0f});
  // The template reaches the handles by name, so a Screen class must have members with these names
  // or the build fails to compile.
  screen._countTicketsText.Reset(
      &CounterPill(card, "Tickets", "icon_ticket", {0.5f, 0.5f}, {0.0f, 28.0f}, {210.0f, 80.0f}));

  // A row is an empty object carrying a CanvasGroup. The button inside it then fades together with
  // its icon and label.
  const auto row = [&](const char* name, glm::vec2 position, glm::vec2 size) -> CanvasGroup& {
    GameObject& object = UiFactory::CreateObject(name, card, {0.5f, 0.5f}, position, size);
    return object.AddComponent<CanvasGroup>();
  };
  CanvasGroup& restart = row("RestartPanel", {0.0f, -90.0f}, {460.0f, 130.0f});
  screen._restartButton.Reset(&ScreenKit::MakeButton(restart.GetTransform(), "RestartButton",
                                                     "btn_battle_start", ButtonStyle::Primary, {0.0f, 0.0f},
                                                     {400.0f, 120.0f}));
  // The ticket the button spends, on its face.
  ScreenKit::Icon(screen._restartButton->GetTransform(), "icon_ticket", {-150.0f, 6.0f}, {72.0f, 72.0f});
  // Same position and size as RestartPanel, so whichever of the two is shown takes the same place
  // and the card does not shift.
  CanvasGroup& ads = row("RestartAdsPanel", {0.0f, -90.0f}, {460.0f, 130.0f});
  screen._restartAdsButton.Reset(&VideoButton(ads.GetTransform(), "RestartAdsButton", "btn_battle_start",
                                              {0.0f, 0.0f}, {400.0f, 120.0f}));
  CanvasGroup& menu = row("MenuPanel", {0.0f, -240.0f}, {300.0f, 110.0f});
  screen._menuButton.Reset(&ScreenKit::MakeButton(menu.GetTransform(), "MenuButton", "btn_battle_menu",
                                                  ButtonStyle::Secondary, {0.0f, 0.0f}, {270.0f, 100.0f}));
  // The output pointers are optional, and a null one is skipped. The groups exist on the card
  // either way; only the handles to them are left out.
  if (restartGroup) *restartGroup = &restart;
  if (adsGroup) *adsGroup = &ads;
  if (menuGroup) *menuGroup = &menu;

  screen.guiLayer = ui::ScreenLayer::Main;
  screen.offsetZ = 12;
  screen.appearEffect = screen.fadeEffect = ui::GUIScreen::EffectType::Scale;
  // The card is named as the panel here, while the veil behind it belongs to the root.
  screen.panelScreenTransform.Reset(&cardRect);
  screen._buttonClickAudioClip = "click";
  return screen;
}

}  // namespace

GameObject& BuildScreenNewBattleMode(Transform* parent) {
  // Three nulls, because this screen keeps no handle to the row groups.
  auto& screen = BuildRestartCard<modes::battle::ScreenNewBattleMode>(
      parent, {"ScreenNewBattleMode", "icon_star", "battle_new_title", "battle_new_body"}, nullptr, nullptr,
      nullptr);
  return screen.GetGameObject();
}

GameObject& BuildScreenFailBattleMode(Transform* parent) {
  // BuildRestartCard fills these before it returns, so they are set by the time the handles below
  // read them.
  CanvasGroup *restart = nullptr, *ads = nullptr, *menu = nullptr;
  auto& screen = BuildRestartCard<modes::battle::ScreenFailBattleMode>(
      parent, {"ScreenFailBattleMode", "icon_cookie_sad", "battle_fail_title", "battle_fail_body"}, &restart,
      &ads, &menu);
  screen._restartCanvasGroup.Reset(restart);
  screen._restartAdsCanvasGroup.Reset(ads);
  screen._menuCanvasGroup.Reset(menu);
  screen._showAudioClip = "lose";
  return screen.GetGameObject();
}

}  // namespace hc::app::screens
