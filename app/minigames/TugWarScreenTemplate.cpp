/*
 * Builds the tug of war's play screen and hands its changing parts to the ScreenGameTugWar
 * component. The widgets hang from the banner-safe transform, not from the root itself, and the
 * component's fields are filled once the widgets they point at exist. The meter, the countdown and
 * the finger hint are reached through those fields, so a new widget the game has to move needs its
 * own wiring here.
 */
#include "app/minigames/MiniGameUi.h"
#include "app/minigames/PlayScreenTemplates.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/minigames/tugwar/ScreenGameTugWar.h"

namespace hc::app::minigames {

using namespace hc::engine;
using screens::ScreenKit;

// Blue is the player's team, red the other one, on the meter as on the field.
inline constexpr glm::vec4 kTeamBlue{0.27f, 0.6f, 0.96f, 1.0f};
inline constexpr glm::vec4 kTeamRed{0.93f, 0.3f, 0.3f, 1.0f};

// A null parent gives a plain object instead of ScreenKit's root; everything below is built the
// same way in both cases.
GameObject& BuildScreenGameTugWar(Transform* parent) {
  GameObject& root =
      parent ? ScreenKit::Root(kScreenGameTugWar, *parent) : GameObject::Create(kScreenGameTugWar);
  auto& screen = root.AddComponent<modes::minigames::tugwar::ScreenGameTugWar>();
  Transform& r = BannerSafeRoot(root.GetTransform());
  // The whole screen is the tap area; nothing drawn on it takes a touch of its own.
  TouchArea(r);
  TitlePill(r, "minigame_tug_title");

  GameObject& meter = UiFactory::CreateObject("Meter", r, {0.5f, 1.0f}, {0.0f, -200.0f}, {600.0f, 130.0f});
  auto& meterGroup = meter.AddComponent<CanvasGroup>();
  Bar bar = FillBar(meter.GetTransform(), {0.5f, 0.5f}, {0.0f, 12.0f}, {480.0f, 52.0f}, kTeamRed, kTeamBlue);
  Image& knob =
      UiFactory::CreateImage("Knob", bar.root->GetTransform(), SpriteLibrary::Get("mg_joystick_knob"));
  RectTransform& knobRect = UiFactory::Rect(knob);
  // Both anchors sit on one point, so the size delta below is the knob's plain size: 78 units,
  // taller than the bar's 52.
  knobRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  knobRect.SetSizeDelta({78.0f, 78.0f});
  // The bar is 480 wide and reaches 240 to either side, so the pennants at -278 and 290 lie past
  // its ends.
  ScreenKit::Icon(meter.GetTransform(), "mg_pennant_blue", {-278.0f, 26.0f}, {72.0f, 72.0f});
  ScreenKit::Icon(meter.GetTransform(), "mg_pennant_red", {290.0f, 26.0f}, {72.0f, 72.0f});
  ShadowLabel(meter.GetTransform(), "You", "minigame_tug_you", {0.0f, 0.5f}, {30.0f, -46.0f}, {260.0f, 46.0f},
              34, {0.8f, 0.92f, 1.0f, 1.0f});
  ShadowLabel(meter.GetTransform(), "Them", "minigame_tug_them", {1.0f, 0.5f}, {-30.0f, -46.0f},
              {260.0f, 46.0f}, 34, {1.0f, 0.85f, 0.82f, 1.0f});
  PassTouches(meter);
  // The viewer needs both: the fill shows the share of each team, and the knob is its marker on
  // the bar.
  screen._progressViewer._fillImage.Reset(bar.fill);
  screen._progressViewer._marker.Reset(&knobRect);
  screen._progressCanvasGroup.Reset(&meterGroup);

  const Countdown counter = BigCountdown(r);
  screen._counterCanvasGroup.Reset(counter.group);
  screen._counterText.Reset(counter.text);
  screen._counterShadowText.Reset(counter.shadow);
  screen._fingerPanelTransform.Reset(
      &PulsingHint(r, "minigame_tug_hint", "mg_hand", {0.5f, 0.0f}, {60.0f, 130.0f}));
  screen._timerAudioClip = "popup";
  screen.guiLayer = ui::ScreenLayer::Main;
  return root;
}

}  // namespace hc::app::minigames
