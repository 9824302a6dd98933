/*
 * Assembles the in-game screen of the glass bridge and wires its widgets into the
 * ScreenGameGlassBridge component. Everything sits under a banner-safe root; the touch area goes
 * in first, so the controls added later lie above it and take their own presses. The countdown and
 * the hint start hidden.
 */
#include "app/minigames/MiniGameUi.h"
#include "app/minigames/PlayScreenTemplates.h"
#include "app/screens/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/minigames/TouchPad.h"
#include "game/modes/minigames/glassbridge/ScreenGameGlassBridge.h"
#include "game/ui/ButtonSquash.h"

namespace hc::app::minigames {

using namespace hc::engine;
using screens::ScreenKit;

namespace {

// The anchor is the bottom centre, so `position` counts from there. An x of -246 or 246 leaves a
// gap of 41 between a 170 wide button and the 240 wide joystick.
Button& RoundButton(Transform& parent, const std::string& name, const std::string& sprite,
                    glm::vec2 position) {
  Button& button = UiFactory::CreateButton(name, parent, SpriteLibrary::Get(sprite), "");
  UiFactory::Rect(button).Place({0.5f, 0.0f}, position, {170.0f, 170.0f});
  button.GetGameObject().AddComponent<ui::ButtonSquash>();
  return button;
}

}  // namespace

GameObject& BuildScreenGameGlassBridge(Transform* parent) {
  // Without a parent the root is a bare object rather than one from the screen kit.
  GameObject& root =
      parent ? ScreenKit::Root(kScreenGameGlassBridge, *parent) : GameObject::Create(kScreenGameGlassBridge);
  auto& screen = root.AddComponent<modes::minigames::glassbridge::ScreenGameGlassBridge>();
  Transform& r = BannerSafeRoot(root.GetTransform());
  Image& area = TouchArea(r);
  screen._touchPad.Reset(&area.GetGameObject().AddComponent<modes::minigames::TouchPad>());
  TitlePill(r, "minigame_bridge_title");

  GameObject& progress =
      UiFactory::CreateObject("Progress", r, {0.5f, 1.0f}, {0.0f, -180.0f}, {560.0f, 80.0f});
  auto& progressGroup = progress.AddComponent<CanvasGroup>();
  Bar bar = FillBar(progress.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 46.0f},
                    {0.2f, 0.16f, 0.3f, 0.55f}, {0.45f, 0.86f, 1.0f, 1.0f});
  ScreenKit::Icon(progress.GetTransform(), "mg_pennant_blue", {276.0f, 14.0f}, {64.0f, 64.0f});
  // Runs after the bar and the pennant exist, since it only reaches graphics already under the
  // object.
  PassTouches(progress);
  screen._progressViewer._fillImage.Reset(bar.fill);
  screen._progressCanvasGroup.Reset(&progressGroup);

  JoystickView& joystick = MakeJoystick(r, {0.0f, 150.0f}, 240.0f);
  screen._joystick.Reset(&joystick);
  screen._jumpLeftButton.Reset(&RoundButton(r, "JumpLeft", "mg_jump_left", {-246.0f, 130.0f}));
  screen._jumpRightButton.Reset(&RoundButton(r, "JumpRight", "mg_jump_right", {246.0f, 130.0f}));

  // The screen gets both text layers, because the digits have to be written to each.
  const Countdown counter = BigCountdown(r);
  screen._counterCanvasGroup.Reset(counter.group);
  screen._counterText.Reset(counter.text);
  screen._counterShadowText.Reset(counter.shadow);
  // The empty icon name gives a hint of text alone.
  screen._fingerPanelTransform.Reset(
      &PulsingHint(r, "minigame_bridge_hint", "", {0.5f, 1.0f}, {0.0f, -330.0f}));
  screen._fingerSeconds = 4.0f;
  screen._timerAudioClip = "popup";
  screen.guiLayer = ui::ScreenLayer::Main;
  return root;
}

}  // namespace hc::app::minigames
