/*
 * Builds two battle mode popups: one asks whether to leave, the other has a message and a single
 * way out. Both follow the same steps, from backdrop to card, texts and buttons, and end with the
 * popup settings and the click sound. Only the buttons are handed to the screen components; the
 * titles and bodies are fixed by their text keys.
 */
#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/battle/screens/ScreenAutoFailBattleMode.h"
#include "game/modes/battle/screens/ScreenExitBattleMode.h"

namespace hc::app::screens {
using namespace hc::engine;

// Staying is the large primary button and leaving the smaller danger one below it. A null parent
// gives a root of its own, as in the builder after this one.
GameObject& BuildScreenExitBattleMode(Transform* parent) {
  GameObject& root =
      parent ? ScreenKit::Root("ScreenExitBattleMode", *parent) : GameObject::Create("ScreenExitBattleMode");
  auto& screen = root.AddComponent<modes::battle::ScreenExitBattleMode>();
  ScreenKit::Backdrop(root.GetTransform());
  // Room for a three-line warning with air above and below it.
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {600.0f, 620.0f});
  Transform& card = cardRect.GetTransform();
  ScreenKit::Title(card, "battle_exit_title", 70.0f);
  ScreenKit::Body(card, "battle_exit_body", {0.0f, 80.0f}, {520.0f, 150.0f});
  // Staying is wired as the close button, since it only dismisses the popup's question. Its handle
  // and the exit button's must not be swapped, or each label would do the other's work.
  screen._closeButton.Reset(&ScreenKit::MakeButton(card, "CloseButton", "btn_battle_stay",
                                                   ButtonStyle::Primary, {0.0f, -110.0f}, {400.0f, 112.0f}));
  // Spans -285 to -185 on a card that ends at -310, which leaves 19 units below the stay button
  // and 25 above the card's edge. A taller button or a shorter card would use these up.
  screen._exitBattleButton.Reset(&ScreenKit::MakeButton(
      card, "ExitBattleButton", "btn_battle_leave", ButtonStyle::Danger, {0.0f, -235.0f}, {300.0f, 100.0f}));
  ScreenKit::AsPopup(screen, cardRect);
  screen._buttonClickAudioClip = "click";
  return root;
}

GameObject& BuildScreenAutoFailBattleMode(Transform* parent) {
  GameObject& root = parent ? ScreenKit::Root("ScreenAutoFailBattleMode", *parent)
                            : GameObject::Create("ScreenAutoFailBattleMode");
  auto& screen = root.AddComponent<modes::battle::ScreenAutoFailBattleMode>();
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {600.0f, 600.0f});
  Transform& card = cardRect.GetTransform();
  // Centred 20 units below the card's top edge at 300, so the 180 tall icon rises 70 above it and
  // reaches 110 into the card. That is why the title is set at 120 here and not at 70 as in the
  // exit popup.
  ScreenKit::Icon(card, "icon_cookie_sad", {0.0f, 280.0f}, {180.0f, 180.0f});
  ScreenKit::Title(card, "battle_autofail_title", 120.0f);
  ScreenKit::Body(card, "battle_autofail_body", {0.0f, 20.0f}, {520.0f, 110.0f});
  // The only button on this popup, so the close handle is the one the player's press goes through.
  screen._closeButton.Reset(&ScreenKit::MakeButton(card, "CloseButton", "btn_battle_menu",
                                                   ButtonStyle::Primary, {0.0f, -170.0f}, {320.0f, 112.0f}));
  ScreenKit::AsPopup(screen, cardRect);
  screen._buttonClickAudioClip = "click";
  return root;
}

}  // namespace hc::app::screens
