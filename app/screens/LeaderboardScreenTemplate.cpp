/*
 * Builds the leaderboard popup's object tree and hands the parts that change at run time to the
 * ScreenLeaderboard component on its root. The layout is fixed here, while the component keeps
 * references to the scroll, its content, the footer text and the close button.
 */
#include "app/screens/LeaderboardScreenTemplate.h"

#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenLeaderboard.h"
#include "app/screens/ScrollList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace hc::app::screens {

engine::GameObject& BuildLeaderboardScreen(engine::Transform* parent) {
  // With no parent the root is a plain object that doesn't go through ScreenKit::Root.
  engine::GameObject& root = parent ? ScreenKit::Root(kLeaderboardScreenTemplate, *parent)
                                    : engine::GameObject::Create(kLeaderboardScreenTemplate);
  auto& screen = root.AddComponent<ScreenLeaderboard>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {660.0f, 1140.0f}, {0.0f, -20.0f});
  engine::Transform& face = card.GetTransform();
  ScreenKit::Title(face, "leaderboard", 52.0f);
  // Says whom the player is ranked among: on this machine, the battle mode's opponents.
  engine::Text& caption = ScreenKit::Body(face, "leaderboard_caption", {0.0f, 398.0f}, {560.0f, 70.0f});
  caption.SetFontSize(30);
  // Heights count from the card's centre: the list spans 346 down to -450 (-52 ± 398), between the
  // caption's lower edge at 363 and the player's strip, whose top is at -470. Resizing one means
  // moving the others.
  const ScrollList list = MakeScrollList(face, {0.0f, -52.0f}, {612.0f, 796.0f}, {604.0f, 96.0f}, 10.0f);
  screen._scroll.Reset(list.scroll);
  screen._content.Reset(list.content);
  // The player's own line under the list, wherever the list is scrolled.
  engine::Image& strip =
      engine::UiFactory::CreatePlacedImage("PlayerStrip", face, engine::SpriteLibrary::Get("panel_dark"),
                                           {0.5f, 0.5f}, {0.0f, -502.0f}, {560.0f, 64.0f});
  strip.SetRaycastTarget(false);
  // Starts with no text; the screen reaches the label through _footerText.
  screen._footerText.Reset(&ScreenKit::Label(strip.GetTransform(), "Footer", "", {0.0f, 0.0f},
                                             {520.0f, 50.0f}, 30, palette::kCream));
  screen._closeButton.Reset(&ScreenKit::CloseButton(face));
  ScreenKit::AsPopup(screen, card);
  return root;
}

}  // namespace hc::app::screens
