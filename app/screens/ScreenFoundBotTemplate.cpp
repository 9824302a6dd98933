#include "app/screens/BattleScreenTemplates.h"
#include "app/screens/GameScreenParts.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/battle/screens/ScreenFoundBot.h"
#include "game/ui/screens/AppearObject.h"

namespace hc::app::screens {
namespace {
using namespace hc::engine;

constexpr glm::vec2 kCard{280.0f, 380.0f};
constexpr float kSide = 168.0f;  // the cards' centres left and right of the middle

// A card that slides in from `hideX` (off the screen) to `showX`.
ui::AppearObject& SlidingCard(Transform& parent, const std::string& name, float showX, float hideX) {
  GameObject& card = UiFactory::CreateObject(name, parent, {0.5f, 0.5f}, {hideX, -10.0f}, kCard);
  card.AddComponent<CanvasGroup>();
  auto& appear = card.AddComponent<ui::AppearObject>();
  appear._showLocalPosition = {showX, -10.0f};
  appear._hideLocalPosition = {hideX, -10.0f};
  appear._moveDuration = 0.45f;
  Image& back = UiFactory::CreateImage(name + "Back", card.GetTransform(), SpriteLibrary::Get("panel"));
  UiFactory::Rect(back).Stretch();
  back.SetRaycastTarget(false);
  return appear;
}

Text& NameUnder(Transform& card, const std::string& name) {
  Text& text = GameLabel(card, name, {0.5f, 0.5f}, {0.0f, -120.0f}, {250.0f, 80.0f}, 36, palette::kCocoa);
  // A name is one line: a long one shrinks rather than breaking in two.
  text.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  text.SetBestFit(true, 14);
  return text;
}

}  // namespace

GameObject& BuildScreenFoundBot(Transform* parent) {
  GameObject& root =
      parent ? ScreenKit::Root("ScreenFoundBot", *parent) : GameObject::Create("ScreenFoundBot");
  auto& screen = root.AddComponent<modes::battle::ScreenFoundBot>();
  Transform& face = root.GetTransform();

  // A page of its own over whatever was there: the warm honeycomb, a little darker at the edges.
  Image& page = UiFactory::CreateImage("Page", face, SpriteLibrary::Get("background"));
  UiFactory::Rect(page).Stretch(-4.0f);
  Image& veil = ScreenKit::Backdrop(face);
  veil.SetColor({0.45f, 0.22f, 0.05f, 0.35f});

  // Title, cards and tip stand within 710 units of height, so a wide screen (down to 1000 x 560)
  // shows the page whole.
  GameObject& titleBox =
      UiFactory::CreateObject("Title", face, {0.5f, 0.5f}, {0.0f, 290.0f}, {660.0f, 120.0f});
  screen._titleCanvasGroup.Reset(&titleBox.AddComponent<CanvasGroup>());
  Text& title = ShadowedLabel(titleBox.GetTransform(), "TitleText", {0.5f, 0.5f}, {0.0f, 0.0f},
                              {640.0f, 110.0f}, 58, palette::kCream);
  screen._titleText.Reset(&title);

  // The cards move to the front of their own holder as they come in, so the badge stays above them.
  Transform& cards = UiFactory::CreateObject("Cards", face).GetTransform();
  UiFactory::Rect(cards.GetGameObject()).Stretch();
  ui::AppearObject& player = SlidingCard(cards, "PlayerCard", -kSide, -900.0f);
  ScreenKit::Icon(player.GetTransform(), "avatar_player", {0.0f, 50.0f}, {190.0f, 190.0f});
  screen._playerText.Reset(&NameUnder(player.GetTransform(), "PlayerName"));
  screen._playerFoundAppearObject.Reset(&player);

  ui::AppearObject& searching = SlidingCard(cards, "SearchingCard", kSide, 900.0f);
  ScreenKit::Icon(searching.GetTransform(), "icon_search", {0.0f, 50.0f}, {150.0f, 150.0f});
  Text& wait = NameUnder(searching.GetTransform(), "Searching");
  ScreenKit::Localize(wait, "battle_searching");
  screen._botFoundAppearObject.Reset(&searching);

  ui::AppearObject& bot = SlidingCard(cards, "OpponentCard", kSide, 900.0f);
  ScreenKit::Icon(bot.GetTransform(), "avatar_bot", {0.0f, 50.0f}, {190.0f, 190.0f});
  screen._botText.Reset(&NameUnder(bot.GetTransform(), "OpponentName"));
  screen._botNameAppearObject.Reset(&bot);

  // The badge sits between the cards, above both.
  Image& badge = ScreenKit::Icon(face, "badge_vs", {0.0f, 30.0f}, {130.0f, 130.0f});
  Text& versus = GameLabel(badge.GetTransform(), "Versus", {0.5f, 0.5f}, {0.0f, 2.0f}, {100.0f, 70.0f}, 50,
                           palette::kCream);
  ScreenKit::Localize(versus, "battle_vs", true);

  // What the race is about, for the player's first battle.
  Image& tipPill = UiFactory::CreatePlacedImage("Tip", face, SpriteLibrary::Get("toast_pill"), {0.5f, 0.5f},
                                                {0.0f, -285.0f}, {620.0f, 140.0f});
  UiFactory::Rect(tipPill).SetPivot({0.5f, 0.5f});
  tipPill.SetRaycastTarget(false);
  Text& tip = GameLabel(tipPill.GetTransform(), "TipText", {0.5f, 0.5f}, {0.0f, 2.0f}, {560.0f, 116.0f}, 34,
                        palette::kCream);
  tip.SetLineSpacing(1.05f);
  ScreenKit::Localize(tip, "battle_search_tip");

  screen.guiLayer = ui::ScreenLayer::Popup;
  screen.offsetZ = 50;
  screen.appearEffect = screen.fadeEffect = ui::GUIScreen::EffectType::Alpha;
  screen.canvasGroup.Reset(&root.AddComponent<CanvasGroup>());
  return root;
}

}  // namespace hc::app::screens
