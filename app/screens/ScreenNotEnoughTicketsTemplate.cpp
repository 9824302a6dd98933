/*
 * Builds the popup offered when the player lacks tickets: the count owned, an explanation, and two
 * ways to get more, by video or by coins. The widgets are placed on one card from top to bottom,
 * and each one the screen has to change or listen to is stored in a handle on the component. Texts
 * with a fixed key are localized here, while the count and the price are only given a place.
 */
#include "app/screens/BattleScreenParts.h"
#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/GameScreenParts.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/battle/screens/ScreenNotEnoughTickets.h"

namespace hc::app::screens {

engine::GameObject& BuildScreenNotEnoughTickets(engine::Transform* parent) {
  using namespace hc::engine;
  GameObject& root = parent ? ScreenKit::Root("ScreenNotEnoughTickets", *parent)
                            : GameObject::Create("ScreenNotEnoughTickets");
  auto& screen = root.AddComponent<modes::battle::ScreenNotEnoughTickets>();
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {620.0f, 760.0f});
  Transform& card = cardRect.GetTransform();
  // Clear of the close button in the corner on both sides, so a long title shrinks instead.
  Text& title = ScreenKit::Title(card, "battle_tickets_title", 70.0f);
  // The width follows the card: 620 less 200 leaves 420, which is 100 clear on each side of a
  // centred title.
  UiFactory::Rect(title).SetSizeDelta({cardRect.SizeDelta().x - 200.0f, 80.0f});
  screen._closeButton.Reset(&ScreenKit::CloseButton(card));

  // What the player owns now: the big ticket and its count.
  ScreenKit::Icon(card, "icon_ticket", {-70.0f, 170.0f}, {160.0f, 160.0f});
  Text& owned =
      GameLabel(card, "Owned", {0.5f, 0.5f}, {110.0f, 200.0f}, {200.0f, 44.0f}, 32, palette::kCocoaSoft);
  ScreenKit::Localize(owned, "battle_tickets_owned");
  Text& count =
      GameLabel(card, "Count", {0.5f, 0.5f}, {110.0f, 148.0f}, {200.0f, 80.0f}, 70, palette::kCocoa);
  screen._countTicketsText.Reset(&count);

  ScreenKit::Body(card, "battle_tickets_body", {0.0f, 30.0f}, {540.0f, 110.0f});

  screen._addStartButton.Reset(
      &VideoButton(card, "AddStartButton", "btn_watch_video", {0.0f, -110.0f}, {460.0f, 120.0f}));
  // PriceButton hands its price text back through the last argument, so the handle can only be set
  // after that call.
  Text* price = nullptr;
  screen._moneyStartButton.Reset(
      &PriceButton(card, "MoneyStartButton", {0.0f, -250.0f}, {460.0f, 120.0f}, &price));
  screen._costMoneyText.Reset(price);

  ScreenKit::AsPopup(screen, cardRect);
  // Set after AsPopup, so this value stands whatever the shared popup setup assigned.
  screen.offsetZ = 20;
  screen._buttonClickAudioClip = "click";
  return root;
}

}  // namespace hc::app::screens
