/*
 * Builds the rating dialog with two states on one card. The title, the stars and the close button
 * belong to the card itself, while the question and the thank-you are separate groups that fill
 * the same area. ScreenReview on the root receives handles to the groups, stars and buttons, so it
 * can switch states without rebuilding anything.
 */
#include "app/screens/ReviewScreenTemplate.h"

#include <string>

#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenReview.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/ButtonSquash.h"

namespace hc::app::screens {

engine::GameObject& BuildReviewScreen(engine::Transform* parent) {
  using namespace hc::engine;
  // Without a parent the root is created as a free-standing object instead of through
  // ScreenKit::Root.
  GameObject& root =
      parent ? ScreenKit::Root(kReviewScreenTemplate, *parent) : GameObject::Create(kReviewScreenTemplate);
  auto& screen = root.AddComponent<ScreenReview>();
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& card = ScreenKit::Popup(root.GetTransform(), {620.0f, 640.0f}, {0.0f, 0.0f});
  Transform& face = card.GetTransform();
  screen._titleText.Reset(&ScreenKit::Title(face, "rate_us_title", 80.0f));

  // The stars stay on the thank-you, lit as the player left them.
  for (int i = 0; i < ScreenReview::kStars; ++i) {
    Button& star = UiFactory::CreateButton("Star" + std::to_string(i + 1), face, nullptr, "");
    // The start of -216 and the step of 108 centre a row of five: -216, -108, 0, 108, 216, with
    // gaps of 8. Another star count needs another start.
    UiFactory::Rect(star).Place({0.5f, 0.5f}, {-216.0f + 108.0f * static_cast<float>(i), 0.0f},
                                {100.0f, 100.0f});
    star.GetGameObject().AddComponent<ui::ButtonSquash>();
    ColorBlock colors;
    colors.disabled = glm::vec4(1.0f);  // the thank-you shows the stars as given, not greyed
    star.SetColors(colors);
    screen._starButtons[i].Reset(&star);
    // The star is created without a sprite, and this handle gives the screen access to its
    // picture.
    screen._starImages[i].Reset(star.GetComponent<Image>());
  }

  GameObject& ask = UiFactory::CreateObject("Ask", face);
  // Stretched over the card, the group keeps the card's centre as its origin, so offsets inside it
  // read like offsets on the card.
  UiFactory::Rect(ask).Stretch();
  screen._askGroup.Reset(&ask);
  ScreenKit::Body(ask.GetTransform(), "review_tap_star", {0.0f, 108.0f}, {520.0f, 60.0f});
  screen._laterButton.Reset(&ScreenKit::MakeButton(ask.GetTransform(), "Later", "btn_later",
                                                   ButtonStyle::Secondary, {-134.0f, -190.0f},
                                                   {250.0f, 112.0f}));
  screen._rateButton.Reset(&ScreenKit::MakeButton(ask.GetTransform(), "Rate", "btn_rate",
                                                  ButtonStyle::Primary, {134.0f, -190.0f}, {250.0f, 112.0f}));

  GameObject& thanks = UiFactory::CreateObject("Thanks", face);
  UiFactory::Rect(thanks).Stretch();
  screen._thanksGroup.Reset(&thanks);
  ScreenKit::Body(thanks.GetTransform(), "review_thanks_text", {0.0f, -96.0f}, {520.0f, 90.0f});
  screen._doneButton.Reset(&ScreenKit::MakeButton(thanks.GetTransform(), "Done", "btn_close",
                                                  ButtonStyle::Primary, {0.0f, -218.0f}, {300.0f, 112.0f}));
  // The dialog starts with the question; the two groups overlap, so only one may be active at a
  // time.
  thanks.SetActive(false);

  // Attached to the card and not to a group, so it stays when the groups change places.
  screen._closeButton.Reset(&ScreenKit::CloseButton(face));
  ScreenKit::AsPopup(screen, card);
  return root;
}

}  // namespace hc::app::screens
