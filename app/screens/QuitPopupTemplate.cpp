/*
 * Builds the quit question as one tree: a backdrop, the card over it, and the card's picture,
 * texts and buttons. The component on the root gets a handle to each button, and its popup
 * settings are filled in last.
 */
#include "app/screens/QuitPopupTemplate.h"

#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/ScreenMessageExit.h"

namespace hc::app::screens {

engine::GameObject& BuildQuitPopup(engine::Transform* parent) {
  engine::GameObject& root = parent ? ScreenKit::Root("ScreenMessageExit", *parent)
                                    : engine::GameObject::Create("ScreenMessageExit");
  auto& screen = root.AddComponent<ui::ScreenMessageExit>();
  ScreenKit::Backdrop(root.GetTransform());
  engine::RectTransform& card = ScreenKit::Popup(root.GetTransform(), {600.0f, 600.0f}, {0.0f, -10.0f});
  engine::Transform& face = card.GetTransform();
  // The card's top edge is 300 above its centre, so a 200 high icon centred at 290 sticks out 90
  // above it.
  ScreenKit::Icon(face, "icon_cookie_sad", {0.0f, 290.0f}, {200.0f, 200.0f});
  ScreenKit::Title(face, "screen_quit_title", 120.0f);
  ScreenKit::Body(face, "screen_quit_question", {0.0f, 10.0f}, {500.0f, 150.0f});
  screen.yesButton.Reset(&ScreenKit::MakeButton(face, "Yes", "screen_quit_yes", ButtonStyle::Danger,
                                                {-134.0f, -190.0f}, {250, 112}));
  screen.noButton.Reset(&ScreenKit::MakeButton(face, "No", "screen_quit_no", ButtonStyle::Primary,
                                               {134.0f, -190.0f}, {250, 112}));
  screen.closeButton.Reset(&ScreenKit::CloseButton(face));
  // The layer is assigned after this call, so Message is the value that stays whatever AsPopup
  // sets.
  ScreenKit::AsPopup(screen, card);
  // Above every other popup: it is what the back key opens from anywhere.
  screen.guiLayer = ui::ScreenLayer::Message;
  screen.buttonClickAudioClip = "click";
  screen.openScreenAudioClip = "popup";
  return root;
}

}  // namespace hc::app::screens
