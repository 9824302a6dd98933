/*
 * Builds the fail screen's object tree and hands its pieces to the screen component.
 * BuildScreenFail supplies a function that adds a plain ui::ScreenFail; BuildScreenFailAs creates
 * the root, calls that function, then builds the card and stores buttons, title and canvas groups
 * in the component it got back. A screen derived from ui::ScreenFail can reuse the layout by
 * passing its own function.
 */
#include "app/screens/GameScreenParts.h"
#include "app/screens/GameScreenTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/game/ScreenFail.h"

namespace hc::app::screens {

engine::GameObject& BuildScreenFail(engine::Transform* parent) {
  return BuildScreenFailAs(parent, "ScreenFail", [](engine::GameObject& root) -> ui::ScreenFail& {
    return root.AddComponent<ui::ScreenFail>();
  });
}

// add is a plain function pointer, so a lambda passed for it cannot capture anything.
engine::GameObject& BuildScreenFailAs(engine::Transform* parent, const char* name,
                                      ui::ScreenFail& (*add)(engine::GameObject&)) {
  using namespace hc::engine;
  GameObject& root = parent ? ScreenKit::Root(name, *parent) : GameObject::Create(name);
  ui::ScreenFail& screen = add(root);
  ScreenKit::Backdrop(root.GetTransform());
  RectTransform& cardRect = ScreenKit::Popup(root.GetTransform(), {620.0f, 680.0f}, {0.0f, -20.0f});
  Transform& card = cardRect.GetTransform();
  // The card's top edge is 340 above its centre; the icon spans 220 to 420, so it rises 80 units
  // over the edge.
  ScreenKit::Icon(card, "icon_cookie_sad", {0.0f, 320.0f}, {200.0f, 200.0f});
  screen._titleText.Reset(&ScreenKit::Title(card, "maingame_fail_title", 122.0f));
  ScreenKit::Body(card, "title_lose", {0.0f, 84.0f}, {520.0f, 70.0f});

  GameObject& skip =
      UiFactory::CreateObject("SkipPanel", card, {0.5f, 0.5f}, {0.0f, -50.0f}, {460.0f, 130.0f});
  screen._skipButton.Reset(
      &VideoButton(skip.GetTransform(), "SkipButton", "btn_skip", {0.0f, 0.0f}, {420.0f, 124.0f}));
  screen._skipCanvasGroup.Reset(&skip.AddComponent<CanvasGroup>());

  GameObject& restart =
      UiFactory::CreateObject("RestartPanel", card, {0.5f, 0.5f}, {0.0f, -196.0f}, {340.0f, 120.0f});
  screen._restartButton.Reset(&ScreenKit::MakeButton(restart.GetTransform(), "RestartButton", "btn_restart",
                                                     ButtonStyle::Primary, {0.0f, 0.0f}, {320.0f, 112.0f}));
  screen._restartCanvasGroup.Reset(&restart.AddComponent<CanvasGroup>());

  // Set by hand because ScreenKit::AsPopup would put the screen on the Popup layer.
  screen.guiLayer = ui::ScreenLayer::Main;
  screen.offsetZ = 10;
  screen.appearEffect = screen.fadeEffect = ui::GUIScreen::EffectType::Scale;
  screen.panelScreenTransform.Reset(&cardRect);
  screen._keyTitleWin = "maingame_fail_title";
  screen._buttonClickAudioClip = "click";
  screen._showAudioClip = "lose";
  return root;
}

}  // namespace hc::app::screens
